// SPDX-License-Identifier: MIT
// A process that saves the values file over and over is killed at random moments. After every
// kill the file is exactly one of the two contents it alternates between, and temporary files
// of killed saves do not pile up: each save removes the ones left before it.
#include "platform/linux/TPosixFileSystem.h"
#include "storage/TemporaryFileName.h"
#include "storage/ValuesFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

constexpr int Kills = 200;

TDebts Rows(const std::string& description, double balance) {
    TDebts debts;
    for (TDebtRow& row : debts) {
        row = {description, balance, 7.25};
    }
    return debts;
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

int TemporaryFileCount(const QString& folder) {
    int count = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        count += IsTemporaryFileName(name.toStdString(), "qelvin.ini") ? 1 : 0;
    }
    return count;
}

TEST(TKillTest, FileIsAlwaysWholeAndTemporaryFilesDoNotPileUp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("qelvin.ini"));
    TPosixFileSystem files;
    // The two contents differ in length, so a file cut short or mixed cannot pass for either.
    const TDebts first = Rows("first", 1);
    const TDebts second = Rows("the second, longer description", 123456.75);
    SaveValuesFile(files, path, ".", second, true);
    const std::string secondBytes = ReadAll(path);
    SaveValuesFile(files, path, ".", first, true);
    const std::string firstBytes = ReadAll(path);
    ASSERT_NE(firstBytes.size(), secondBytes.size());

    // Kill moments spread over a few saves' time, however fast this disk makes them.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        SaveValuesFile(files, path, ".", first, true);
    }
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start) /
                          10;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<long> delayMicroseconds(
        0, std::clamp<long>(static_cast<long>(saveTime.count()) * 4, 2000, 100000));
    int killedWithTemporaryFile = 0;
    int changes = 0;
    std::string previous = firstBytes;
    for (int kill = 0; kill < Kills; ++kill) {
        // The child reports each finished save, so that every other kill can wait for one: on a
        // busy machine a whole save can outlast any fixed delay, and kills that all land before
        // the first rename would never see the file change.
        int saved[2];
        ASSERT_EQ(::pipe2(saved, O_CLOEXEC | O_NONBLOCK), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            try {
                for (;;) {
                    SaveValuesFile(files, path, ".", second, true);
                    [[maybe_unused]] const ssize_t told = ::write(saved[1], "s", 1);
                    SaveValuesFile(files, path, ".", first, true);
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(saved[1]);
        if (kill % 2 == 1) {
            pollfd finished{saved[0], POLLIN, 0};
            ASSERT_EQ(::poll(&finished, 1, 30000), 1) << "no save finished within 30 s";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(saved[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;

        const std::string now = ReadAll(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "after kill " << kill << ":\n"
                                                             << now;
        changes += now != previous ? 1 : 0;
        previous = now;
        const int left = TemporaryFileCount(dir.path());
        ASSERT_LE(left, 1) << "after kill " << kill;
        killedWithTemporaryFile += left;
    }
    SaveValuesFile(files, path, ".", first, true);
    EXPECT_EQ(TemporaryFileCount(dir.path()), 0);
    EXPECT_EQ(ReadAll(path), firstBytes);
    // Kills that never reached the middle of a save would prove nothing.
    EXPECT_GT(killedWithTemporaryFile, 0);
    EXPECT_GT(changes, 0);
    std::cout << Kills << " kills; " << killedWithTemporaryFile
              << " left a temporary file for the next save to remove; the file changed " << changes
              << " times\n";
}

} // namespace
} // namespace velmora
