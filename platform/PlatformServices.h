// SPDX-License-Identifier: MIT
#pragma once

#include "HelpService.h"
#include "WindowSystem.h"
#include "core/RegionalSettings.h"

#include <QString>
#include <functional>
#include <memory>

namespace velmora {

/// Everything the program asks of the operating system, bundled so the main window can be
/// given the real services or, in tests, a fake that records what was asked.
class TPlatformServices {
public:
    virtual ~TPlatformServices() = default;

    /// The machine-wide application-data folder, without a trailing separator; empty when the
    /// lookup fails.
    virtual QString CommonAppDataFolder() const = 0;

    /// The folder of the running program file, with its trailing separator.
    virtual QString ProgramFolder() const = 0;

    /// The program's folder below the application-data folder, with a leading and a trailing
    /// separator.
    virtual QString AppSubfolder() const = 0;

    /// The user's current regional settings, with defaults where the system gives nothing.
    virtual TRegionalSettings RegionalSettings() const = 0;

    /// The system's default beep.
    virtual void Beep() = 0;

    /// Hands a web address, "mailto:" address or file to the shell's "open". `refused` (may be
    /// empty) runs once when the shell cannot open it: at once, or later, when the desktop's
    /// opener program has ended without opening it; never when it was opened.
    virtual void OpenDocument(const QString& address, std::function<void()> refused) = 0;

    virtual THelpService& Help() = 0;

    virtual TWindowSystem& WindowSystem() = 0;
};

/// The services of the system the program runs on.
std::unique_ptr<TPlatformServices> CreateSystemPlatformServices();

} // namespace velmora
