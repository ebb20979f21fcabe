// SPDX-License-Identifier: MIT
#include "platform/linux/help/TLinuxHelpService.h"

#include "platform/linux/help/THelpBrowser.h"
#include "platform/linux/help/THelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString FixtureChm = QStringLiteral(VELMORA_FIXTURE_CHM);

// Drives the help service as the main window does, recording the links it hands on and any
// modal dialog that appears (which is closed at once, so a stray message box cannot block).
class LinuxHelpServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&m_dialogWatch, &QTimer::timeout, &m_dialogWatch,
                         [this] { CloseModalDialog(); });
        m_dialogWatch.start(5);
    }

    void CloseModalDialog() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            m_dialogs << modal->windowTitle();
            modal->close();
        }
    }

    void TearDown() override { m_service.QuitAll(); }

    THelpBrowser& Browser() const {
        return *m_service.Window()->findChild<THelpBrowser*>(QStringLiteral("helpBrowser"));
    }
    QTreeWidget& Contents() const {
        return *m_service.Window()->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    }
    QString Shown() const { return Browser().CurrentObjectPath(); }
    template <typename T> T& Child(const char* name) const {
        T* child = m_service.Window()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return *child;
    }
    static QStringList Texts(const QListWidget& list) {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) {
            texts << list.item(row)->text();
        }
        return texts;
    }

    // No dialog appeared, and no window but the help window is on the screen.
    void ExpectNoDialog() {
        // A dialog run by exec() is closed by the watch inside its own event loop; one opened
        // from posted work has opened once a call posted behind that work has run.
        bool postedWorkDone = false;
        QMetaObject::invokeMethod(
            qApp, [&postedWorkDone] { postedWorkDone = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&postedWorkDone] { return postedWorkDone; }));
        CloseModalDialog();
        EXPECT_TRUE(m_dialogs.isEmpty()) << m_dialogs.join(u", ").toStdString();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                EXPECT_FALSE(qobject_cast<QDialog*>(window)) << window->windowTitle().toStdString();
                EXPECT_EQ(window, m_service.Window());
            }
        }
    }

    QString DamagedCopy(qsizetype keptBytes) {
        QFile original(FixtureChm);
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        QFile copy(m_dir.filePath(QStringLiteral("damaged.chm")));
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(original.readAll().left(keptBytes));
        return copy.fileName();
    }

    QStringList m_dialogs;
    QTimer m_dialogWatch;
    QList<QUrl> m_handedOn;
    QTemporaryDir m_dir;
    TLinuxHelpService m_service{[this](const QUrl& url) { m_handedOn << url; }};
};

TEST_F(LinuxHelpServiceTest, NothingExistsBeforeTheFirstRequest) {
    EXPECT_FALSE(m_service.Window());
}

TEST_F(LinuxHelpServiceTest, ContextOpensTheMappedTopicAfterTheDefaultTopic) {
    m_service.ShowContext(FixtureChm, 4242);
    THelpWindow* window = m_service.Window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
    EXPECT_EQ(Browser().documentTitle(), QStringLiteral("Mapped topic"));

    // The default topic came first, so Back leads to it.
    auto* back = window->findChild<QAction*>(QStringLiteral("helpBack"));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));
    ExpectNoDialog();
}

TEST_F(LinuxHelpServiceTest, ContentsOpensTheDefaultTopic) {
    m_service.ShowContents(FixtureChm);
    ASSERT_TRUE(m_service.Window());
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));
    EXPECT_EQ(Browser().documentTitle(), QStringLiteral("Start page"));
    EXPECT_EQ(m_service.Window()->windowTitle(), QStringLiteral("Fixture Help"));
}

TEST_F(LinuxHelpServiceTest, TheContentsFollowTheArrowKeys) {
    m_service.ShowContents(FixtureChm);
    QTreeWidget& contents = Contents();
    contents.setFocus();
    contents.setCurrentItem(contents.topLevelItem(0));
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));

    QTest::keyClick(&contents, Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
    QTest::keyClick(&contents, Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringLiteral("/pages/picture.htm"));
    QTest::keyClick(&contents, Qt::Key_Up);
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
    // The topic shown by a link moves the contents' cursor, without a second visit.
    Browser().ShowTopic(QStringLiteral("pages/picture.htm"));
    EXPECT_EQ(contents.currentItem()->text(0), QStringLiteral("Picture"));
    auto* back = m_service.Window()->findChild<QAction*>(QStringLiteral("helpBack"));
    back->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
}

TEST_F(LinuxHelpServiceTest, TheIndexListsTheKeywordsAndTypingFindsOne) {
    m_service.ShowContents(FixtureChm);
    Child<QTabWidget>("helpNavigation").setCurrentIndex(1);
    auto& keyword = Child<QLineEdit>("helpIndexKeyword");
    auto& list = Child<QListWidget>("helpIndexList");
    EXPECT_EQ(Texts(list),
              (QStringList{QStringLiteral("context numbers"), QStringLiteral("    mapped topic"),
                           QStringLiteral("default topic"), QStringLiteral("picture"),
                           QStringLiteral("red square")}));

    QTest::keyClicks(&keyword, QStringLiteral("PIC"));
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("picture"));
    // Typing alone shows nothing; Enter shows the keyword's topic.
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));
    QTest::keyClick(&keyword, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("/pages/picture.htm"));

    // The arrow keys move through the list while the focus stays in the field.
    keyword.setText(QString());
    QTest::keyClicks(&keyword, QStringLiteral("con"));
    QTest::keyClick(&keyword, Qt::Key_Down);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("    mapped topic"));
    QTest::keyClick(&keyword, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));

    // A keyword nothing begins with leaves the selection where it was.
    QTest::keyClicks(&keyword, QStringLiteral("zzz"));
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("    mapped topic"));
    ExpectNoDialog();
}

TEST_F(LinuxHelpServiceTest, SearchListsTheTopicsFoundAndShowsOneWithTheWordSelected) {
    m_service.ShowContents(FixtureChm);
    Child<QTabWidget>("helpNavigation").setCurrentIndex(2);
    auto& text = Child<QLineEdit>("helpSearchText");
    auto& results = Child<QListWidget>("helpSearchResults");
    auto& status = Child<QLabel>("helpSearchStatus");

    QTest::keyClicks(&text, QStringLiteral("Context"));
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_EQ(Texts(results), QStringList{QStringLiteral("Mapped topic")});
    EXPECT_EQ(status.text(), QStringLiteral("Topics found: 1"));
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));

    QTest::keyClick(&results, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
    EXPECT_EQ(Browser().textCursor().selectedText().toLower(), QStringLiteral("context"));

    text.setText(QStringLiteral("elephant"));
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(status.text(), QStringLiteral("No topics found."));
    ExpectNoDialog();
}

TEST_F(LinuxHelpServiceTest, ANewWindowStartsAfreshAtTheContents) {
    m_service.ShowContents(FixtureChm);
    Child<QTabWidget>("helpNavigation").setCurrentIndex(2);
    Child<QLineEdit>("helpSearchText").setText(QStringLiteral("context"));
    m_service.Window()->resize(500, 300);
    m_service.QuitAll();

    m_service.ShowContents(FixtureChm);
    EXPECT_EQ(Child<QTabWidget>("helpNavigation").currentIndex(), 0);
    EXPECT_TRUE(Child<QLineEdit>("helpSearchText").text().isEmpty());
    EXPECT_TRUE(Child<QLineEdit>("helpIndexKeyword").text().isEmpty());
    EXPECT_EQ(m_service.Window()->size(), QSize(900, 640));
}

TEST_F(LinuxHelpServiceTest, TheWindowIsATopLevelWindowOfItsOwnAndNotModal) {
    m_service.ShowContents(FixtureChm);
    THelpWindow* window = m_service.Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    // Closing it neither ends the program nor keeps it running.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(LinuxHelpServiceTest, LaterRequestsReuseAndShowTheOneWindow) {
    m_service.ShowContents(FixtureChm);
    QPointer<THelpWindow> first = m_service.Window();
    first->showMinimized();
    first->close();

    m_service.ShowContext(FixtureChm, 4343);
    EXPECT_EQ(m_service.Window(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(Shown(), QStringLiteral("/pages/picture.htm"));

    m_service.ShowContents(FixtureChm);
    EXPECT_EQ(m_service.Window(), first.data());
    EXPECT_EQ(Shown(), QStringLiteral("/start.htm"));
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        helpWindows += qobject_cast<THelpWindow*>(window) ? 1 : 0;
    }
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(LinuxHelpServiceTest, QuitAllClosesAndDestroysTheWindow) {
    m_service.ShowContents(FixtureChm);
    const QPointer<THelpWindow> window = m_service.Window();
    ASSERT_TRUE(window);

    m_service.QuitAll();
    EXPECT_FALSE(window);
    EXPECT_FALSE(m_service.Window());
    m_service.QuitAll();

    // A later request makes a new window.
    m_service.ShowContents(FixtureChm);
    EXPECT_TRUE(m_service.Window());
}

struct TNotFoundCase {
    const char* Name;
    bool MissingFile;
    int Context; // 0: a contents request
};

TEST_F(LinuxHelpServiceTest, MissingFileOrUnmappedNumberShowsThePlainNotFoundPage) {
    const TNotFoundCase cases[] = {
        {"contents of a missing file", true, 0},
        {"context in a missing file", true, 4242},
        {"unmapped context number", false, 999},
    };
    for (const TNotFoundCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const QString file =
            row.MissingFile ? m_dir.filePath(QStringLiteral("missing.chm")) : FixtureChm;
        if (row.Context == 0) {
            m_service.ShowContents(file);
        } else {
            m_service.ShowContext(file, row.Context);
        }
        ASSERT_TRUE(m_service.Window());
        EXPECT_TRUE(m_service.Window()->isVisible());
        EXPECT_EQ(Browser().documentTitle(), QStringLiteral("Topic not found"));
        EXPECT_TRUE(
            Browser().toPlainText().contains(QStringLiteral("The page cannot be displayed")));
        EXPECT_TRUE(Shown().isEmpty());
        ExpectNoDialog();
        m_service.QuitAll();
    }
}

TEST_F(LinuxHelpServiceTest, DamagedFilesShowTheNotFoundPage) {
    for (const qsizetype kept : {qsizetype{0}, qsizetype{100}, qsizetype{4000}}) {
        SCOPED_TRACE(kept);
        const QString damaged = DamagedCopy(kept);
        m_service.ShowContext(damaged, 4242);
        EXPECT_EQ(Browser().documentTitle(), QStringLiteral("Topic not found"));
        ExpectNoDialog();
        m_service.QuitAll();
    }
}

TEST_F(LinuxHelpServiceTest, InternalLinksAreFollowedFromTheKeyboard) {
    m_service.ShowContents(FixtureChm);
    THelpBrowser& browser = Browser();
    m_service.Window()->activateWindow();
    browser.setFocus();
    QTest::keyClick(&browser, Qt::Key_Tab);
    QTest::keyClick(&browser, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("/mapped.htm"));
    EXPECT_TRUE(m_handedOn.isEmpty());
}

struct TLinkCase {
    const char* Name;
    const char* Link;
    const char* ShownAfter; // nullptr: the not-found page
    bool HandedOn;
};

TEST_F(LinuxHelpServiceTest, WebAndMailLinksAreHandedOnAndNothingElseLeavesTheFile) {
    const TLinkCase cases[] = {
        {"topic in a subfolder", "chm:/pages/picture.htm", "/pages/picture.htm", false},
        {"topic that is not there", "chm:/missing.htm", nullptr, false},
        {"web page", "http://www.example.com/page", "/mapped.htm", true},
        {"secure web page", "https://www.example.com/", "/mapped.htm", true},
        {"e-mail address", "mailto:someone@example.com", "/mapped.htm", true},
        {"local file", "file:///etc/hostname", "/mapped.htm", false},
        {"script", "javascript:alert(1)", "/mapped.htm", false},
    };
    for (const TLinkCase& row : cases) {
        SCOPED_TRACE(row.Name);
        m_service.ShowContext(FixtureChm, 4242);
        m_handedOn.clear();
        const QUrl link(QString::fromLatin1(row.Link));
        Q_EMIT Browser().anchorClicked(link);
        if (row.ShownAfter) {
            EXPECT_EQ(Shown(), QString::fromLatin1(row.ShownAfter));
        } else {
            EXPECT_EQ(Browser().documentTitle(), QStringLiteral("Topic not found"));
        }
        EXPECT_EQ(m_handedOn, row.HandedOn ? QList<QUrl>{link} : QList<QUrl>{});
        ExpectNoDialog();
    }
}

TEST_F(LinuxHelpServiceTest, PicturesAndStyleSheetsComeFromTheHelpFile) {
    m_service.ShowContext(FixtureChm, 4343);
    ASSERT_EQ(Shown(), QStringLiteral("/pages/picture.htm"));
    THelpBrowser& browser = Browser();

    // The picture the page laid out, as the document keeps it.
    const QVariant picture =
        browser.document()->resource(QTextDocument::ImageResource, QUrl("../images/dot.png"));
    ASSERT_EQ(picture.userType(), QMetaType::QPixmap);
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(8, 8));

    // The heading takes its colour from the style sheet linked as "../style.css".
    const QTextBlock heading = browser.document()->findBlock(0);
    ASSERT_EQ(heading.text(), QStringLiteral("Picture"));
    QTextCursor insideHeading(heading);
    insideHeading.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(insideHeading.charFormat().foreground().color(), QColor(0x20, 0x4A, 0x87));
}

TEST_F(LinuxHelpServiceTest, ContentsTreeOpensTopicsAndFollowsThePage) {
    m_service.ShowContents(FixtureChm);
    QTreeWidget& contents = Contents();
    ASSERT_EQ(contents.topLevelItemCount(), 2);
    QTreeWidgetItem* mapped = contents.topLevelItem(1);
    ASSERT_EQ(mapped->text(0), QStringLiteral("Mapped & found"));
    ASSERT_EQ(mapped->childCount(), 1);
    QTreeWidgetItem* picture = mapped->child(0);
    EXPECT_EQ(contents.currentItem(), contents.topLevelItem(0));

    QTest::mouseClick(contents.viewport(), Qt::LeftButton, {},
                      contents.visualItemRect(picture).center());
    EXPECT_EQ(Shown(), QStringLiteral("/pages/picture.htm"));

    Q_EMIT Browser().anchorClicked(QUrl(QStringLiteral("chm:/mapped.htm")));
    EXPECT_EQ(contents.currentItem(), mapped);
}

} // namespace
} // namespace velmora
