// SPDX-License-Identifier: MIT
// The small services of Windows, each a thin layer over a Win32 unit or over nothing at all:
// folders, regional settings, beep and shell, a closed pipe, the console's width and the
// session's end.
#include "platform/BrokenPipe.h"
#include "platform/Folders.h"
#include "platform/RegionalSettingsSource.h"
#include "platform/SessionEndSignals.h"
#include "platform/Shell.h"
#include "platform/TerminalWidth.h"
#include "platform/windows/LocaleSettings.h"
#include "platform/windows/ShellLink.h"
#include "platform/windows/SystemFolders.h"

#include <QStandardPaths>
#include <io.h>
#include <string>
#include <windows.h>

namespace velmora {

QString CommonAppDataFolder() {
    return QString::fromStdWString(CommonAppDataPath());
}

QString ProgramFolder() {
    return QString::fromStdWString(ProgramFolderPath());
}

QString AppSubfolder() {
    return QStringLiteral("\\Fenwold\\Free Velmora\\");
}

// The user's own temporary folder (%TEMP%, below the user's profile): Qt's runtime location on
// Windows is the profile folder itself, where the marks would show among the person's files.
QString UserRuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

// Windows formats with the thread locale; a locale name does not apply here.
TRegionalSettings ReadRegionalSettings(const char* /*localeName*/) {
    return ThreadLocaleSettings();
}

void SystemBeep() {
    MessageBeep(MB_OK);
}

void ShellOpen(const QString& address, QObject& /*owner*/, std::function<void()> refused) {
    // The shell answers before it returns.
    if (!ShellOpenAddress(address.toStdWString(), SystemShellCalls()) && refused) {
        refused();
    }
}

// A write to a closed pipe fails with an error here; there is no signal to turn off.
void ReportBrokenPipeAsWriteError() {}

// A console's visible window, not its buffer, which may be far wider.
std::optional<int> TerminalColumns(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) {
        return std::nullopt;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (handle == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(handle, &info) == 0) {
        return std::nullopt;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
}

// Windows ends a desktop session through the application's commit-data request, which the
// main window answers itself; there is no signal to watch.
TSessionEndSignals::TSessionEndSignals(QObject* parent) : QObject(parent) {}

TSessionEndSignals::~TSessionEndSignals() = default;

void TSessionEndSignals::connectNotify(const QMetaMethod& /*signal*/) {}

void TSessionEndSignals::drain() {}

} // namespace velmora
