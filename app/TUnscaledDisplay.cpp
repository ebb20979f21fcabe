// SPDX-License-Identifier: MIT
#include "TUnscaledDisplay.h"

#include <QtGlobal>

namespace velmora {

TUnscaledDisplay::TUnscaledDisplay() {
    // No scale factor from the screen's density, none given by hand (for every screen or
    // per screen), and fonts sized in points take 96 dots per inch, as the layout assumes.
    set("QT_ENABLE_HIGHDPI_SCALING", "0");
    set("QT_SCALE_FACTOR", "1");
    set("QT_SCREEN_SCALE_FACTORS", nullptr);
    set("QT_USE_PHYSICAL_DPI", nullptr);
    set("QT_FONT_DPI", "96");
}

TUnscaledDisplay::~TUnscaledDisplay() {
    for (const TSaved& saved : m_saved) {
        if (saved.Value) {
            qputenv(saved.Name, *saved.Value);
        } else {
            qunsetenv(saved.Name);
        }
    }
}

void TUnscaledDisplay::set(const char* name, const char* value) {
    m_saved.push_back(
        {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    if (value) {
        qputenv(name, value);
    } else {
        qunsetenv(name);
    }
}

} // namespace velmora
