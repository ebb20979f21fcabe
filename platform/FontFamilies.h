// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace velmora {

/// The typefaces the window was designed with.
enum class TDesignFace { Arial, MsSansSerif, Tahoma };

/// The families that draw a design face on this system, best first. Naming an installed
/// family directly spares the font system a search for a substitute at every start.
QStringList FontFamilies(TDesignFace face);

} // namespace velmora
