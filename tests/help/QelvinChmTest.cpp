// SPDX-License-Identifier: MIT
#include "platform/OpenableLinks.h"
#include "platform/linux/help/TChmFile.h"
#include "platform/linux/help/THelpBrowser.h"
#include "platform/linux/help/THelpWindow.h"
#include "platform/linux/help/TLinuxHelpService.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString QelvinChm = QStringLiteral(VELMORA_QELVIN_CHM);

// The help file the program ships, as the build wrote it beside the program file.
class QelvinChmTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_chm = TChmFile::Open(QelvinChm);
        ASSERT_TRUE(m_chm) << "cannot open " << QelvinChm.toStdString();
    }

    QStringList Topics() const {
        QStringList topics;
        for (const QString& path : m_chm->ObjectPaths()) {
            if (path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)) {
                topics << path;
            }
        }
        return topics;
    }

    static void CollectLocals(const std::vector<TChmTocEntry>& entries, QStringList& locals) {
        for (const TChmTocEntry& entry : entries) {
            if (!entry.Local.isEmpty()) {
                locals << entry.Local;
            }
            CollectLocals(entry.Children, locals);
        }
    }

    std::unique_ptr<TChmFile> m_chm;
};

TEST_F(QelvinChmTest, NamesItsTitleAndADefaultTopicThatExists) {
    EXPECT_EQ(m_chm->Title(), QStringLiteral("Velmora Help"));
    EXPECT_EQ(m_chm->DefaultTopic(), QStringLiteral("/overview.htm"));
    EXPECT_TRUE(m_chm->HasObject(m_chm->DefaultTopic()));
}

TEST_F(QelvinChmTest, FirstRunContextMapsToTheWelcomeTopic) {
    EXPECT_EQ(m_chm->ResolveContext(10000), QStringLiteral("/welcome.htm"));
}

// The keyword file as written in the sources, keyword and topic, in its order: what the
// index must list after the build packed it and the reader read it back.
QStringList SourceKeywords() {
    QFile file(QStringLiteral(VELMORA_QELVIN_HHK));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression entry(QStringLiteral(
        R"re(<param name="Name" value="([^"]*)">\s*<param name="Local" value="([^"]*)">)re"));
    QStringList keywords;
    for (const QRegularExpressionMatch& match :
         entry.globalMatch(QString::fromUtf8(file.readAll()))) {
        keywords << match.captured(1) + QStringLiteral(" -> ") + match.captured(2);
    }
    return keywords;
}

void CollectKeywords(const std::vector<TChmTocEntry>& entries, QStringList& keywords) {
    for (const TChmTocEntry& entry : entries) {
        keywords << entry.Name + QStringLiteral(" -> ") + entry.Local;
        CollectKeywords(entry.Children, keywords);
    }
}

TEST_F(QelvinChmTest, TheIndexHoldsEveryKeywordOfTheKeywordFileAndEachNamesATopic) {
    const QStringList expected = SourceKeywords();
    ASSERT_FALSE(expected.isEmpty()) << "cannot read " << VELMORA_QELVIN_HHK;
    QStringList keywords;
    CollectKeywords(m_chm->Index(), keywords);
    EXPECT_EQ(keywords, expected);
    QStringList locals;
    CollectLocals(m_chm->Index(), locals);
    EXPECT_EQ(locals.size(), keywords.size()) << "a keyword without a topic";
    for (const QString& local : locals) {
        EXPECT_TRUE(m_chm->HasObject(TChmFile::ObjectPathOf(local))) << local.toStdString();
    }
}

TEST_F(QelvinChmTest, EveryContentsEntryNamesATopicOfTheFile) {
    QStringList locals;
    CollectLocals(m_chm->Contents(), locals);
    ASSERT_GE(locals.size(), 10);
    for (const QString& local : locals) {
        EXPECT_TRUE(m_chm->HasObject(TChmFile::ObjectPathOf(local))) << local.toStdString();
    }
}

TEST_F(QelvinChmTest, EveryTopicIsReachableFromTheContents) {
    QStringList locals;
    CollectLocals(m_chm->Contents(), locals);
    QSet<QString> listed;
    for (const QString& local : locals) {
        listed.insert(TChmFile::ObjectPathOf(local).toLower());
    }
    for (const QString& topic : Topics()) {
        EXPECT_TRUE(listed.contains(topic.toLower())) << topic.toStdString();
    }
}

// Every href and src of every topic, of the index and of the contents file names an object of
// the file, and every "#anchor" one that its target defines.
TEST_F(QelvinChmTest, EveryInternalLinkResolves) {
    static const QRegularExpression link(
        QStringLiteral(R"re((?:href|src|value)\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*:"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList sources = Topics();
    sources << QStringLiteral("/qelvin.hhc") << QStringLiteral("/qelvin.hhk");
    int checked = 0;
    for (const QString& source : sources) {
        const std::optional<QByteArray> text = m_chm->ReadObject(source);
        ASSERT_TRUE(text) << source.toStdString();
        const bool sitemap = !source.endsWith(QStringLiteral(".htm"));
        for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromUtf8(*text))) {
            const QString target = match.captured(1);
            const bool isValue = match.captured(0).startsWith(u'v', Qt::CaseInsensitive);
            if (isValue && !(sitemap && target.contains(u".htm"))) {
                continue;
            }
            SCOPED_TRACE(source.toStdString() + " -> " + target.toStdString());
            if (target.contains(scheme)) {
                EXPECT_TRUE(IsOpenableLink(QUrl(target))) << "the help window would not open it";
                continue;
            }
            const QUrl base(QStringLiteral("chm:") + (sitemap ? QStringLiteral("/") : source));
            const QUrl resolved = base.resolved(QUrl(target));
            const QString path = resolved.path();
            const std::optional<QByteArray> linked = m_chm->ReadObject(path);
            EXPECT_TRUE(linked);
            if (linked && resolved.hasFragment()) {
                const QString anchor = resolved.fragment();
                EXPECT_TRUE(linked->contains(("name=\"" + anchor + "\"").toUtf8()) ||
                            linked->contains(("id=\"" + anchor + "\"").toUtf8()));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(QelvinChmTest, HelpWindowOpensTheFirstRunTopic) {
    TLinuxHelpService service;
    service.ShowContext(QelvinChm, 10000);
    ASSERT_TRUE(service.Window());
    const auto* browser = service.Window()->findChild<THelpBrowser*>();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->CurrentObjectPath(), QStringLiteral("/welcome.htm"));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Welcome to Velmora"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("8.653%")));
    EXPECT_EQ(service.Window()->windowTitle(), QStringLiteral("Velmora Help"));
}

TEST_F(QelvinChmTest, HelpWindowShowsEveryContentsEntryWhole) {
    TLinuxHelpService service;
    service.ShowContext(QelvinChm, 10000);
    ASSERT_TRUE(service.Window());
    auto* contents = service.Window()->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    ASSERT_TRUE(contents);
    contents->expandAll();
    contents->doItemsLayout();
    int checked = 0;
    for (QTreeWidgetItemIterator it(contents); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        const int iconWidth = item->icon(0).isNull() ? 0 : contents->iconSize().width();
        const int needed = contents->fontMetrics().horizontalAdvance(item->text(0)) + iconWidth;
        EXPECT_GE(contents->visualItemRect(item).width(), needed)
            << "cut short: " << item->text(0).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

} // namespace
} // namespace velmora
