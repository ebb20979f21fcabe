// SPDX-License-Identifier: MIT
#include "TLinuxHelpService.h"

#include "HelpWindowPlacement.h"
#include "THelpWindow.h"
#include "platform/WindowSystem.h"

#include <QScreen>

namespace velmora {

TLinuxHelpService::TLinuxHelpService(TExternalLinkHandler openExternalLink)
    : m_openExternalLink(std::move(openExternalLink)) {}

TLinuxHelpService::~TLinuxHelpService() {
    QuitAll();
}

void TLinuxHelpService::ShowContext(const QString& helpFile, int contextNumber) {
    THelpWindow& window = PrepareWindow(helpFile);
    window.ShowDefaultTopic();
    window.ShowContext(static_cast<std::uint32_t>(contextNumber));
    Present();
}

void TLinuxHelpService::ShowContents(const QString& helpFile) {
    PrepareWindow(helpFile).ShowDefaultTopic();
    Present();
}

void TLinuxHelpService::QuitAll() {
    if (m_window) {
        m_window->close();
        delete m_window.data();
    }
}

void TLinuxHelpService::SetCallerWindow(QWidget* caller, TWindowSystem& windowSystem) {
    m_caller = caller;
    m_windowSystem = &windowSystem;
}

THelpWindow* TLinuxHelpService::Window() const {
    return m_window.data();
}

THelpWindow& TLinuxHelpService::PrepareWindow(const QString& helpFile) {
    if (!m_window) {
        m_window = new THelpWindow;
        m_window->SetExternalLinkHandler(m_openExternalLink);
        PlaceBesideCaller();
    }
    m_window->OpenFile(helpFile);
    return *m_window;
}

void TLinuxHelpService::PlaceBesideCaller() {
    if (!m_caller || !m_caller->screen() || !m_windowSystem) {
        return;
    }
    const QRect callerOuter =
        m_caller->geometry().marginsAdded(m_windowSystem->FrameMargins(*m_caller));
    m_window->setGeometry(HelpWindowGeometry(m_caller->screen()->availableGeometry(), callerOuter,
                                             m_window->size(),
                                             m_windowSystem->FrameMargins(*m_window)));
}

void TLinuxHelpService::Present() {
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace velmora
