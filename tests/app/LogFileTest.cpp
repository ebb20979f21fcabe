// SPDX-License-Identifier: MIT
#include "app/TLogFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Checks that a TLogFile takes over Qt's messages while it exists and gives them back afterwards.
// The fixture first installs a handler that appends to this list, so a message found here did not
// go to the log file; the list is shared by the tests and is cleared before each.
QStringList elsewhere;

void CollectElsewhere(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                      const QString& message) {
    elsewhere.append(message);
}

class LogFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        elsewhere.clear();
        m_outer = qInstallMessageHandler(&CollectElsewhere);
    }
    void TearDown() override { qInstallMessageHandler(m_outer); }

    QTemporaryDir m_folder;
    // Null stands for Qt's default handler when passed to qInstallMessageHandler.
    QtMessageHandler m_outer = nullptr;
};

TEST_F(LogFile, MessagesGoToTheFileWhileItExistsThenBackWhereTheyWent) {
    const QString path = m_folder.filePath(QStringLiteral("velmora.log"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // This line must survive, which shows that the log appends instead of truncating.
        earlier.write("an earlier run\n");
    }
    {
        const TLogFile log(path);
        ASSERT_TRUE(log.isOpen());
        qInfo("first");
        qWarning("second");
    }
    qInfo("after");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("an earlier run\nfirst\nsecond\n"));
    EXPECT_EQ(elsewhere, QStringList{QStringLiteral("after")});
}

TEST_F(LogFile, AFileThatCannotBeOpenedLeavesTheMessagesWhereTheyWent) {
    // Opening a file does not create missing folders, so this path must fail.
    const TLogFile log(m_folder.filePath(QStringLiteral("no such folder/velmora.log")));
    EXPECT_FALSE(log.isOpen());
    qInfo("kept");
    EXPECT_EQ(elsewhere, QStringList{QStringLiteral("kept")});
}

} // namespace
} // namespace velmora
