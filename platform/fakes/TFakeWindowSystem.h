// SPDX-License-Identifier: MIT
#pragma once

#include "platform/WindowSystem.h"

#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace velmora {

/// Records each window-system call, by its name, in a log the test shares with the other
/// fake services, so the order of calls across services can be checked. Glass and frame
/// margins are whatever the test sets; the test states the frame later by calling FrameStated.
class TFakeWindowSystem : public TWindowSystem {
public:
    explicit TFakeWindowSystem(QStringList& log) : m_log(log) {}

    void SetupTaskbarButton(QWidget& mainWindow) override {
        record(QStringLiteral("SetupTaskbarButton"), mainWindow);
    }
    bool IsGlassEnabled() override {
        m_log.push_back(QStringLiteral("IsGlassEnabled"));
        return GlassEnabled;
    }
    void ExtendGlassFrame(QWidget& window, const QMargins& margins) override {
        record(QStringLiteral("ExtendGlassFrame"), window);
        GlassMargins = margins;
    }
    void CreateVistaAltFix(QWidget& owner) override {
        record(QStringLiteral("CreateVistaAltFix"), owner);
    }
    void SetMinimumTrackingSize(QWidget& window, const QSize& outerSize) override {
        record(QStringLiteral("SetMinimumTrackingSize"), window);
        MinimumTrackingSize = outerSize;
    }
    QMargins FrameMargins(QWidget& window) override {
        record(QStringLiteral("FrameMargins"), window);
        return Frame;
    }
    void WhenFrameStated(QWidget& window, std::function<void(const QMargins&)> stated) override {
        record(QStringLiteral("WhenFrameStated"), window);
        FrameStated = std::move(stated);
    }
    void KeepDialogPlacement(QWidget& dialog) override {
        record(QStringLiteral("KeepDialogPlacement"), dialog);
    }

    bool GlassEnabled = false;
    QMargins Frame;
    QMargins GlassMargins{-1, -1, -1, -1};
    QSize MinimumTrackingSize;
    std::function<void(const QMargins&)> FrameStated; // the latest one asked for; tests call it
    QWidget* LastWindow = nullptr; // the window of the latest call that names one

private:
    void record(const QString& call, QWidget& window) {
        m_log.push_back(call);
        LastWindow = &window;
    }

    QStringList& m_log;
};

} // namespace velmora
