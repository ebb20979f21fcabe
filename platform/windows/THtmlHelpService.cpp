// SPDX-License-Identifier: MIT
#include "THtmlHelpService.h"

#include "platform/CreateHelpService.h"

#include <QByteArray>
#include <QDir>
#include <QLoggingCategory>

namespace velmora {

// Each request as it reached HTML Help, and whether a help window came of it; off unless
// switched on (QT_LOGGING_RULES="velmora.help.info=true").
Q_LOGGING_CATEGORY(HelpLog, "velmora.help", QtWarningMsg)

namespace {

// Commands of the HTML Help API, as its header defines them.
constexpr UINT HhDisplayTopic = 0x0000;
constexpr UINT HhHelpContext = 0x000F;
constexpr UINT HhCloseAll = 0x0012;
constexpr UINT HhInitialize = 0x001C;
constexpr UINT HhUninitialize = 0x001D;

QByteArray AnsiPath(const QString& helpFile) {
    return QDir::toNativeSeparators(helpFile).toLocal8Bit();
}

void LogRequest(const QString& request, const QString& helpFile, HWND window) {
    qCInfo(HelpLog).noquote() << QStringLiteral("%1 \"%2\": %3")
                                     .arg(request, QDir::toNativeSeparators(helpFile),
                                          window != nullptr ? QStringLiteral("a help window")
                                                            : QStringLiteral("no window"));
}

} // namespace

// The library is never unloaded: the process is ending, and unloading it while HTML Help still
// holds windows or objects of its own can crash.
THtmlHelpService::~THtmlHelpService() {
    if (m_initialized) {
        m_htmlHelp(nullptr, nullptr, HhUninitialize, m_cookie);
    }
}

void THtmlHelpService::ShowContext(const QString& helpFile, int contextNumber) {
    if (!ReadyToDisplay()) {
        return;
    }
    const QByteArray file = AnsiPath(helpFile);
    LogRequest(QStringLiteral("display"), helpFile,
               m_htmlHelp(nullptr, file.constData(), HhDisplayTopic, 0));
    LogRequest(QStringLiteral("context %1 of").arg(contextNumber), helpFile,
               m_htmlHelp(nullptr, file.constData(), HhHelpContext,
                          static_cast<DWORD_PTR>(static_cast<DWORD>(contextNumber))));
}

void THtmlHelpService::ShowContents(const QString& helpFile) {
    if (!ReadyToDisplay()) {
        return;
    }
    LogRequest(QStringLiteral("display"), helpFile,
               m_htmlHelp(nullptr, AnsiPath(helpFile).constData(), HhDisplayTopic, 0));
}

// Without a display request before, no help window can be open: the library is not loaded
// just to close nothing.
void THtmlHelpService::QuitAll() {
    if (m_htmlHelp) {
        m_htmlHelp(nullptr, nullptr, HhCloseAll, 0);
    }
}

bool THtmlHelpService::ReadyToDisplay() {
    if (!m_loadTried) {
        m_loadTried = true;
        // Only the system's own copy: a file of that name beside the program or in the
        // working folder is never loaded.
        if (HMODULE library =
                LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            m_htmlHelp = reinterpret_cast<THtmlHelpA>(
                reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
        }
    }
    if (!m_htmlHelp) {
        return false;
    }
    if (!m_initialized) {
        m_htmlHelp(nullptr, nullptr, HhInitialize, reinterpret_cast<DWORD_PTR>(&m_cookie));
        m_initialized = true;
    }
    return true;
}

std::unique_ptr<THelpService> CreateHelpService(TExternalLinkHandler) {
    // HTML Help opens the links of its topics itself.
    return std::make_unique<THtmlHelpService>();
}

} // namespace velmora
