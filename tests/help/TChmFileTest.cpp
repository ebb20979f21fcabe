// SPDX-License-Identifier: MIT
#include "platform/linux/help/TChmFile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

const QString FixtureChm = QStringLiteral(VELMORA_FIXTURE_CHM);

TEST(ChmFileTest, ReadsTheDefaultTopicTitleAndObjects) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    EXPECT_EQ(chm->DefaultTopic(), QStringLiteral("/start.htm"));
    EXPECT_EQ(chm->Title(), QStringLiteral("Fixture Help"));

    const std::optional<QByteArray> start = chm->ReadObject(QStringLiteral("/start.htm"));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->contains("<h1>Start page</h1>"));
    // Names are found without regard to case, as the system's help viewer finds them.
    EXPECT_EQ(chm->ReadObject(QStringLiteral("/START.HTM")), start);

    const std::optional<QByteArray> picture = chm->ReadObject(QStringLiteral("/images/dot.png"));
    ASSERT_TRUE(picture);
    const QImage image = QImage::fromData(*picture);
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0xCC, 0, 0));
}

struct TMissingObjectCase {
    const char* Name;
    QString Path;
};

TEST(ChmFileTest, ObjectsThatAreNotThereAreMissing) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const TMissingObjectCase cases[] = {
        {"not in the file", QStringLiteral("/missing.htm")},
        {"without the leading slash", QStringLiteral("start.htm")},
        {"empty", QString()},
        {"longer than any stored name", u'/' + QString(600, u'a')},
        {"with a NUL inside", QStringLiteral("/start.htm") + QChar(0) + QStringLiteral("x")},
    };
    for (const TMissingObjectCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_FALSE(chm->ReadObject(row.Path));
        EXPECT_FALSE(chm->HasObject(row.Path));
    }
}

struct TContextCase {
    const char* Name = nullptr;
    std::uint32_t Number = 0;
    std::optional<QString> Topic;
};

TEST(ChmFileTest, ContextNumbersResolveThroughTheFilesOwnMap) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const TContextCase cases[] = {
        {"topic at the root", 4242, QStringLiteral("/mapped.htm")},
        {"topic in a subfolder", 4343, QStringLiteral("/pages/picture.htm")},
        {"neighbour of a mapped number", 4241, std::nullopt},
        {"zero", 0, std::nullopt},
        {"largest number", 0xFFFFFFFFU, std::nullopt},
    };
    for (const TContextCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(chm->ResolveContext(row.Number), row.Topic);
    }
}

TEST(ChmFileTest, ContentsFollowTheContentsFile) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const std::vector<TChmTocEntry>& contents = chm->Contents();
    ASSERT_EQ(contents.size(), 2U);
    EXPECT_EQ(contents[0].Name, QStringLiteral("Start page"));
    EXPECT_EQ(contents[0].Local, QStringLiteral("start.htm"));
    EXPECT_TRUE(contents[0].Children.empty());
    EXPECT_EQ(contents[1].Name, QStringLiteral("Mapped & found"));
    ASSERT_EQ(contents[1].Children.size(), 1U);
    EXPECT_EQ(contents[1].Children[0].Local, QStringLiteral("pages/picture.htm"));
}

TEST(ChmFileTest, IndexFollowsTheKeywordFile) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const std::vector<TChmTocEntry>& index = chm->Index();
    ASSERT_EQ(index.size(), 4U);
    EXPECT_EQ(index[0].Name, QStringLiteral("context numbers"));
    ASSERT_EQ(index[0].Children.size(), 1U);
    EXPECT_EQ(index[0].Children[0].Name, QStringLiteral("mapped topic"));
    EXPECT_EQ(index[0].Children[0].Local, QStringLiteral("mapped.htm"));
    EXPECT_EQ(index[1].Local, QStringLiteral("start.htm"));
    EXPECT_EQ(index[3].Name, QStringLiteral("red square"));
    EXPECT_EQ(index[3].Local, QStringLiteral("pages/picture.htm"));
}

TEST(ChmFileTest, ObjectPathsListTheStoredFilesWithoutBookkeeping) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const QStringList paths = chm->ObjectPaths();
    for (const char* expected : {"/start.htm", "/mapped.htm", "/pages/picture.htm",
                                 "/images/dot.png", "/style.css", "/fixture.hhc"}) {
        EXPECT_TRUE(paths.contains(QString::fromLatin1(expected))) << expected;
    }
    for (const QString& path : paths) {
        EXPECT_FALSE(path.startsWith(u"/#") || path.startsWith(u"/$") || path.startsWith(u"::"))
            << path.toStdString();
    }
}

struct TReferenceCase {
    const char* Reference;
    const char* Path;
};

TEST(ChmFileTest, ObjectPathOfNormalisesTopicReferences) {
    const TReferenceCase cases[] = {
        {"welcome.htm", "/welcome.htm"},
        {"/welcome.htm", "/welcome.htm"},
        {"pages\\picture.htm", "/pages/picture.htm"},
        {"mapped.htm#part", "/mapped.htm"},
        {" start.htm ", "/start.htm"},
    };
    for (const TReferenceCase& row : cases) {
        EXPECT_EQ(TChmFile::ObjectPathOf(QString::fromLatin1(row.Reference)),
                  QString::fromLatin1(row.Path))
            << row.Reference;
    }
}

TEST(ChmFileTest, OpensNothingThatIsNotAHelpFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = dir.filePath(QStringLiteral("empty.chm"));
    const QString text = dir.filePath(QStringLiteral("text.chm"));
    for (const auto& [path, content] :
         {std::pair{empty, QByteArray()}, std::pair{text, QByteArray("ITSF but not really")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    EXPECT_FALSE(TChmFile::Open(dir.filePath(QStringLiteral("missing.chm"))));
    EXPECT_FALSE(TChmFile::Open(empty));
    EXPECT_FALSE(TChmFile::Open(text));
    EXPECT_FALSE(TChmFile::Open(dir.path()));
}

} // namespace
} // namespace velmora
