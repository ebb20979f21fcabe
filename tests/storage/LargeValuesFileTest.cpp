// SPDX-License-Identifier: MIT
// A values file of some 50 MB of short lines, as a planted or damaged file can be, loads in
// about a second and holds its bytes once: each case builds such a file, loads it in this
// process and checks what was read, the peak memory the load added and the processor time it
// took.
#include "platform/linux/TPosixFileSystem.h"
#include "storage/ValuesFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {
namespace {

constexpr std::size_t FileSize = 50'000'000;

// Processor time, so other programs running on the machine do not count. An optimised build
// needs well under a second here; an unoptimised or sanitized one is many times slower, so
// there only the memory is checked.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_SANITIZED_BUILD
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_SANITIZED_BUILD
#endif
#if defined(NDEBUG) && !defined(VELMORA_SANITIZED_BUILD)
constexpr std::optional<double> CpuSecondsAllowed = 5.0;
#else
constexpr std::optional<double> CpuSecondsAllowed;
#endif

std::string RowKeys() {
    std::string keys;
    for (int row = 1; row <= 10; ++row) {
        const std::string n = std::to_string(row);
        keys.append("Description").append(n).append("=Row ").append(n);
        keys.append("\r\nBalance").append(n).append("=").append(n).append("00");
        keys.append("\r\nRate").append(n).append("=1.5\r\n");
    }
    return keys;
}

enum class TRowKeys { None, First, Last };

struct TLargeFileCase {
    std::string_view Name;
    std::string_view Before; // written once at the start
    std::string_view Line;   // repeated until the file is about FileSize bytes
    TRowKeys Keys;           // where the rows' keys stand: none, before or after the lines
};

const TLargeFileCase LargeFileCases[] = {
    {"KeysThenManyOtherKeys", "[LastValues]\r\n", "a=1\r\n", TRowKeys::First},
    {"ManyOtherKeysThenKeys", "[LastValues]\r\n", "a=1\r\n", TRowKeys::Last},
    {"LinesOutsideAnySection", "", "x\r\n", TRowKeys::None},
    {"ManyEmptySections", "", "[s]\r\n", TRowKeys::None},
};

std::ostream& operator<<(std::ostream& out, const TLargeFileCase& largeCase) {
    return out << largeCase.Name;
}

/// One kibibyte-sized field of /proc/self/status, or -1 where there is none.
long StatusKib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

/// Sets the process's peak resident size back to its current size (Linux 4.0 and later).
bool ResetPeakMemory() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class TLargeValuesFileTest : public testing::TestWithParam<TLargeFileCase> {
protected:
    /// Writes the case's file in pieces, so building it leaves no large buffer behind.
    QString writeFile() {
        const TLargeFileCase& large = GetParam();
        QString path = m_dir.filePath(QStringLiteral("qelvin.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string keys = large.Keys == TRowKeys::None ? std::string() : RowKeys();
        const std::string tail = "[GeneralValues]\r\nRun=1\r\n";
        const std::size_t lines =
            (FileSize - large.Before.size() - keys.size() - tail.size()) / large.Line.size();
        const std::size_t pieceLines = (std::size_t{1} << 20) / large.Line.size();
        std::string piece;
        for (std::size_t n = 0; n < pieceLines; ++n) {
            piece += large.Line;
        }
        file.write(large.Before.data(), static_cast<qint64>(large.Before.size()));
        if (large.Keys == TRowKeys::First) {
            file.write(keys.data(), static_cast<qint64>(keys.size()));
        }
        for (std::size_t written = 0; written < lines; written += pieceLines) {
            const std::size_t bytes = std::min(pieceLines, lines - written) * large.Line.size();
            file.write(piece.data(), static_cast<qint64>(bytes));
        }
        if (large.Keys == TRowKeys::Last) {
            file.write(keys.data(), static_cast<qint64>(keys.size()));
        }
        file.write(tail.data(), static_cast<qint64>(tail.size()));
        file.close();
        EXPECT_GT(QFile(path).size(), static_cast<qint64>(FileSize) - 8);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_P(TLargeValuesFileTest, LoadsQuicklyHoldingTheBytesOnce) {
    const TLargeFileCase& large = GetParam();
    ASSERT_TRUE(m_dir.isValid());
    const QString path = writeFile();
    if (!ResetPeakMemory()) {
        GTEST_SKIP() << "the peak resident size cannot be reset on this system";
    }
    const long residentBefore = StatusKib("VmRSS");
    ASSERT_GT(residentBefore, 0);

    TPosixFileSystem files;
    TDebts debts;
    const double cpuBefore = CpuSeconds();
    const TLoadedValues loaded = LoadValuesFile(files, path, ".", debts);
    const double cpuTaken = CpuSeconds() - cpuBefore;
    const long peakAdded = StatusKib("VmHWM") - residentBefore;

    ASSERT_EQ(loaded.FileStatus, TFileReadStatus::Read);
    EXPECT_TRUE(loaded.HasRunBefore);
    for (std::size_t row = 0; row < debts.size(); ++row) {
        const std::string n = std::to_string(row + 1);
        const bool rowsRead = large.Keys != TRowKeys::None;
        EXPECT_EQ(debts[row].Description, rowsRead ? "Row " + n : "") << row;
        EXPECT_EQ(debts[row].Balance, rowsRead ? static_cast<double>(row + 1) * 100 : 0) << row;
    }
    // The bytes once, and little besides: a second copy of them, or a list of the lines,
    // would pass one and a half times the file's size.
    EXPECT_LT(peakAdded * 1024, static_cast<long>(FileSize + FileSize / 2)) << peakAdded << " KiB";
    if (CpuSecondsAllowed) {
        EXPECT_LT(cpuTaken, *CpuSecondsAllowed);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TLargeValuesFileTest, testing::ValuesIn(LargeFileCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
