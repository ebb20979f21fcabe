// SPDX-License-Identifier: MIT
#include "DialogFixture.h"
#include "dialogs/uFrmDisclaim.h"
#include "widgets/hints/Hints.h"
#include "widgets/labels/THTMLabel.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <string>

namespace velmora {
namespace {

using DisclaimerDialog = DialogTest;

TEST_F(DisclaimerDialog, TextByteForByte) {
    TfrmDisclaim dialog(context());
    auto* text = dialog.findChild<THTMLabel*>(QStringLiteral("HTMLabel1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->HTMLText().toStdString(),
              "<P align=\"center\">Though effort was made to ensure the accuracy of these "
              "calculations, <b>there is NO WARRANTY,  express or implied, for the accuracy or "
              "applicability of this information to your particular financial question.</b>  "
              "Consult your financial advisor before making any financial decision.</P>");
    EXPECT_EQ(text->geometry(), QRect(4, 7, 330, 82));
    EXPECT_TRUE(text->accessibleName().startsWith(QStringLiteral("Though effort was made")));
    // The whole text fits the label.
    EXPECT_LE(text->sizeHint().height(), text->height());
}

TEST_F(DisclaimerDialog, WindowAsDesigned) {
    TfrmDisclaim dialog(context());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Disclaimer"));
    EXPECT_EQ(dialog.size(), QSize(338, 133));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(dialog.font().pixelSize(), 12);
    EXPECT_EQ(m_centred, 1);
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->geometry(), QRect(251, 100, 76, 24));
    EXPECT_EQ(close->text(), QStringLiteral(" &OK"));
    EXPECT_EQ(close->font().pixelSize(), 11);
    EXPECT_EQ(HintOf(*close), QStringLiteral("Close| Close Disclaimer"));
    EXPECT_FALSE(ShowsHint(*close));
    EXPECT_TRUE(close->toolTip().isEmpty());
}

TEST_F(DisclaimerDialog, NothingTakesTheKeyboardFocus) {
    TfrmDisclaim dialog(context());
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("btnClose"))->focusPolicy(), Qt::NoFocus);
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
    }
}

TEST_F(DisclaimerDialog, EveryControlHasAnAccessibleName) {
    TfrmDisclaim dialog(context());
    dialog.show();
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>();
    ASSERT_FALSE(controls.isEmpty());
    for (QWidget* widget : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << widget->objectName().toStdString();
    }
    auto* close = dialog.findChild<QWidget*>(QStringLiteral("btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name),
              QStringLiteral("OK"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  dialog.findChild<QWidget*>(QStringLiteral("HTMLabel1")))
                  ->text(QAccessible::Name),
              QStringLiteral("Though effort was made to ensure the accuracy of these "
                             "calculations, there is NO WARRANTY, express or implied, for the "
                             "accuracy or applicability of this information to your particular "
                             "financial question. Consult your financial advisor before making "
                             "any financial decision."));
}

enum class TCloseWay { Click, AltO };

struct TCloseCase {
    const char* Name;
    TCloseWay Way;
};

const TCloseCase CloseCases[] = {
    {"ClickOnOk", TCloseWay::Click},
    {"AltO", TCloseWay::AltO},
};

class DisclaimerClose : public DialogTest, public testing::WithParamInterface<TCloseCase> {};

TEST_P(DisclaimerClose, ClosesAndIsFreedOnceItsQueuedMessagesAreHandled) {
    QPointer<TfrmDisclaim> dialog = new TfrmDisclaim(context());
    frmDisclaim = dialog;
    QSignalSpy destroyed(dialog.data(), &QObject::destroyed);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    if (GetParam().Way == TCloseWay::AltO) {
        QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        // The mnemonic shows the button pressed for a moment before it clicks.
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull() || !dialog->isVisible(); }));
    } else {
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton,
                          {}, QPoint(10, 10));
        ASSERT_FALSE(dialog.isNull()) << "freed only once the queued messages are handled";
        EXPECT_FALSE(dialog->isVisible());
    }
    processDeletions();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_EQ(frmDisclaim, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, DisclaimerClose, testing::ValuesIn(CloseCases),
                         [](const testing::TestParamInfo<TCloseCase>& tested) {
                             return std::string(tested.param.Name);
                         });

} // namespace
} // namespace velmora
