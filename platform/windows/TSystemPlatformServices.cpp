// SPDX-License-Identifier: MIT
#include "platform/Folders.h"
#include "platform/PlatformServices.h"
#include "platform/RegionalSettingsSource.h"
#include "platform/help/CreateHelpService.h"

#include <windows.h>

#include <shellapi.h>

namespace velmora {

namespace {

/// The Windows shell's services. HTML Help is loaded on the first help request.
class TSystemPlatformServices : public TPlatformServices {
public:
    QString CommonAppDataFolder() const override { return velmora::CommonAppDataFolder(); }
    QString ProgramFolder() const override { return velmora::ProgramFolder(); }
    TRegionalSettings RegionalSettings() const override { return ReadRegionalSettings(""); }
    void Beep() override { MessageBeep(0); }

    bool OpenDocument(const QString& address) override {
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(address.utf16()), nullptr,
                          nullptr, SW_SHOWNORMAL));
        // The shell reports success with a value above 32.
        return result > 32;
    }

    THelpService& Help() override {
        if (!m_help) {
            m_help = CreateHelpService();
        }
        return *m_help;
    }

private:
    std::unique_ptr<THelpService> m_help;
};

} // namespace

std::unique_ptr<TPlatformServices> CreateSystemPlatformServices() {
    return std::make_unique<TSystemPlatformServices>();
}

} // namespace velmora
