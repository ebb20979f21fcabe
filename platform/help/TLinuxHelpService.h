// SPDX-License-Identifier: MIT
#pragma once

#include "ExternalLinkHandler.h"
#include "platform/HelpService.h"

#include <QPointer>

namespace velmora {

class THelpWindow;

/// Help through the program's own help window: one window per process, made on the first
/// request (so nothing of it costs start-up time), shown again and raised on later ones, and
/// destroyed by QuitAll. Must be destroyed while the application object exists.
class TLinuxHelpService final : public THelpService {
public:
    explicit TLinuxHelpService(TExternalLinkHandler openExternalLink = {});
    ~TLinuxHelpService() override;
    TLinuxHelpService(const TLinuxHelpService&) = delete;
    TLinuxHelpService& operator=(const TLinuxHelpService&) = delete;

    void ShowContext(const QString& helpFile, int contextNumber) override;
    void ShowContents(const QString& helpFile) override;
    void QuitAll() override;

    /// The help window while it exists.
    THelpWindow* Window() const;

private:
    THelpWindow& PrepareWindow(const QString& helpFile);
    void Present();

    TExternalLinkHandler m_openExternalLink;
    QPointer<THelpWindow> m_window;
};

} // namespace velmora
