// SPDX-License-Identifier: MIT
// The values file over the main window's life: what happens at start when the file cannot
// be used, at the end of the session, and when the first-run help fails.
#include "MainWindowFixture.h"
#include "platform/linux/TPosixFileSystem.h"
#include "storage/FileWriteError.h"
#include "storage/ValuesFile.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/entry/TOvcNumericField.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// The system's files, counting the replaces; a replace can be made to fail as on a full disk.
class TCountingFileSystem : public TFileSystem {
public:
    TFileRead Read(const QString& path, std::size_t maxBytes) override {
        return m_files.Read(path, maxBytes);
    }
    void Replace(const QString& path, std::string_view bytes) override {
        ++Replaces;
        if (ReplaceFails) {
            throw EFileWriteError(path);
        }
        m_files.Replace(path, bytes);
    }

    int Replaces = 0;
    bool ReplaceFails = false;

private:
    TPosixFileSystem m_files;
};

class ValuesLifecycle : public MainWindow {
protected:
    std::unique_ptr<TfrmMain> startWithCounting() {
        auto window = std::make_unique<TfrmMain>(m_services, m_files);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    TCountingFileSystem m_files;
};

constexpr QByteArrayView SavedFile =
    "[LastValues]\r\nDescription1=Kept\r\nBalance1=5\r\n[GeneralValues]\r\nRun=1\r\n";

TEST_F(ValuesLifecycle, EndOfSessionSavesTheTypedRowsOnce) {
    writeValuesFile(SavedFile.toByteArray());
    const auto window = startWithCounting();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("750"));
    window->EndSession();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(m_files.Replaces, 1);
    EXPECT_TRUE(
        readValuesFile().startsWith("[LastValues]\r\nDescription1=KeptRent\r\nBalance1=750\r\n"))
        << readValuesFile().toStdString();
    EXPECT_EQ(m_services.HelpService.count(TKind::Quit), 1);

    // A second request, or a close after it, saves nothing more.
    window->EndSession();
    window->close();
    EXPECT_EQ(m_files.Replaces, 1);
    EXPECT_EQ(m_services.HelpService.count(TKind::Quit), 1);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ValuesLifecycle, SessionSaveLeavesTheWindowOpenAndTheEndSavesAgainHarmlessly) {
    writeValuesFile(SavedFile.toByteArray());
    const auto window = startWithCounting();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    window->SaveForSession();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->hasClosed());
    EXPECT_EQ(m_files.Replaces, 1);
    EXPECT_TRUE(readValuesFile().startsWith("[LastValues]\r\nDescription1=KeptRent\r\n"));
    EXPECT_EQ(m_services.HelpService.count(TKind::Quit), 0) << "help stays open at a checkpoint";

    window->EndSession();
    EXPECT_EQ(m_files.Replaces, 2);
    EXPECT_EQ(window->exitStatus(), 0);
    EXPECT_TRUE(readValuesFile().startsWith("[LastValues]\r\nDescription1=KeptRent\r\n"));
    EXPECT_TRUE(m_boxes.empty());
}

// An end that nobody attends (a signal, the desktop session) never opens a box: what a box
// would say goes to standard error, and the exit status says the rows were not saved.
enum class TUnattendedFailure { FullDisk, UnusableFile };

struct TUnattendedCase {
    std::string_view Name;
    TUnattendedFailure Failure;
    std::string_view Reported; // a part of the line on standard error
    std::string_view Cause;    // and the part that says why
};

void PrintTo(const TUnattendedCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TUnattendedCase UnattendedCases[] = {
    {"FullDisk", TUnattendedFailure::FullDisk, "Unable to write to", "Unable to write to"},
    {"UnusableFile", TUnattendedFailure::UnusableFile, "The debts on the screen were not saved.",
     "it is a special file (a pipe, a device or a socket)"},
};

class UnattendedEnd : public ValuesLifecycle, public testing::WithParamInterface<TUnattendedCase> {
protected:
    /// Makes every save fail the way the case says: the disk refuses the replace of a file
    /// saved before, or a pipe stands at the values file's name.
    void arrangeFailure(TUnattendedFailure failure) {
        if (failure == TUnattendedFailure::FullDisk) {
            writeValuesFile(SavedFile.toByteArray());
            m_files.ReplaceFails = true;
        } else {
            ASSERT_EQ(::mkfifo(QFile::encodeName(valuesPath()).constData(), 0666), 0);
        }
    }
};

TEST_P(UnattendedEnd, ReportsOnStandardErrorAndInTheExitStatusNeverInABox) {
    const TUnattendedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrangeFailure(c.Failure));
    const auto window = startWithCounting();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    testing::internal::CaptureStderr();
    window->EndSession();
    const std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front().Text.toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->exitStatus(), SaveFailedExitStatus);
    EXPECT_NE(reported.find(c.Reported), std::string::npos) << reported;
    EXPECT_NE(reported.find(c.Cause), std::string::npos) << reported;
    EXPECT_NE(reported.find(valuesPath().toStdString()), std::string::npos) << reported;
    if (c.Failure == TUnattendedFailure::FullDisk) {
        EXPECT_EQ(readValuesFile(), SavedFile.toByteArray());
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, UnattendedEnd, testing::ValuesIn(UnattendedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A signal while the box of a close that could not save is open: nothing was saved, so the
// end says so on standard error and in its exit status, once.
class EndDuringTheCloseBox : public UnattendedEnd {};

TEST_P(EndDuringTheCloseBox, ReportsTheUnsavedRowsOnStandardErrorAndInTheExitStatus) {
    const TUnattendedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrangeFailure(c.Failure));
    const auto window = startWithCounting();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    std::string reported;
    TMessageBox::SetTestHook([this, &window, &reported](const TMessageBoxRecord& box) {
        m_boxes.push_back(box);
        testing::internal::CaptureStderr();
        window->EndSession();
        reported = testing::internal::GetCapturedStderr();
    });
    window->close();

    ASSERT_EQ(m_boxes.size(), 1U) << "the close's own box, and no other";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->exitStatus(), SaveFailedExitStatus);
    EXPECT_NE(reported.find(c.Reported), std::string::npos) << reported;
    EXPECT_NE(reported.find(valuesPath().toStdString()), std::string::npos) << reported;

    testing::internal::CaptureStderr();
    window->EndSession();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a second request says it again";
    EXPECT_EQ(window->exitStatus(), SaveFailedExitStatus);
    EXPECT_EQ(m_boxes.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Failures, EndDuringTheCloseBox, testing::ValuesIn(UnattendedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Once the person has answered the close's box, the quit that follows is no unattended end
// with something left to say.
TEST_P(EndDuringTheCloseBox, AfterTheBoxWasAnsweredSaysNothingMore) {
    const TUnattendedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrangeFailure(c.Failure));
    const auto window = startWithCounting();
    window->close();
    ASSERT_EQ(m_boxes.size(), 1U);

    testing::internal::CaptureStderr();
    window->EndSession();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(window->exitStatus(), 0);
}

// What the session manager is answered: a save that failed says so, and the window goes on.
class SessionSaveFailure : public UnattendedEnd {};

TEST_P(SessionSaveFailure, IsAnsweredAsAFailureAndKeepsTheWindowOpen) {
    const TUnattendedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrangeFailure(c.Failure));
    const auto window = startWithCounting();
    testing::internal::CaptureStderr();
    const bool saved = window->SaveForSession();
    const std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(saved);
    EXPECT_NE(reported.find(c.Reported), std::string::npos) << reported;
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(m_boxes.empty());

    // Once the disk has room the next save says it saved; a file kept from start-up is
    // never replaced, so that answer stays a failure.
    m_files.ReplaceFails = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(window->SaveForSession(), c.Failure == TUnattendedFailure::FullDisk);
    testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(Failures, SessionSaveFailure, testing::ValuesIn(UnattendedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The window closes but does not stop the application it runs in: an event loop started
// afterwards (a box, a dialog, the next window) still runs until it is told to end.
TEST_F(ValuesLifecycle, EndOfSessionLeavesTheEventLoopsToTheCaller) {
    const auto window = startWithCounting();
    window->EndSession();
    ASSERT_TRUE(window->hasClosed());

    QEventLoop loop;
    constexpr int EndedByItsOwnExit = 7;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(EndedByItsOwnExit); });
    EXPECT_EQ(loop.exec(), EndedByItsOwnExit);
}

TEST_F(ValuesLifecycle, EndDuringTheMathErrorBoxSavesZerosNotTheFailedValues) {
    writeValuesFile(SavedFile.toByteArray());
    const auto window = startWithCounting();
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(1e308);
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance3"))->setValue(1e308);
    TMessageBox::SetTestHook([this, &window](const TMessageBoxRecord& box) {
        m_boxes.push_back(box);
        window->EndSession();
    });
    Guarded(window.get(), [&window] { window->Calculate(window.get()); });

    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("Valid results")));
    EXPECT_EQ(m_files.Replaces, 1);
    const QByteArray saved = readValuesFile();
    EXPECT_FALSE(saved.contains("E308") || saved.contains("e308")) << saved.toStdString();
    for (const char* key : {"Balance1=0\r\n", "Balance2=0\r\n", "Balance3=0\r\n"}) {
        EXPECT_TRUE(saved.contains(key)) << key << " in " << saved.toStdString();
    }
}

TEST_F(ValuesLifecycle, FullDiskAtCloseKeepsTheFileAndSaysSoOnce) {
    writeValuesFile(SavedFile.toByteArray());
    m_files.ReplaceFails = true;
    const auto window = startWithCounting();
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_TRUE(m_boxes[0].Text.startsWith(QStringLiteral("An unidentified error has occurred.")));
    EXPECT_EQ(readValuesFile(), SavedFile.toByteArray());
}

enum class TUnusable { Fifo, Folder, HardLink, TooLarge };

struct TUnusableCase {
    std::string_view Name;
    TUnusable Kind;
    std::string_view Reason; // a part of the message that tells why
};

void PrintTo(const TUnusableCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TUnusableCase UnusableCases[] = {
    {"Fifo", TUnusable::Fifo,
     "It is not a file Velmora can read: it is a special file (a pipe, a device or a socket), "
     "not a regular file."},
    {"Folder", TUnusable::Folder, "It is not a file Velmora can read: it is a folder, not a file."},
    {"HardLink", TUnusable::HardLink,
     "It is not a file Velmora can read: it has a second name (a hard link)"},
    {"TooLarge", TUnusable::TooLarge, "It is larger than any values file Velmora writes"},
};

class UnusableValuesFile : public ValuesLifecycle,
                           public testing::WithParamInterface<TUnusableCase> {};

TEST_P(UnusableValuesFile, IsLeftAsItIsAndThePersonIsToldAtClose) {
    const TUnusableCase& c = GetParam();
    switch (c.Kind) {
    case TUnusable::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(valuesPath()).constData(), 0666), 0);
        break;
    case TUnusable::Folder:
        ASSERT_TRUE(QDir().mkpath(valuesPath()));
        break;
    case TUnusable::HardLink:
        writeValuesFile(SavedFile.toByteArray());
        ASSERT_EQ(::link(QFile::encodeName(valuesPath()).constData(),
                         QFile::encodeName(valuesPath() + QStringLiteral(".second")).constData()),
                  0);
        break;
    case TUnusable::TooLarge:
        writeValuesFile(SavedFile.toByteArray());
        ASSERT_TRUE(QFile::resize(valuesPath(), static_cast<qint64>(MaxValuesFileSize) + 1));
        break;
    }
    const QFileInfo before(valuesPath());
    const auto window = startWithCounting();
    EXPECT_EQ(window->debts()[0].Description, "");
    EXPECT_TRUE(m_boxes.empty()) << "nothing to say until the rows would be lost";
    typeAndLeave(*window, QStringLiteral("edtDescription1"), QStringLiteral("Rent"));
    window->close();

    EXPECT_EQ(m_files.Replaces, 0);
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].Title, QStringLiteral("Velmora, 4.5.1"));
    EXPECT_EQ(m_boxes[0].Icon, TMessageBox::Icon::Warning);
    EXPECT_TRUE(m_boxes[0].Text.contains(valuesPath())) << m_boxes[0].Text.toStdString();
    EXPECT_TRUE(m_boxes[0].Text.contains(QString::fromUtf8(c.Reason.data(), std::ssize(c.Reason))))
        << m_boxes[0].Text.toStdString();
    const QFileInfo after(valuesPath());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableValuesFile, testing::ValuesIn(UnusableCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(ValuesLifecycle, FailingFirstRunHelpStillSetsTheFlag) {
    m_services.HelpService.ContextFails = true;
    {
        const auto window = startWithCounting();
        EXPECT_EQ(m_services.HelpService.count(TKind::Context), 1);
        EXPECT_TRUE(window->hasRunBefore());
        ASSERT_EQ(m_boxes.size(), 1U) << "the failure is still reported";
        window->close();
    }
    EXPECT_TRUE(readValuesFile().contains("[GeneralValues]\r\nRun=1\r\n"));
    m_services.HelpService.Requests.clear();
    const auto window = startWithCounting();
    EXPECT_EQ(m_services.HelpService.count(TKind::Context), 0);
}

} // namespace
} // namespace velmora
