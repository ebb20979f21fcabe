// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace velmora {

/// The window's fonts, sized in pixels as designed, in the families that draw the designed
/// faces on this system.
enum class TFontRole {
    Window,      // Arial, 12 pixels
    Page,        // MS Sans Serif, 11 pixels
    ResultLabel, // MS Sans Serif, 12 pixels, bold
    WebLink,     // Arial, 11 pixels, underlined
    Tooltip,     // Tahoma, 11 pixels
    ActiveTab,   // the notebook's active tab caption: Arial, 12 pixels
};

QFont WindowFont(TFontRole role);

} // namespace velmora
