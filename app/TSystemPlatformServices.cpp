// SPDX-License-Identifier: MIT
#include "platform/CreateHelpService.h"
#include "platform/Folders.h"
#include "platform/PlatformServices.h"
#include "platform/RegionalSettingsSource.h"
#include "platform/Shell.h"

namespace velmora {

namespace {

/// The system's services. The help viewer is created on the first help request, so a start
/// that needs no help loads none of it.
class TSystemPlatformServices : public TPlatformServices {
public:
    QString CommonAppDataFolder() const override { return velmora::CommonAppDataFolder(); }
    QString ProgramFolder() const override { return velmora::ProgramFolder(); }
    QString AppSubfolder() const override { return velmora::AppSubfolder(); }
    TRegionalSettings RegionalSettings() const override { return ReadRegionalSettings(""); }
    void Beep() override { SystemBeep(); }
    void OpenDocument(const QString& address, std::function<void()> refused) override {
        ShellOpen(address, m_openRequests, std::move(refused));
    }

    THelpService& Help() override {
        if (!m_help) {
            // Web and e-mail links in a help topic go to the shell like every other link.
            m_help = CreateHelpService(
                [this](const QUrl& address) { OpenDocument(address.toString(), {}); });
        }
        return *m_help;
    }

    TWindowSystem& WindowSystem() override { return *m_windowSystem; }

private:
    // The shell's late answers come through it; none reaches services that are gone.
    QObject m_openRequests;
    std::unique_ptr<THelpService> m_help;
    std::unique_ptr<TWindowSystem> m_windowSystem = CreateSystemWindowSystem();
};

} // namespace

std::unique_ptr<TPlatformServices> CreateSystemPlatformServices() {
    return std::make_unique<TSystemPlatformServices>();
}

} // namespace velmora
