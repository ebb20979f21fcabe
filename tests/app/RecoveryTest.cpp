// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/LinkConfiguration.h"
#include "core/MathError.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/entry/TOvcNumericField.h"

#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>

namespace velmora {
namespace {

using Recovery = MainWindow;

constexpr char OverflowingFile[] = "[LastValues]\r\nDescription1=Huge\r\nBalance1=1E308\r\n"
                                   "Rate1=5\r\nBalance2=1E308\r\n[GeneralValues]\r\nRun=1\r\n";

void ExpectClearedFields(const TfrmMain& window) {
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        auto* description =
            window.findChild<QLineEdit*>(QStringLiteral("edtDescription%1").arg(row));
        auto* balance =
            window.findChild<TOvcNumericField*>(QStringLiteral("edtBalance%1").arg(row));
        auto* rate = window.findChild<TOvcNumericField*>(QStringLiteral("edtRate%1").arg(row));
        ASSERT_TRUE(description && balance && rate);
        EXPECT_TRUE(description->text().isEmpty());
        EXPECT_EQ(balance->value(), 0.0);
        EXPECT_EQ(rate->value(), 0.0);
    }
}

TEST_F(Recovery, MessagesAreExactToTheByte) {
    const auto window = start();
    window->AppOnException(nullptr, std::make_exception_ptr(EOverflow()));
    window->AppOnException(nullptr, std::make_exception_ptr(std::runtime_error("disk")));
    ASSERT_EQ(m_boxes.size(), 2U);
    for (const TMessageBoxRecord& box : m_boxes) {
        EXPECT_EQ(box.Title, QStringLiteral("Information"));
        EXPECT_EQ(box.Icon, TMessageBox::Icon::Information);
    }
    EXPECT_EQ(m_boxes[0].Text.toStdString(),
              "Valid results cannot be calculated using\n\rthe variables you have entered."
              "\n\r\n\rPlease try again with reasonable values.");
    // The mailbox is chosen when the program is built.
    EXPECT_EQ(m_boxes[1].Text.toStdString(),
              "An unidentified error has occurred.\r\n\r\nIf you wish contact Halvorn Software"
              "    \r\n\r\nat:  " +
                  SupportMailbox().toStdString());
}

TEST_F(Recovery, EveryKindOfMathErrorClearsTheTable) {
    const std::exception_ptr errors[] = {
        std::make_exception_ptr(EInvalidOp()), std::make_exception_ptr(EZeroDivide()),
        std::make_exception_ptr(EOverflow()), std::make_exception_ptr(EUnderflow())};
    for (const std::exception_ptr& error : errors) {
        writeValuesFile("[LastValues]\r\nDescription1=Card\r\nBalance1=10\r\nRate1=2\r\n"
                        "[GeneralValues]\r\nRun=1\r\n");
        m_boxes.clear();
        const auto window = start();
        window->AppOnException(nullptr, error);
        ASSERT_EQ(m_boxes.size(), 1U);
        EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("Valid results")));
        ExpectClearedFields(*window);
    }
}

TEST_F(Recovery, AbortIsNeverReported) {
    const auto window = start();
    HandleApplicationException(window.get(), std::make_exception_ptr(EAbort()));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Recovery, MathErrorWhileTypingClearsTheTableAndRecalculatesOnTheFocusMove) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Card"));
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("100"));
    typeAndLeave(*window, QStringLiteral("edtRate1"), QStringLiteral("5"));
    ASSERT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$100.00"));
    // Typing cannot reach such values; a hand-edited values file can, and its values stay in
    // the fields exactly as stored.
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(1e308);
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance3"))->setValue(1e308);
    typeAndLeave(*window, QStringLiteral("edtDescription2"), QStringLiteral("x"));
    // The report waits for the event loop, after the focus has arrived in row 3.
    EXPECT_TRUE(m_boxes.empty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_boxes.empty(); }, 5000));

    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("Valid results")));
    ExpectClearedFields(*window);
    EXPECT_EQ(QApplication::focusWidget(), field(*window, QStringLiteral("edtDescription1")));
    // Moving the focus left the description of row 3 (where Tab had taken it), which ran
    // a calculation on the cleared fields.
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("0.000%"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
}

TEST_F(Recovery, OverflowingFileAtStartUpIsExplainedClearedAndNotSavedAgain) {
    writeValuesFile(OverflowingFile);
    {
        const auto window = start();
        ASSERT_EQ(m_boxes.size(), 1U);
        EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("Valid results")));
        ExpectClearedFields(*window);
        EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("0.000"));
        EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("0.00"));
        EXPECT_EQ(window->debts()[0].Balance, 0.0);
        window->close();
    }
    const QByteArray saved = readValuesFile();
    EXPECT_TRUE(saved.contains("Balance1=0\r\nRate1=0\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Balance2=0\r\n")) << saved.toStdString();

    m_boxes.clear();
    const auto window = start();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
}

TEST_F(Recovery, OtherErrorLeavesTheTableAsItWas) {
    writeValuesFile("[LastValues]\r\nDescription1=Card\r\nBalance1=10\r\nRate1=2\r\n"
                    "[GeneralValues]\r\nRun=1\r\n");
    const auto window = start();
    window->AppOnException(nullptr, std::make_exception_ptr(std::runtime_error("anything")));
    EXPECT_EQ(child<QLineEdit>(*window, QStringLiteral("edtDescription1"))->text(),
              QStringLiteral("Card"));
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtBalance1"))->value(), 10.0);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$10.00"));
}

TEST_F(Recovery, ResetOnThePromotionPageBringsBackAnEmptyEntryPage) {
    writeValuesFile("[LastValues]\r\nDescription1=Card\r\nBalance1=10\r\nRate1=2\r\n"
                    "[GeneralValues]\r\nRun=1\r\n");
    const auto window = start();
    auto* notebook = child<QTabWidget>(*window, QStringLiteral("nbkMain"));
    notebook->setCurrentIndex(1);
    window->btnResetClick(nullptr);
    EXPECT_EQ(notebook->currentIndex(), 0);
    ExpectClearedFields(*window);
    EXPECT_EQ(QApplication::focusWidget(), field(*window, QStringLiteral("edtDescription1")));
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("0.000%"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Recovery, ResetThenCloseSavesTenEmptyRows) {
    writeValuesFile("[LastValues]\r\nDescription1=Card\r\nBalance1=10\r\nRate1=2\r\n"
                    "[GeneralValues]\r\nRun=1\r\n");
    {
        const auto window = start();
        window->btnResetClick(nullptr);
        window->close();
    }
    const QByteArray saved = readValuesFile();
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const QByteArray rowLines =
            QStringLiteral("Description%1=\r\nBalance%1=0\r\nRate%1=0\r\n").arg(row).toLatin1();
        EXPECT_TRUE(saved.contains(rowLines)) << saved.toStdString();
    }
}

} // namespace
} // namespace velmora
