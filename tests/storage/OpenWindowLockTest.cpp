// SPDX-License-Identifier: MIT
// The marks an open window leaves for `velmora-cli import`: held while the window lives, one
// per window, none left behind by a window that was killed, and never read by a window while
// an import holds them all.
#include "storage/TOpenWindowLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

class TOpenWindowLockTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_runtime.isValid()); }

    /// The user's runtime folder the marks go to.
    QString folder() const { return m_runtime.path(); }

    QString valuesPath() const { return m_runtime.filePath(QStringLiteral("data/qelvin.ini")); }

    int lockFileCount() const {
        return static_cast<int>(
            QDir(m_runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).size());
    }

    QTemporaryDir m_runtime;
};

TEST_F(TOpenWindowLockTest, AnOpenWindowRefusesTheImportUntilItCloses) {
    auto window = TOpenWindowLock::ForWindow(folder(), valuesPath());
    ASSERT_EQ(window->heldCount(), 1);
    EXPECT_EQ(TOpenWindowLock::ForImport(folder(), valuesPath()), nullptr);
    EXPECT_EQ(lockFileCount(), 1) << "a refused import leaves the window's mark alone";

    window.reset();
    EXPECT_EQ(lockFileCount(), 0);
    const auto import = TOpenWindowLock::ForImport(folder(), valuesPath());
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->heldCount(), static_cast<int>(TOpenWindowLock::SlotCount));
}

TEST_F(TOpenWindowLockTest, EveryOpenWindowHasItsOwnMark) {
    auto first = TOpenWindowLock::ForWindow(folder(), valuesPath());
    const auto second = TOpenWindowLock::ForWindow(folder(), valuesPath());
    EXPECT_EQ(first->heldCount(), 1);
    EXPECT_EQ(second->heldCount(), 1);
    EXPECT_EQ(lockFileCount(), 2);
    first.reset();
    EXPECT_EQ(TOpenWindowLock::ForImport(folder(), valuesPath()), nullptr)
        << "the second is still open";
}

TEST_F(TOpenWindowLockTest, TheSamePathWrittenAnotherWayIsTheSameFile) {
    const auto window = TOpenWindowLock::ForWindow(folder(), valuesPath());
    EXPECT_EQ(TOpenWindowLock::ForImport(
                  folder(), m_runtime.filePath(QStringLiteral("data/./x/../qelvin.ini"))),
              nullptr);
}

TEST_F(TOpenWindowLockTest, AKilledWindowLeavesNoMarkThatCounts) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto window = TOpenWindowLock::ForWindow(folder(), valuesPath());
        const char held = window->heldCount() == 1 ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(TOpenWindowLock::ForImport(folder(), valuesPath()), nullptr)
        << "another process's window";

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(lockFileCount(), 1) << "the killed window could not remove its mark";
    const auto import = TOpenWindowLock::ForImport(folder(), valuesPath());
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->heldCount(), static_cast<int>(TOpenWindowLock::SlotCount));
}

TEST_F(TOpenWindowLockTest, AWindowStartingDuringAnImportWaitsForItsEnd) {
    auto import = TOpenWindowLock::ForImport(folder(), valuesPath());
    ASSERT_NE(import, nullptr);
    std::unique_ptr<TOpenWindowLock> window;
    std::thread opening(
        [this, &window] { window = TOpenWindowLock::ForWindow(folder(), valuesPath()); });
    import.reset();
    opening.join();
    EXPECT_EQ(window->heldCount(), 1);
    EXPECT_EQ(TOpenWindowLock::ForImport(folder(), valuesPath()), nullptr);
}

} // namespace
} // namespace velmora
