// SPDX-License-Identifier: MIT
#include "platform/linux/help/TChmFile.h"

#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {
namespace {

const QString FixtureChm = QStringLiteral(VELMORA_FIXTURE_CHM);

void SetU32(QByteArray& bytes, qsizetype pos, std::uint32_t value) {
    qToLittleEndian(value, bytes.data() + pos);
}

void SetU64(QByteArray& bytes, qsizetype pos, std::uint64_t value) {
    qToLittleEndian(value, bytes.data() + pos);
}

// Damages copies of the fixture help file and opens them the way the help window does.
class DamagedChmTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(FixtureChm);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_original = file.readAll();

        const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
        ASSERT_TRUE(chm);
        for (const QString& path : chm->ObjectPaths()) {
            m_objects[path] = chm->ReadObject(path).value_or(QByteArray());
        }

        // Where the structures the damage cases aim at lie in this file.
        m_directory = m_original.indexOf("ITSP");
        m_listing = m_original.indexOf("PMGL");
        m_controlData = m_original.indexOf("LZXC") - 4;
        const qsizetype resetTableTail = m_original.indexOf(QByteArray("\x08\0\0\0\x28\0\0\0", 8));
        m_resetTable = resetTableTail - 8;
        ASSERT_GT(m_directory, 0);
        ASSERT_GT(m_listing, m_directory);
        ASSERT_GT(m_controlData, m_listing);
        ASSERT_GT(resetTableTail, m_listing);
        ASSERT_EQ(qFromLittleEndian<std::uint32_t>(m_original.constData() + m_resetTable), 2U);
        m_contentLength =
            qFromLittleEndian<std::uint64_t>(m_original.constData() + m_resetTable + 0x18);
    }

    // Through an in-memory file: thousands of copies written to disk would make the sweeps
    // below slow.
    static std::unique_ptr<TChmFile> Open(const QByteArray& bytes) {
        const int fd = memfd_create("damaged-chm", MFD_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  bytes.size());
        std::unique_ptr<TChmFile> chm =
            TChmFile::Open(QStringLiteral("/proc/self/fd/") + QString::number(fd));
        close(fd);
        return chm;
    }

    // Everything the help window reads of a file.
    static void ReadEverything(const TChmFile& chm, std::map<QString, QByteArray>* read) {
        chm.ResolveContext(4242);
        chm.ResolveContext(4343);
        for (const QString& path : chm.ObjectPaths()) {
            if (std::optional<QByteArray> data = chm.ReadObject(path); data && read) {
                (*read)[path] = *data;
            }
        }
    }

    QByteArray m_original;
    /// Every object the damaged file still gives is the original object, byte for byte.
    void ExpectOnlyOriginalContent(const TChmFile& chm) {
        std::map<QString, QByteArray> read;
        ReadEverything(chm, &read);
        for (const auto& [path, data] : read) {
            EXPECT_EQ(data, m_objects[path]) << path.toStdString();
        }
    }

    std::map<QString, QByteArray> m_objects;
    qsizetype m_directory = 0;
    qsizetype m_listing = 0;
    qsizetype m_controlData = 0;
    qsizetype m_resetTable = 0;
    std::uint64_t m_contentLength = 0;
};

TEST_F(DamagedChmTest, TheUndamagedFileOpens) {
    EXPECT_TRUE(Open(m_original));
}

struct TDamageCase {
    const char* Name;
    std::function<void(QByteArray&)> Damage;
    bool Refused = false; // the file cannot be read at all
};

// Each case breaks one field of the container's storage structures. A file whose header or
// directory is unusable is refused; any other gives each object whole and right, or not at
// all.
TEST_F(DamagedChmTest, BrokenStorageStructuresNeverGiveWrongContent) {
    const auto size = static_cast<std::uint64_t>(m_original.size());
    const qsizetype directory = m_directory;
    const qsizetype listing = m_listing;
    const qsizetype control = m_controlData;
    const qsizetype reset = m_resetTable;
    const std::uint64_t content = m_contentLength;
    const TDamageCase cases[] = {
        {"not a help file", [](QByteArray& b) { b[0] = 'X'; }, true},
        {"unknown header version", [](QByteArray& b) { SetU32(b, 4, 4); }},
        {"directory beyond the end", [=](QByteArray& b) { SetU64(b, 0x48, size); }, true},
        {"data beyond the end", [=](QByteArray& b) { SetU64(b, 0x58, size + 1); }, true},
        {"directory chunks of no length", [=](QByteArray& b) { SetU32(b, directory + 0x10, 0); },
         true},
        {"more chunks than the directory holds",
         [=](QByteArray& b) { SetU32(b, directory + 0x2C, 1000); }, true},
        {"first listing chunk out of range", [=](QByteArray& b) { SetU32(b, directory + 0x20, 5); },
         true},
        {"free space larger than the chunk",
         [=](QByteArray& b) { SetU32(b, listing + 4, 0x2000); }},
        {"listing chunk chained to itself", [=](QByteArray& b) { SetU32(b, listing + 0x10, 0); }},
        {"entry with an empty name", [=](QByteArray& b) { b[listing + 0x14] = 0; }},
        {"entry in an unknown section", [=](QByteArray& b) { b[listing + 0x16] = 2; }},
        {"control data without its signature", [=](QByteArray& b) { b[control + 7] = 'X'; }},
        {"no compression window", [=](QByteArray& b) { SetU32(b, control + 0x10, 0); }},
        {"compression window not a power of two",
         [=](QByteArray& b) { SetU32(b, control + 0x10, 3); }},
        {"compression window too large", [=](QByteArray& b) { SetU32(b, control + 0x10, 128); }},
        {"reset interval not a multiple of half the window",
         [=](QByteArray& b) {
             SetU32(b, control + 0x10, 4);
             SetU32(b, control + 0x0C, 3);
         }},
        {"no frames between resets", [=](QByteArray& b) { SetU32(b, control + 0x14, 0); }},
        {"frames of another length", [=](QByteArray& b) { SetU64(b, reset + 0x20, 0x10000); }},
        {"no frames", [=](QByteArray& b) { SetU32(b, reset + 4, 0); }},
        {"frame table beyond the reset table", [=](QByteArray& b) { SetU32(b, reset + 4, 1000); }},
        {"compressed data beyond the content",
         [=](QByteArray& b) { SetU64(b, reset + 0x18, content + 1); }},
        {"first frame not at the start", [=](QByteArray& b) { SetU64(b, reset + 0x28, 1); }},
        {"frame after the end of the data",
         [=](QByteArray& b) { SetU64(b, reset + 0x30, content + 1); }},
        {"more uncompressed data than frames",
         [=](QByteArray& b) { SetU64(b, reset + 0x10, std::uint64_t{3} * 0x8000); }},
        {"objects beyond the uncompressed data",
         [=](QByteArray& b) { SetU64(b, reset + 0x10, 100); }},
    };
    for (const TDamageCase& row : cases) {
        SCOPED_TRACE(row.Name);
        QByteArray damaged = m_original;
        row.Damage(damaged);
        ASSERT_NE(damaged, m_original);
        const std::unique_ptr<TChmFile> chm = Open(damaged);
        EXPECT_EQ(chm == nullptr, row.Refused);
        if (chm) {
            ExpectOnlyOriginalContent(*chm);
        }
    }
}

// A file cut off anywhere is refused, or gives each object whole or not at all.
TEST_F(DamagedChmTest, TruncatedFilesNeverGiveWrongContent) {
    for (qsizetype length = 0; length < m_original.size(); length += 3) {
        SCOPED_TRACE(length);
        const std::unique_ptr<TChmFile> chm = Open(m_original.left(length));
        if (chm) {
            ExpectOnlyOriginalContent(*chm);
        }
    }
}

// A damaged byte anywhere, in the storage structures or in the compressed data, must not crash
// the reader (the fuzz run, seeded with the shipped help file, tries far more such files under
// the sanitizers). Most such files still open, and many then give garbled topics; but a read
// leaves nothing behind for the next one, so each object reads the same every time, and damage
// behind the directory never loses an object from the list.
TEST_F(DamagedChmTest, ADamagedByteGivesTheSameObjectsOnEveryRead) {
    const char patterns[] = {'\x5A', '\xFF', '\x01'};
    const QStringList originalPaths = Open(m_original)->ObjectPaths();
    const qsizetype directoryEnd = m_controlData;
    for (qsizetype pos = 0; pos < m_original.size(); ++pos) {
        SCOPED_TRACE(pos);
        QByteArray damaged = m_original;
        damaged[pos] = static_cast<char>(damaged[pos] ^ patterns[pos % 3]);
        const std::unique_ptr<TChmFile> chm = Open(damaged);
        if (pos >= directoryEnd) {
            ASSERT_NE(chm, nullptr);
            EXPECT_EQ(chm->ObjectPaths(), originalPaths);
        }
        if (!chm) {
            continue;
        }
        std::map<QString, QByteArray> first;
        std::map<QString, QByteArray> second;
        ReadEverything(*chm, &first);
        ReadEverything(*chm, &second);
        ASSERT_EQ(first, second);
    }
}

} // namespace
} // namespace velmora
