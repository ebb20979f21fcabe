// SPDX-License-Identifier: MIT
#include "widgets/TMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TIconCase {
    const char* Name;
    TMessageBox::Icon Icon;
    QMessageBox::Icon Shown;
};

const TIconCase IconCases[] = {
    {"Information", TMessageBox::Icon::Information, QMessageBox::Information},
    {"Error", TMessageBox::Icon::Error, QMessageBox::Critical},
    {"Warning", TMessageBox::Icon::Warning, QMessageBox::Warning},
};

class MessageBoxTest : public ::testing::Test {
protected:
    void TearDown() override { TMessageBox::SetTestHook({}); }
};

TEST_F(MessageBoxTest, HookReceivesTheBoxInsteadOfTheScreen) {
    std::vector<TMessageBoxRecord> boxes;
    TMessageBox::SetTestHook([&boxes](const TMessageBoxRecord& box) { boxes.push_back(box); });

    for (const TIconCase& row : IconCases) {
        SCOPED_TRACE(row.Name);
        boxes.clear();
        TMessageBox::Show(nullptr, QStringLiteral("Title"), QStringLiteral("Some text"), row.Icon);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].Title.toStdString(), "Title");
        EXPECT_EQ(boxes[0].Icon, row.Icon);
        EXPECT_EQ(boxes[0].Text.toStdString(), "Some text");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(MessageBoxTest, HookMayRemoveItselfWhileRunning) {
    int calls = 0;
    TMessageBox::SetTestHook([&calls](const TMessageBoxRecord&) {
        ++calls;
        TMessageBox::SetTestHook([&calls](const TMessageBoxRecord&) { calls += 10; });
    });
    TMessageBox::Show(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                      TMessageBox::Icon::Information);
    TMessageBox::Show(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                      TMessageBox::Icon::Information);
    EXPECT_EQ(calls, 11);
}

// What the real box looked like, read while it is open.
struct TSeenBox {
    std::string Title;
    std::string Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    std::vector<std::string> Buttons;
};

TEST_F(MessageBoxTest, WithoutHookShowsModalBoxWithOneOkButton) {
    for (const TIconCase& row : IconCases) {
        SCOPED_TRACE(row.Name);
        std::optional<TSeenBox> seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            TSeenBox found{box->windowTitle().toStdString(),
                           box->text().toStdString(),
                           box->icon(),
                           box->textFormat(),
                           {}};
            for (const QAbstractButton* button : box->buttons()) {
                found.Buttons.push_back(button->text().toStdString());
            }
            seen = found;
            box->accept();
        });
        TMessageBox::Show(nullptr, QStringLiteral("Error"), QStringLiteral("<b>1 < 2</b>"),
                          row.Icon);

        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->Title, "Error");
        EXPECT_EQ(seen->Text, "<b>1 < 2</b>");
        EXPECT_EQ(seen->Icon, row.Shown);
        EXPECT_EQ(seen->Format, Qt::PlainText) << "text from an error could be read as markup";
        EXPECT_EQ(seen->Buttons, std::vector<std::string>{"OK"});
    }
}

TEST_F(MessageBoxTest, OwnerDestroyedWhileTheBoxIsOpenTakesTheBoxWithIt) {
    auto* owner = new QWidget;
    owner->show();
    bool ownerDestroyed = false;
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() != nullptr) {
            delete owner;
            ownerDestroyed = true;
        }
    });
    TMessageBox::Show(owner, QStringLiteral("Title"), QStringLiteral("Text"),
                      TMessageBox::Icon::Information);
    ASSERT_TRUE(ownerDestroyed) << "the box was not open when its owner went";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

} // namespace
} // namespace velmora
