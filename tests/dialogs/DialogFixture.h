// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/TDialogContext.h"
#include "platform/fakes/TFakePlatformServices.h"
#include "widgets/TMessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace velmora {

/// Fake services, a program folder of the test's own and message boxes recorded instead of
/// shown, for a dialog made with them.
class DialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_programFolder.isValid());
        TMessageBox::SetTestHook([this](const TMessageBoxRecord& box) { m_boxes.push_back(box); });
    }

    void TearDown() override { TMessageBox::SetTestHook({}); }

    TDialogContext context() {
        return {m_services,
                QStringLiteral("?ref=KFWW168"),
                m_programFolder.path() + QLatin1Char('/'),
                QStringLiteral("https://www.maker.example/"),
                QStringLiteral("www.maker.example"),
                [this](QWidget&) { ++m_centred; }};
    }

    /// Frees what deleteLater() has queued.
    static void processDeletions() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_programFolder;
    TFakePlatformServices m_services;
    std::vector<TMessageBoxRecord> m_boxes;
    int m_centred = 0;
};

} // namespace velmora
