// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/TDebtEntryPage.h"
#include "widgets/entry/TOvcNumericField.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// A math error raised by the exit event of a field left with Tab, answered in a real modal
// box that a timer closes from inside the box's own event loop.
struct TExitErrorCase {
    const char* Name;
    const char* LeftField;
    const char* EnteredField; // where Tab takes the focus
    int Exits;                // exit events, each one Calculate, until everything is done
    const char* Average;
    const char* Total;
};

const TExitErrorCase ExitErrorCases[] = {
    // Tab from the last field wraps to the first description, where the recovery puts the
    // focus as well: one calculation, the failed one, and the labels keep the plain zeros.
    {"TabFromTheLastFieldWrapsToTheFirstDescription", "edtRate10", "edtDescription1", 1, "0.000",
     "0.00"},
    // Tab into the next row: the recovery's focus move leaves that field, whose exit event
    // calculates once more on the cleared fields.
    {"TabIntoTheNextRowRecalculatesOnTheRecoveryFocusMove", "edtRate1", "edtDescription2", 2,
     "0.000%", "$0.00"},
};

// Test names show the case's name, not its bytes.
void PrintTo(const TExitErrorCase& row, std::ostream* out) {
    *out << row.Name;
}

// What could be seen while the box was open.
struct TOpenBox {
    int ExitsSoFar;
    QWidget* Owner;
    bool Modal;
    std::string Title;
    std::string FocusInMainWindow;
};

class ExitErrorBox : public MainWindow, public testing::WithParamInterface<TExitErrorCase> {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        // The boxes in these tests are real.
        TMessageBox::SetTestHook({});
    }
};

TEST_P(ExitErrorBox, IsShownOnceTheFocusHasSettledAndHandsTheFocusBack) {
    const TExitErrorCase& row = GetParam();
    const auto window = start();
    QWidget* left = field(*window, QString::fromLatin1(row.LeftField));
    left->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), left);
    // Typing cannot reach such values; a hand-edited values file can.
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(1e308);
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance3"))->setValue(1e308);

    auto* page = child<TDebtEntryPage>(*window, QStringLiteral("Page1"));
    int exits = 0;
    QObject::connect(page, &TDebtEntryPage::fieldExited, page, [&exits] { ++exits; });

    std::vector<TOpenBox> boxes;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QWidget* focus = window->focusWidget();
        boxes.push_back({exits, box->parentWidget(), box->isModal(),
                         box->windowTitle().toStdString(),
                         focus != nullptr ? focus->objectName().toStdString() : std::string()});
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();

    QTest::keyClick(left, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.empty(); }, 5000))
        << "no message box was shown";
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A second box, which must not come, would be reported from work posted by now: once a
    // call posted behind that work has run, the box has been seen (and answered) or never
    // comes.
    bool postedWorkDone = false;
    QMetaObject::invokeMethod(
        qApp, [&postedWorkDone] { postedWorkDone = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&postedWorkDone] { return postedWorkDone; }));
    closer.stop();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].ExitsSoFar, 1) << "exactly one Calculate before the box";
    EXPECT_EQ(boxes[0].Owner, window.get());
    EXPECT_TRUE(boxes[0].Modal);
    EXPECT_EQ(boxes[0].Title, "Information");
    EXPECT_EQ(boxes[0].FocusInMainWindow, row.EnteredField)
        << "the box opened before the focus reached the field Tab was going to";

    EXPECT_EQ(exits, row.Exits);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), field(*window, QStringLiteral("edtDescription1")));
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QString::fromLatin1(row.Average));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QString::fromLatin1(row.Total));
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->value(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Tab, ExitErrorBox, testing::ValuesIn(ExitErrorCases),
                         [](const testing::TestParamInfo<TExitErrorCase>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
} // namespace velmora
