// SPDX-License-Identifier: MIT
// An import while a window of the same user is open on the values file would be undone by
// the window's close, so it is refused unless forced.
#include "CliProcess.h"
#include "storage/TOpenWindowLock.h"

#include <QScopedValueRollback>

namespace velmora {
namespace {

const std::string Rows = "[LastValues]\r\nDescription1=Rent\r\nBalance1=750\r\n";
const QByteArray Import = "description,balance,rate\nNew,1,2\n";

class TCliOpenWindowTest : public TCliProcessTest {
protected:
    void SetUp() override {
        TCliProcessTest::SetUp();
        WriteBytes(valuesPath(), Rows);
    }

    /// This process stands for the window: its marks go where the program looks for them.
    std::unique_ptr<TOpenWindowLock> openWindow(const QString& values) const {
        return TOpenWindowLock::ForWindow(runtimeFolder(), values);
    }

    TCliRun import(const QStringList& options = {}) const {
        return run(QStringList{QStringLiteral("import")} + options +
                       QStringList{QStringLiteral("-")},
                   QStringLiteral("C.UTF-8"), Import);
    }
};

TEST_F(TCliOpenWindowTest, ImportIsRefusedWhileAWindowIsOpenOnTheFile) {
    const std::unique_ptr<TOpenWindowLock> window = openWindow(valuesPath());
    ASSERT_EQ(window->heldCount(), 1);
    const TCliRun result = import();
    EXPECT_EQ(result.Status, 75) << result.Errors;
    EXPECT_NE(
        result.Errors.find("a Velmora window of yours is open on " + valuesPath().toStdString()),
        std::string::npos)
        << result.Errors;
    EXPECT_NE(result.Errors.find("give --force"), std::string::npos) << result.Errors;
    EXPECT_EQ(ReadBytes(valuesPath()), Rows);
}

TEST_F(TCliOpenWindowTest, ForceImportsWhileTheWindowIsOpen) {
    const std::unique_ptr<TOpenWindowLock> window = openWindow(valuesPath());
    const TCliRun result = import({QStringLiteral("--force")});
    EXPECT_EQ(result.Status, 0) << result.Errors;
    EXPECT_NE(ReadBytes(valuesPath()).find("Description1=New"), std::string::npos);
}

TEST_F(TCliOpenWindowTest, ImportGoesAheadOnceTheWindowIsClosed) {
    openWindow(valuesPath()).reset();
    const TCliRun result = import();
    EXPECT_EQ(result.Status, 0) << result.Errors;
    EXPECT_NE(ReadBytes(valuesPath()).find("Description1=New"), std::string::npos);
}

TEST_F(TCliOpenWindowTest, AWindowOnAnotherValuesFileDoesNotCount) {
    const std::unique_ptr<TOpenWindowLock> window =
        openWindow(pathOf(QStringLiteral("other/qelvin.ini")));
    ASSERT_EQ(window->heldCount(), 1);
    const TCliRun result = import();
    EXPECT_EQ(result.Status, 0) << result.Errors;
}

TEST_F(TCliOpenWindowTest, HelpNamesTheSwitch) {
    const TCliRun result = run({QStringLiteral("import"), QStringLiteral("--help")});
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Out.find("--force"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("status 75"), std::string::npos) << result.Out;
}

} // namespace
} // namespace velmora
