// SPDX-License-Identifier: MIT
// The values file is shared by every user of the machine: what one user's window saved under
// their regional settings, another user's window shows and saves unchanged; and an import
// knows when a window of the same user is open on it.
#include "MainWindowFixture.h"
#include "storage/TOpenWindowLock.h"
#include "widgets/entry/TOvcNumericField.h"

namespace velmora {
namespace {

TRegionalSettings GermanSettings() {
    return TRegionalSettings{"\xE2\x82\xAC", 3, 8, ".", ","};
}

// Rows as a window under German settings saves them: the numbers with a decimal comma.
constexpr QByteArrayView SavedUnderGermanSettings =
    "[LastValues]\r\nDescription1=Miete\r\nBalance1=4200,17\r\nRate1=18,99\r\n"
    "Description2=Auto\r\nBalance2=-12000,5\r\nRate2=6,5\r\n"
    "Description3=Klein\r\nBalance3=1,5E3\r\nRate3=0\r\n"
    "[GeneralValues]\r\nRun=1\r\n";

struct TSharingCase {
    std::string_view Name;
    TRegionalSettings SavedUnder;
    TRegionalSettings ReadUnder;
    std::string_view Saved; // the file the first user left
    std::string_view Balance1Shown;
    std::string_view Rate1Shown;
    std::string_view SavedAgain; // the first row's lines the second user's close writes
};

void PrintTo(const TSharingCase& c, std::ostream* os) {
    *os << c.Name;
}

const TSharingCase SharingCases[] = {
    {"GermanFileUnitedStatesWindow", GermanSettings(), UnitedStatesSettings(),
     SavedUnderGermanSettings.data(), "$4,200.17", "18.9900",
     "Description1=Miete\r\nBalance1=4200.17\r\nRate1=18.99\r\n"
     "Description2=Auto\r\nBalance2=-12000.5\r\nRate2=6.5\r\n"
     "Description3=Klein\r\nBalance3=1500\r\n"},
    {"UnitedStatesFileGermanWindow", UnitedStatesSettings(), GermanSettings(),
     "[LastValues]\r\nDescription1=Miete\r\nBalance1=4200.17\r\nRate1=18.99\r\n"
     "Description2=Auto\r\nBalance2=-12000.5\r\nRate2=6.5\r\n"
     "Description3=Klein\r\nBalance3=1.5E3\r\nRate3=0\r\n[GeneralValues]\r\nRun=1\r\n",
     "\xE2\x82\xAC"
     "4.200,17",
     "18,9900",
     "Description1=Miete\r\nBalance1=4200,17\r\nRate1=18,99\r\n"
     "Description2=Auto\r\nBalance2=-12000,5\r\nRate2=6,5\r\n"
     "Description3=Klein\r\nBalance3=1500\r\n"},
};

class SharedValuesFile : public MainWindow, public testing::WithParamInterface<TSharingCase> {};

TEST_P(SharedValuesFile, AnotherUsersDecimalSeparatorShowsAndSavesTheSameAmounts) {
    const TSharingCase& c = GetParam();
    writeValuesFile(QByteArray(c.Saved.data(), std::ssize(c.Saved)));
    m_services.Settings = c.ReadUnder;
    const auto window = start();

    EXPECT_EQ(window->debts()[0].Balance, 4200.17);
    EXPECT_EQ(window->debts()[0].Rate, 18.99);
    EXPECT_EQ(window->debts()[1].Balance, -12000.5);
    EXPECT_EQ(window->debts()[2].Balance, 1500.0);
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtBalance1"))->text().trimmed(),
              QString::fromUtf8(c.Balance1Shown.data(), std::ssize(c.Balance1Shown)));
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtRate1"))->text().trimmed(),
              QString::fromUtf8(c.Rate1Shown.data(), std::ssize(c.Rate1Shown)));
    window->close();

    const QByteArray saved = readValuesFile();
    EXPECT_TRUE(saved.startsWith(QByteArray("[LastValues]\r\n") +
                                 QByteArray(c.SavedAgain.data(), std::ssize(c.SavedAgain))))
        << saved.toStdString();
    EXPECT_TRUE(m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SharedValuesFile, testing::ValuesIn(SharingCases),
                         [](const auto& row) { return std::string(row.param.Name); });

class WindowOpenOnValuesFile : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
        MainWindow::TearDown();
    }

    QTemporaryDir m_runtime;
    QByteArray m_previousRuntime;
};

TEST_F(WindowOpenOnValuesFile, MarksItForImportFromStartUntilTheWindowIsGone) {
    auto window = start();
    EXPECT_EQ(TOpenWindowLock::ForImport(m_runtime.path(), valuesPath()), nullptr);
    window->close();
    window.reset();
    const std::unique_ptr<TOpenWindowLock> import =
        TOpenWindowLock::ForImport(m_runtime.path(), valuesPath());
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->heldCount(), static_cast<int>(TOpenWindowLock::SlotCount));
}

TEST_F(WindowOpenOnValuesFile, StartingDuringAnImportReadsTheImportedRows) {
    std::unique_ptr<TOpenWindowLock> import =
        TOpenWindowLock::ForImport(m_runtime.path(), valuesPath());
    ASSERT_NE(import, nullptr);
    writeValuesFile("[LastValues]\r\nDescription1=Imported\r\n");
    import.reset();
    const auto window = start();
    EXPECT_EQ(window->debts()[0].Description, "Imported");
}

} // namespace
} // namespace velmora
