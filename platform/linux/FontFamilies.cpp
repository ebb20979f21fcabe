// SPDX-License-Identifier: MIT
#include "platform/FontFamilies.h"

namespace velmora {

QStringList FontFamilies(TDesignFace face) {
    // Liberation Sans has Arial's metrics, so text fits the labels as designed; the old
    // bitmap sans serif and Tahoma have no free twin installed, and Arial's widths are the
    // closest to theirs.
    if (face == TDesignFace::Tahoma) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")};
    }
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

} // namespace velmora
