// SPDX-License-Identifier: MIT
#include "TLinuxHelpService.h"

#include "THelpWindow.h"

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

THelpWindow* TLinuxHelpService::Window() const {
    return m_window.data();
}

THelpWindow& TLinuxHelpService::PrepareWindow(const QString& helpFile) {
    if (!m_window) {
        m_window = new THelpWindow;
        m_window->SetExternalLinkHandler(m_openExternalLink);
    }
    m_window->OpenFile(helpFile);
    return *m_window;
}

void TLinuxHelpService::Present() {
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace velmora
