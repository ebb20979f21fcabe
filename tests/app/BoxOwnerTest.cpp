// SPDX-License-Identifier: MIT
// Which window an error box of the main window is shown over, with another main window (as the
// help window is) on the screen: one the main window does not own may be closed while the
// box is open.
#include "MainWindowFixture.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/entry/TOvcNumericField.h"

#include <QMainWindow>

namespace velmora {
namespace {

using BoxOwner = MainWindow;

constexpr char OverflowingFile[] = "[LastValues]\r\nDescription1=Huge\r\nBalance1=1E308\r\n"
                                   "Rate1=5\r\nBalance2=1E308\r\n[GeneralValues]\r\nRun=1\r\n";

TEST_F(BoxOwner, IsTheMainWindowOrNoneNeverAnotherWindow) {
    QMainWindow help;
    help.setWindowTitle(QStringLiteral("Help"));
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));

    // The first calculation of the start-up fails while the main window is not yet shown.
    writeValuesFile(OverflowingFile);
    const auto window = std::make_unique<TfrmMain>(m_services);
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].Owner, nullptr) << "before the main window is shown: centred on screen";

    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance1"))->setValue(1e308);
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(1e308);
    Guarded(window.get(), [&window] { window->Calculate(window.get()); });
    ASSERT_EQ(m_boxes.size(), 2U);
    EXPECT_EQ(m_boxes[1].Owner, window.get());
}

} // namespace
} // namespace velmora
