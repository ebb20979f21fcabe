// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ExternalLinkHandler.h"
#include "platform/HelpService.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

class THelpWindow;

/// Help through the program's own help window: one window per process, made on the first
/// request (so nothing of it costs start-up time) and placed beside or partly over the caller
/// window, shown again and raised on later ones, and destroyed by QuitAll. Must be destroyed
/// while the application object exists.
class TLinuxHelpService final : public THelpService {
public:
    explicit TLinuxHelpService(TExternalLinkHandler openExternalLink = {});
    ~TLinuxHelpService() override;
    TLinuxHelpService(const TLinuxHelpService&) = delete;
    TLinuxHelpService& operator=(const TLinuxHelpService&) = delete;

    void ShowContext(const QString& helpFile, int contextNumber) override;
    void ShowContents(const QString& helpFile) override;
    void QuitAll() override;
    void SetCallerWindow(QWidget* caller, TWindowSystem& windowSystem) override;

    /// The help window while it exists.
    THelpWindow* Window() const;

private:
    THelpWindow& PrepareWindow(const QString& helpFile);
    void PlaceBesideCaller();
    void Present();

    TExternalLinkHandler m_openExternalLink;
    QPointer<THelpWindow> m_window;
    QPointer<QWidget> m_caller;
    TWindowSystem* m_windowSystem = nullptr;
};

} // namespace velmora
