// SPDX-License-Identifier: MIT
#include "platform/FontFamilies.h"

namespace velmora {

QStringList FontFamilies(TDesignFace /*face*/) {
    // Liberation Sans has Arial's metrics, so text fits the labels as designed; the old
    // bitmap sans serif has no free twin, and Arial's widths are the closest to it.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

} // namespace velmora
