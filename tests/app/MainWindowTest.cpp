// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "widgets/entry/TOvcNumericField.h"

#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>

namespace velmora {
namespace {

QStringList FieldCycle() {
    QStringList names;
    for (int row = 1; row <= 10; ++row) {
        for (const char* prefix : {"edtDescription", "edtBalance", "edtRate"}) {
            names << QString::fromLatin1(prefix) + QString::number(row);
        }
    }
    return names;
}

TEST_F(MainWindow, StartsWithTitleEmptyRowsZeroResultsAndFocusInFirstDescription) {
    const auto window = start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora, 4.5.1"));
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("0.000%"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
    EXPECT_EQ(QApplication::focusWidget(), field(*window, QStringLiteral("edtDescription1")));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(MainWindow, ClientAreaIsLaidOutAsDesigned) {
    const auto window = start();
    EXPECT_EQ(window->centralWidget()->size(), QSize(658, 414));
    EXPECT_EQ(field(*window, QStringLiteral("pnlTop"))->geometry(), QRect(0, 0, 658, 32));
    EXPECT_EQ(field(*window, QStringLiteral("nbkMain"))->geometry(), QRect(0, 32, 658, 363));
    EXPECT_EQ(field(*window, QStringLiteral("statusBar"))->geometry(), QRect(0, 395, 658, 19));
    EXPECT_EQ(field(*window, QStringLiteral("Panel1"))->geometry(), QRect(7, 7, 491, 322));
    EXPECT_EQ(field(*window, QStringLiteral("edtDescription1"))->geometry(),
              QRect(11, 37, 243, 21));
    EXPECT_EQ(field(*window, QStringLiteral("edtBalance7"))->geometry(), QRect(272, 176, 89, 21));
    EXPECT_EQ(field(*window, QStringLiteral("edtRate10"))->geometry(), QRect(380, 245, 67, 21));
    EXPECT_EQ(field(*window, QStringLiteral("lblBalance"))->geometry(), QRect(541, 103, 78, 13));
    EXPECT_EQ(child<QTabWidget>(*window, QStringLiteral("nbkMain"))->tabText(0),
              QStringLiteral(" Weighted Velmora "));
    EXPECT_EQ(field(*window, QStringLiteral("edtBalance3"))->accessibleName(),
              QStringLiteral("Debt 3, balance"));
}

TEST_F(MainWindow, TabCyclesThroughTheThirtyFieldsBothWays) {
    const auto window = start();
    const QStringList cycle = FieldCycle();
    field(*window, cycle.front())->setFocus(Qt::TabFocusReason);
    for (int step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), cycle[step % cycle.size()])
            << "after Tab " << step;
    }
    for (int step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        const qsizetype expected = (cycle.size() - step) % cycle.size();
        ASSERT_EQ(QApplication::focusWidget()->objectName(), cycle[expected])
            << "after Shift+Tab " << step;
    }
}

struct TTypedRow {
    int Row;
    const char* Balance;
    const char* Rate;
};

struct TLabelCase {
    const char* Name;
    std::vector<TTypedRow> Rows;
    const char* Average;
    const char* Total;
};

void PrintTo(const TLabelCase& c, std::ostream* os) {
    *os << c.Name;
}

class MainWindowLabels : public MainWindow, public testing::WithParamInterface<TLabelCase> {};

TEST_P(MainWindowLabels, FollowTheTypedRows) {
    const auto window = start();
    for (const TTypedRow& row : GetParam().Rows) {
        typeAndLeave(*window, QStringLiteral("edtBalance%1").arg(row.Row),
                     QString::fromLatin1(row.Balance));
        typeAndLeave(*window, QStringLiteral("edtRate%1").arg(row.Row),
                     QString::fromLatin1(row.Rate));
    }
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")).toStdString(), GetParam().Average);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")).toStdString(), GetParam().Total);
}

const TLabelCase LabelCases[] = {
    {"TwoDebts", {{1, "2500", "18.99"}, {2, "12000.50", "6.5"}}, "8.653%", "$14,500.50"},
    {"SingleDebt", {{4, "1234.5", "5.25"}}, "5.250%", "$1,234.50"},
    {"NegativeTotal", {{10, "-1234.5", "4"}}, "4.000%", "($1,234.50)"},
    {"BalancesCancel", {{1, "100", "7"}, {2, "-100", "3"}}, "0.000%", "$0.00"},
    {"RateWithoutBalance", {{1, "1000", "10"}, {2, "0", "99"}}, "10.000%", "$1,000.00"},
};
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowLabels, testing::ValuesIn(LabelCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MainWindow, LeavingADescriptionRecalculates) {
    writeValuesFile("[LastValues]\r\nBalance1=100\r\nRate1=5\r\n[GeneralValues]\r\nRun=1\r\n");
    const auto window = start();
    ASSERT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$100.00"));
    // A value set without leaving its field is picked up by the next exit of any field.
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(50.0);
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Card"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$150.00"));
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("3.333%"));
}

TEST_F(MainWindow, FirstRunOpensHelpOnceAndSavesTheFlag) {
    {
        const auto window = start();
        ASSERT_EQ(m_services.HelpService.count(TKind::Context), 1);
        EXPECT_EQ(m_services.HelpService.Requests.front().ContextNumber, 10000);
        EXPECT_EQ(m_services.HelpService.Requests.front().HelpFile,
                  QStringLiteral("/opt/velmora-test/bin/qelvin.chm"));
        window->close();
    }
    EXPECT_TRUE(readValuesFile().contains("[GeneralValues]\r\nRun=1\r\n"));

    m_services.HelpService.Requests.clear();
    {
        const auto window = start();
        EXPECT_EQ(m_services.HelpService.count(TKind::Context), 0);
    }
}

TEST_F(MainWindow, FlagReadAsFalseRequestsTheFirstRunHelpAgain) {
    for (const char* run : {"0", "yes", ""}) {
        SCOPED_TRACE(run);
        writeValuesFile(QByteArray("[GeneralValues]\r\nRun=") + run + "\r\n");
        m_services.HelpService.Requests.clear();
        const auto window = start();
        EXPECT_EQ(m_services.HelpService.count(TKind::Context), 1);
        EXPECT_TRUE(window->hasRunBefore());
    }
}

TEST_F(MainWindow, HelpContentsOpensTheDefaultTopicOfTheProgramFoldersFile) {
    m_services.ProgramFolderPath = QStringLiteral("/elsewhere/velmora/");
    const auto window = start();
    window->mnuHelpContentsClick(window.get());
    ASSERT_EQ(m_services.HelpService.count(TKind::Contents), 1);
    EXPECT_EQ(m_services.HelpService.Requests.back().HelpFile,
              QStringLiteral("/elsewhere/velmora/qelvin.chm"));
}

TEST_F(MainWindow, CloseQuitsHelpThenSavesDescriptionsAndCalculatedNumbers) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Credit card"));
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("2500"));
    typeAndLeave(*window, QStringLiteral("edtRate1"), QStringLiteral("18.99"));
    // Typed but never left: not calculated, so not saved.
    QWidget* balance = field(*window, QStringLiteral("edtBalance1"));
    balance->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(balance, QStringLiteral("999"));
    window->close();

    EXPECT_EQ(m_services.HelpService.Requests.back().Kind, TKind::Quit);
    const QByteArray file = readValuesFile();
    EXPECT_TRUE(file.startsWith("[LastValues]\r\nDescription1=Credit card\r\nBalance1=2500\r\n"
                                "Rate1=18.99\r\nDescription2=\r\nBalance2=0\r\nRate2=0\r\n"))
        << file.toStdString();
    EXPECT_TRUE(file.endsWith("Rate10=0\r\n[GeneralValues]\r\nRun=1\r\n")) << file.toStdString();
    EXPECT_EQ(file.count("\r\n"), 33);
}

TEST_F(MainWindow, SavedRowsComeBackAtTheNextStart) {
    {
        const auto window = start();
        // Pasted rather than typed: key clicks carry ASCII only.
        child<QLineEdit>(*window, QStringLiteral("edtDescription2"))
            ->setText(QStringLiteral("Car loan €"));
        typeAndLeave(*window, QStringLiteral("edtBalance2"), QStringLiteral("12000.5"));
        typeAndLeave(*window, QStringLiteral("edtRate2"), QStringLiteral("6.5"));
        window->close();
    }
    const auto window = start();
    EXPECT_EQ(child<QLineEdit>(*window, QStringLiteral("edtDescription2"))->text(),
              QStringLiteral("Car loan €"));
    EXPECT_EQ(window->debts()[1].Balance, 12000.5);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$12,000.50"));
    EXPECT_EQ(label(*window, QStringLiteral("lblAverageRate")), QStringLiteral("6.500%"));
}

TEST_F(MainWindow, SaveFailureIsReportedAndTheWindowStillCloses) {
    m_services.DataFolder = m_dataRoot.path() + QStringLiteral("/missing");
    const auto window = start();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].Title, QStringLiteral("Information"));
    EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("An unidentified error has occurred.")));
    EXPECT_EQ(m_services.HelpService.Requests.back().Kind, TKind::Quit);
}

TEST_F(MainWindow, RegionalSettingsChangedWhileRunningTakeEffectAtTheNextCalculation) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("1234.5"));
    ASSERT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$1,234.50"));

    m_services.Settings = TRegionalSettings{"€", 3, 8, ".", ","};
    QEvent localeChange(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &localeChange);
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("x"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("1.234,50 €"));
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtBalance1"))->text(),
              QStringLiteral("€1.234,50"));
}

/// Services whose regional settings cannot be read: a start-up step before the handlers are
/// installed fails.
class TFailingSettingsServices : public TFakePlatformServices {
public:
    TRegionalSettings RegionalSettings() const override {
        throw std::runtime_error("Regional settings unavailable");
    }
};

TEST_F(MainWindow, EarlyStartUpFailureShowsTheStandardErrorBoxAndTheWindowStillRuns) {
    TFailingSettingsServices services;
    services.DataFolder = m_services.DataFolder;
    TfrmMain window(services);
    window.show();
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].Title, QStringLiteral("Velmora, 4.5.1"));
    EXPECT_EQ(m_boxes[0].Icon, TMessageBox::Icon::Error);
    EXPECT_EQ(m_boxes[0].Text, QStringLiteral("Regional settings unavailable"));
    // The later steps were skipped: no first-run help, and the flag stays as read.
    EXPECT_EQ(services.HelpService.count(TKind::Context), 0);
    EXPECT_FALSE(window.hasRunBefore());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace velmora
