// SPDX-License-Identifier: MIT
#include "platform/FontFamilies.h"

namespace velmora {

// Names a single family per design face, with no substitute listed; an unlisted enum value also
// gets Arial.
QStringList FontFamilies(TDesignFace face) {
    switch (face) {
    case TDesignFace::MsSansSerif:
        return {QStringLiteral("MS Sans Serif")};
    case TDesignFace::Tahoma:
        return {QStringLiteral("Tahoma")};
    case TDesignFace::Arial:
        break;
    }
    return {QStringLiteral("Arial")};
}

} // namespace velmora
