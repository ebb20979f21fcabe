// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include "platform/FontFamilies.h"

namespace velmora {

// Starts from the application's default font and overrides family list and pixel size by role, so
// weight and underline stay at the default unless a case sets them.
QFont WindowFont(TFontRole role) {
    QFont font;
    switch (role) {
    case TFontRole::Window:
    // Same font as the window; the active tab stands out from the 11-pixel page captions by size,
    // face and the blue set in buildClientArea.
    case TFontRole::ActiveTab:
        font.setFamilies(FontFamilies(TDesignFace::Arial));
        font.setPixelSize(12);
        break;
    case TFontRole::Page:
        font.setFamilies(FontFamilies(TDesignFace::MsSansSerif));
        font.setPixelSize(11);
        break;
    case TFontRole::ResultLabel:
        font.setFamilies(FontFamilies(TDesignFace::MsSansSerif));
        font.setPixelSize(12);
        font.setBold(true);
        break;
    case TFontRole::WebLink:
        font.setFamilies(FontFamilies(TDesignFace::Arial));
        font.setPixelSize(11);
        font.setUnderline(true);
        break;
    case TFontRole::Tooltip:
        font.setFamilies(FontFamilies(TDesignFace::Tahoma));
        font.setPixelSize(11);
        break;
    }
    // With no default case above, a role added without its own case would get the application's
    // font unchanged.
    return font;
}

} // namespace velmora
