// SPDX-License-Identifier: MIT
#pragma once

#include "app/Main.h"
#include "platform/fakes/TFakePlatformServices.h"
#include "widgets/TMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace velmora {

using TKind = TFakeHelpService::TRequestKind;

/// A main window over fake platform services and a temporary data folder, with message
/// boxes recorded instead of shown.
class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dataRoot.isValid());
        ASSERT_TRUE(QDir(m_dataRoot.path()).mkpath(QStringLiteral("Fenwold/Free Velmora")));
        m_services.DataFolder = m_dataRoot.path();
        TMessageBox::SetTestHook([this](const TMessageBoxRecord& box) { m_boxes.push_back(box); });
    }

    void TearDown() override { TMessageBox::SetTestHook({}); }

    QString valuesPath() const {
        return m_dataRoot.path() + QStringLiteral("/Fenwold/Free Velmora/qelvin.ini");
    }

    void writeValuesFile(const QByteArray& content) const {
        QFile file(valuesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray readValuesFile() const {
        QFile file(valuesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TfrmMain> start() {
        auto window = std::make_unique<TfrmMain>(m_services);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    template <typename Widget> static Widget* child(const TfrmMain& window, const QString& name) {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    static QWidget* field(const TfrmMain& window, const QString& name) {
        return child<QWidget>(window, name);
    }

    /// Enters the field as Tab would, types, and leaves it with Tab.
    static void typeAndLeave(const TfrmMain& window, const QString& name, const QString& keys) {
        QWidget* target = field(window, name);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(target, keys);
        QTest::keyClick(target, Qt::Key_Tab);
    }

    static QString label(const TfrmMain& window, const QString& name) {
        return child<QLabel>(window, name)->text();
    }

    QTemporaryDir m_dataRoot;
    TFakePlatformServices m_services;
    std::vector<TMessageBoxRecord> m_boxes;
};

} // namespace velmora
