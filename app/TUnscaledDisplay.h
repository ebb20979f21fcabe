// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace velmora {

/// Keeps the program's windows in device pixels at 96 per inch, whatever scale the desktop
/// asks for: the layout is designed in pixels and does not scale. Exists from before the
/// application object is made until just after: Qt reads its scaling choices from the
/// environment while the application object is built, and the user's own variables are then
/// put back, so programs started from this one (a browser, a mail program) scale as the user
/// chose.
class TUnscaledDisplay {
public:
    TUnscaledDisplay();
    ~TUnscaledDisplay();
    TUnscaledDisplay(const TUnscaledDisplay&) = delete;
    TUnscaledDisplay& operator=(const TUnscaledDisplay&) = delete;

private:
    struct TSaved {
        const char* Name = nullptr;
        std::optional<QByteArray> Value; // nothing when the variable was not set
    };

    void set(const char* name, const char* value);

    std::vector<TSaved> m_saved;
};

} // namespace velmora
