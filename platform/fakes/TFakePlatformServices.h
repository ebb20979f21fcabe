// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PlatformServices.h"
#include "platform/fakes/TFakeWindowSystem.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace velmora {

/// Records every help request instead of opening a viewer.
class TFakeHelpService : public THelpService {
public:
    enum class TRequestKind { Context, Contents, Quit };

    struct TRequest {
        TRequestKind Kind;
        QString HelpFile;
        int ContextNumber = 0;
    };

    void ShowContext(const QString& helpFile, int contextNumber) override {
        Requests.push_back({TRequestKind::Context, helpFile, contextNumber});
        if (ContextFails) {
            throw std::runtime_error("the help viewer cannot be started");
        }
    }
    void ShowContents(const QString& helpFile) override {
        Requests.push_back({TRequestKind::Contents, helpFile, 0});
    }
    void QuitAll() override { Requests.push_back({TRequestKind::Quit, QString(), 0}); }

    int count(TRequestKind kind) const {
        int n = 0;
        for (const TRequest& request : Requests) {
            n += request.Kind == kind ? 1 : 0;
        }
        return n;
    }

    std::vector<TRequest> Requests;
    bool ContextFails = false;
};

/// Folders of the test's choosing, fixed regional settings, and a record of beeps, opened
/// documents, help requests and window-system calls: nothing reaches the real machine.
/// `Calls` logs the folder lookups and the window-system calls in the order they came.
class TFakePlatformServices : public TPlatformServices {
public:
    QString CommonAppDataFolder() const override {
        Calls.push_back(QStringLiteral("CommonAppDataFolder"));
        return DataFolder;
    }
    QString ProgramFolder() const override { return ProgramFolderPath; }
    QString AppSubfolder() const override { return AppSubfolderPath; }
    TRegionalSettings RegionalSettings() const override { return Settings; }
    void Beep() override { ++Beeps; }
    void OpenDocument(const QString& address, std::function<void()> refused) override {
        Opened.push_back(address);
        if (!OpenSucceeds && refused) {
            refused();
        }
    }
    THelpService& Help() override { return HelpService; }
    TWindowSystem& WindowSystem() override { return Window; }

    QString DataFolder;
    QString ProgramFolderPath = QStringLiteral("/opt/velmora-test/bin/");
    QString AppSubfolderPath = QStringLiteral("/Fenwold/Free Velmora/");
    TRegionalSettings Settings = UnitedStatesSettings();
    int Beeps = 0;
    bool OpenSucceeds = true; // what the desktop answers to every "open"
    std::vector<QString> Opened;
    TFakeHelpService HelpService;
    mutable QStringList Calls;
    TFakeWindowSystem Window{Calls};
};

} // namespace velmora
