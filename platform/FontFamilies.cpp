// SPDX-License-Identifier: MIT
#include "FontFamilies.h"

#include <QtGlobal>

namespace velmora {

QStringList FontFamilies(TDesignFace face) {
#ifdef Q_OS_WIN
    switch (face) {
    case TDesignFace::MsSansSerif:
        return {QStringLiteral("MS Sans Serif")};
    case TDesignFace::Tahoma:
        return {QStringLiteral("Tahoma")};
    case TDesignFace::Arial:
        break;
    }
    return {QStringLiteral("Arial")};
#else
    // Liberation Sans has Arial's metrics, so text fits the labels as designed; the old
    // bitmap sans serif and Tahoma have no free twin installed, and Arial's widths are the
    // closest to theirs.
    if (face == TDesignFace::Tahoma) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")};
    }
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
#endif
}

} // namespace velmora
