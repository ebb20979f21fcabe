// SPDX-License-Identifier: MIT
#pragma once

// What every system's file system does with the values file, as one suite. Each system
// instantiates it with a description of itself:
//
//   struct TSystem {
//       using FileSystem = ...;               // the file system under test
//       static constexpr int StaleChecks;     // stale-looking names one replace examines
//       // A second name `link` of the file `target`; false when none was made.
//       static bool MakeHardLink(const QString& link, const QString& target);
//       // A symbolic link `link` to `target`; false when the system made none.
//       static bool MakeSymbolicLink(const QString& link, const QString& target);
//       // The new file at `path` held open as a replace still writing it holds its own;
//       // null when it could not be made.
//       static std::shared_ptr<void> HoldAsWriter(const QString& path);
//   };

#include "storage/FileWriteError.h"
#include "storage/TFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::contract {

inline constexpr std::size_t Limit = 10;
inline const QString FileName = QStringLiteral("values.ini");

/// A temporary file name of a replace of the values file, as an earlier replace left it.
inline QString TemporaryName(int number) {
    QString letters = QString::number(number);
    letters.prepend(QString(12 - letters.size(), u'a'));
    return u'.' + FileName + u'.' + letters + QStringLiteral(".tmp");
}

inline bool WriteBytes(const QString& path, std::string_view bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
}

/// The whole file at `path`, following links; nothing when it cannot be read.
inline std::optional<std::string> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

template <class TSystem> class TFileSystemContract : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString Folder() const { return m_folder.path(); }
    QString Child(const QString& name) const { return m_folder.filePath(name); }
    QString Target() const { return Child(FileName); }

    /// The names the folder holds, sorted, without "." and "..".
    QStringList Names() const {
        QStringList names =
            QDir(m_folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Unsorted);
        names.sort();
        return names;
    }

    void PlantStale(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(WriteBytes(Child(TemporaryName(i)), "stale"));
        }
    }

    /// Replaces the values file; true when it reported no failure.
    bool Replace(const QString& path, std::string_view bytes) {
        try {
            m_files.Replace(path, bytes);
            return true;
        } catch (const EFileWriteError&) {
            return false;
        }
    }

    typename TSystem::FileSystem m_files;
    QTemporaryDir m_folder;
};

TYPED_TEST_SUITE_P(TFileSystemContract);

/// Puts what a read case needs into the folder and gives the path to read.
using TPlant = std::function<QString(const QString& folder)>;

struct TReadCase {
    const char* Name;
    TPlant Plant;
    TFileReadStatus Expected;
    std::string ExpectedBytes;
};

inline QString PlantFile(const QString& folder, std::string_view bytes) {
    QString path = folder + u'/' + FileName;
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
}

/// The read cases every system shares; `hardLink` makes a second name of a file.
inline std::vector<TReadCase>
ReadCases(const std::function<bool(const QString&, const QString&)>& hardLink) {
    return {
        {"Missing", [](const QString& folder) { return folder + u'/' + FileName; },
         TFileReadStatus::Missing, ""},
        {"InMissingFolder",
         [](const QString& folder) { return folder + QStringLiteral("/absent/") + FileName; },
         TFileReadStatus::Missing, ""},
        {"EmptyPath", [](const QString&) { return QString(); }, TFileReadStatus::Missing, ""},
        {"Folder",
         [](const QString& folder) {
             EXPECT_TRUE(QDir(folder).mkdir(FileName));
             return folder + u'/' + FileName;
         },
         TFileReadStatus::Unreadable, ""},
        {"Empty", [](const QString& folder) { return PlantFile(folder, ""); },
         TFileReadStatus::Read, ""},
        {"BelowTheLimit", [](const QString& folder) { return PlantFile(folder, "a=1\r\n"); },
         TFileReadStatus::Read, "a=1\r\n"},
        {"AtTheLimit", [](const QString& folder) { return PlantFile(folder, "0123456789"); },
         TFileReadStatus::Read, "0123456789"},
        {"OverTheLimit", [](const QString& folder) { return PlantFile(folder, "0123456789A"); },
         TFileReadStatus::TooLarge, ""},
        {"FarOverTheLimit",
         [](const QString& folder) { return PlantFile(folder, std::string(100000, 'x')); },
         TFileReadStatus::TooLarge, ""},
        // Another user may link a file of theirs into the shared folder: neither name is read.
        {"HardLinkedName",
         [hardLink](const QString& folder) {
             const QString theirs = PlantFile(folder, "theirs");
             QString path = folder + QStringLiteral("/second.ini");
             EXPECT_TRUE(hardLink(path, theirs));
             return path;
         },
         TFileReadStatus::Unreadable, ""},
        {"HardLinkedOriginal",
         [hardLink](const QString& folder) {
             QString path = PlantFile(folder, "theirs");
             EXPECT_TRUE(hardLink(folder + QStringLiteral("/second.ini"), path));
             return path;
         },
         TFileReadStatus::Unreadable, ""},
    };
}

TYPED_TEST_P(TFileSystemContract, ReadFindsWhatIsAtTheName) {
    for (const TReadCase& readCase : ReadCases(&TypeParam::MakeHardLink)) {
        SCOPED_TRACE(readCase.Name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = readCase.Plant(folder.path());

        const TFileRead read = this->m_files.Read(path, Limit);

        EXPECT_EQ(read.Status, readCase.Expected);
        EXPECT_EQ(read.Bytes, readCase.ExpectedBytes);
    }
}

TYPED_TEST_P(TFileSystemContract, ReadsUpToTheLimitExactly) {
    ASSERT_TRUE(WriteBytes(this->Target(), std::string(Limit, 'y')));
    const TFileRead read = this->m_files.Read(this->Target(), Limit);
    EXPECT_EQ(read.Status, TFileReadStatus::Read);
    EXPECT_EQ(read.Bytes, std::string(Limit, 'y'));
    EXPECT_EQ(this->m_files.Read(this->Target(), Limit - 1).Status, TFileReadStatus::TooLarge);
}

TYPED_TEST_P(TFileSystemContract, ReadNeverFollowsASymbolicLink) {
    const QString target = this->Child(QStringLiteral("theirs.ini"));
    ASSERT_TRUE(WriteBytes(target, "theirs"));
    if (!TypeParam::MakeSymbolicLink(this->Target(), target)) {
        GTEST_SKIP() << "the system makes no symbolic links (Wine 8 only pretends to)";
    }
    ASSERT_EQ(ReadBytes(this->Target()), "theirs");

    const TFileRead read = this->m_files.Read(this->Target(), Limit);

    EXPECT_EQ(read.Status, TFileReadStatus::SymbolicLink);
    EXPECT_EQ(read.Bytes, "");
}

TYPED_TEST_P(TFileSystemContract, CreatesTheFile) {
    ASSERT_TRUE(this->Replace(this->Target(), "a=1\r\n"));
    EXPECT_EQ(ReadBytes(this->Target()), "a=1\r\n");
    EXPECT_EQ(this->Names(), QStringList{FileName});
}

TYPED_TEST_P(TFileSystemContract, ReplacesTheWholeFile) {
    ASSERT_TRUE(WriteBytes(this->Target(), "old text, longer than the new one"));
    ASSERT_TRUE(this->Replace(this->Target(), "new"));
    EXPECT_EQ(ReadBytes(this->Target()), "new");
    ASSERT_TRUE(this->Replace(this->Target(), ""));
    EXPECT_EQ(ReadBytes(this->Target()), "");
    EXPECT_EQ(this->Names(), QStringList{FileName});
}

TYPED_TEST_P(TFileSystemContract, ReplacesALinkAtTheNameWithoutFollowingIt) {
    const QString theirs = this->Child(QStringLiteral("theirs.ini"));
    ASSERT_TRUE(WriteBytes(theirs, "theirs"));
    if (!TypeParam::MakeSymbolicLink(this->Target(), theirs)) {
        GTEST_SKIP() << "the system makes no symbolic links (Wine 8 only pretends to)";
    }

    ASSERT_TRUE(this->Replace(this->Target(), "ours"));

    EXPECT_EQ(ReadBytes(theirs), "theirs");
    EXPECT_EQ(this->m_files.Read(this->Target(), 100).Bytes, "ours");
    EXPECT_EQ(this->Names(), (QStringList{QStringLiteral("theirs.ini"), FileName}));
}

// The replace reports the failure, leaves the folder at the name as it was and leaves no
// temporary file behind.
TYPED_TEST_P(TFileSystemContract, KeepsAFolderAtTheName) {
    ASSERT_TRUE(QDir(this->Folder()).mkdir(FileName));
    const QStringList before = this->Names();

    EXPECT_FALSE(this->Replace(this->Target(), "new"));

    EXPECT_EQ(this->Names(), before);
    EXPECT_TRUE(QFileInfo(this->Target()).isDir());
}

TYPED_TEST_P(TFileSystemContract, FailsWithoutANameOrAFolder) {
    const QString folder = this->Folder();
    for (const QString& path :
         {QString(), folder + u'/', folder + QStringLiteral("/."), folder + QStringLiteral("/.."),
          this->Child(QStringLiteral("absent/") + FileName)}) {
        EXPECT_FALSE(this->Replace(path, "new")) << path.toStdString();
    }
    EXPECT_EQ(this->Names(), QStringList{});
}

TYPED_TEST_P(TFileSystemContract, RemovesStaleTemporaryFilesButNotOneBeingWritten) {
    this->PlantStale(3);
    const std::shared_ptr<void> writer = TypeParam::HoldAsWriter(this->Child(TemporaryName(3)));
    ASSERT_TRUE(writer);
    ASSERT_TRUE(QDir(this->Folder()).mkdir(TemporaryName(4)));
    // Names that only look alike are someone else's.
    const QStringList others = {QStringLiteral(".other.ini.aaaaaaaaaaaa.tmp"),
                                QStringLiteral(".values.ini.aaaaaaaaaaa.tmp"),
                                QStringLiteral(".values.ini.aaaaaaaaaaa-.tmp"),
                                QStringLiteral(".values.ini.aaaaaaaaaaaa.bak"),
                                QStringLiteral("values.ini.aaaaaaaaaaaa.tmp")};
    for (const QString& name : others) {
        ASSERT_TRUE(WriteBytes(this->Child(name), "other"));
    }

    ASSERT_TRUE(this->Replace(this->Target(), "new"));

    QStringList expected = others;
    expected << TemporaryName(3) << TemporaryName(4) << FileName;
    expected.sort();
    EXPECT_EQ(this->Names(), expected);
    EXPECT_EQ(ReadBytes(this->Target()), "new");
}

TYPED_TEST_P(TFileSystemContract, ExaminesABoundedNumberOfStaleFilesPerReplace) {
    constexpr int Planted = 40;
    constexpr int Checks = TypeParam::StaleChecks;
    this->PlantStale(Planted);

    ASSERT_TRUE(this->Replace(this->Target(), "new"));
    EXPECT_EQ(this->Names().size(), Planted - Checks + 1);

    ASSERT_TRUE(this->Replace(this->Target(), "newer"));
    EXPECT_EQ(this->Names().size(), Planted - 2 * Checks + 1);
    EXPECT_EQ(ReadBytes(this->Target()), "newer");
}

REGISTER_TYPED_TEST_SUITE_P(TFileSystemContract, ReadFindsWhatIsAtTheName, ReadsUpToTheLimitExactly,
                            ReadNeverFollowsASymbolicLink, CreatesTheFile, ReplacesTheWholeFile,
                            ReplacesALinkAtTheNameWithoutFollowingIt, KeepsAFolderAtTheName,
                            FailsWithoutANameOrAFolder,
                            RemovesStaleTemporaryFilesButNotOneBeingWritten,
                            ExaminesABoundedNumberOfStaleFilesPerReplace);

} // namespace velmora::contract
