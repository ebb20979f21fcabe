// SPDX-License-Identifier: MIT
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <string_view>

namespace velmora {
namespace {

// Each suite runs under the value of VELMORA_COMMON_APPDATA that its CTest registration sets;
// run by hand under another value it has nothing to check.
constexpr const char* DataFolderVariable = "VELMORA_COMMON_APPDATA";

TEST(TFoldersTest, DataFolderIsVarLibWithoutOverride) {
    if (qEnvironmentVariableIsSet(DataFolderVariable)) {
        GTEST_SKIP() << "registered with the variable unset";
    }
    EXPECT_EQ(CommonAppDataFolder(), QStringLiteral("/var/lib"));
}

TEST(TFoldersTest, ProgramFolderIsTheProgramFilesNotTheWorkingFolder) {
    // QCoreApplication::applicationDirPath() needs an application object, so with none present the
    // folder has to be found in another way.
    ASSERT_EQ(QCoreApplication::instance(), nullptr) << "must work before the application exists";
    // If both folders were the same, a ProgramFolder that returned the working folder would pass
    // unnoticed. currentPath() normally has no slash at its end, so one is added to match the form
    // of the expected value.
    ASSERT_NE(QDir::currentPath() + u'/', QStringLiteral(VELMORA_TEST_PROGRAM_FOLDER))
        << "registered with another working folder";
    EXPECT_EQ(ProgramFolder(), QStringLiteral(VELMORA_TEST_PROGRAM_FOLDER));
}

// The pieces are joined as they are. The subfolder brings a slash at both ends, so the data folder
// must not end in one, and an empty data folder gives a path at the root.
TEST(TFoldersTest, ValuesFilePathIsThePiecesJoined) {
    struct TCase {
        std::string_view Name;
        QString DataFolder;
        QString Expected;
    };
    const TCase cases[] = {
        {"SystemFolder", QStringLiteral("/var/lib"),
         QStringLiteral("/var/lib/Fenwold/Free Velmora/qelvin.ini")},
        {"FailedLookupStartsAtRoot", QString(), QStringLiteral("/Fenwold/Free Velmora/qelvin.ini")},
    };
    EXPECT_EQ(AppSubfolder(), QStringLiteral("/Fenwold/Free Velmora/"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ValuesFilePath(c.DataFolder, AppSubfolder()), c.Expected);
    }
}

TEST(TEmptyDataFolderOverrideTest, IsIgnored) {
    // qEnvironmentVariableIsEmpty is also true for a variable that is not set, so both checks are
    // needed to single out one that is set to nothing.
    if (!qEnvironmentVariableIsSet(DataFolderVariable) ||
        !qEnvironmentVariableIsEmpty(DataFolderVariable)) {
        GTEST_SKIP() << "registered with the variable set and empty";
    }
    EXPECT_EQ(CommonAppDataFolder(), QStringLiteral("/var/lib"));
}

// Both slashes at the end go and the blank inside stays. Were they kept, the joined path would
// have three slashes before the subfolder.
TEST(TDataFolderOverrideTest, ReplacesSystemFolderWithoutTrailingSeparators) {
    if (qEnvironmentVariable(DataFolderVariable) != QStringLiteral("/srv/velmora data//")) {
        GTEST_SKIP() << "registered with the variable set to \"/srv/velmora data//\"";
    }
    EXPECT_EQ(CommonAppDataFolder(), QStringLiteral("/srv/velmora data"));
    EXPECT_EQ(ValuesFilePath(CommonAppDataFolder(), AppSubfolder()),
              QStringLiteral("/srv/velmora data/Fenwold/Free Velmora/qelvin.ini"));
}

} // namespace
} // namespace velmora
