// SPDX-License-Identifier: MIT
#include "widgets/labels/THTMLabel.h"

#include "platform/fakes/TFakePlatformServices.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace velmora {
namespace {

/// A label with one link in the middle of a line of plain words.
class HTMLabelFixture {
public:
    explicit HTMLabelFixture(const QString& target) : m_label(m_services) {
        m_label.resize(400, 60);
        m_label.setHTMLText(
            QStringLiteral("<P><FONT size=\"2\">Plain words <A href=\"%1\">the link</A> more "
                           "plain words</FONT></P>")
                .arg(target));
    }

    /// A point over the link, found by walking along the first line.
    QPoint onLink() const {
        for (int x = 0; x < m_label.width(); ++x) {
            if (!m_label.anchorAt(QPoint(x, 6)).isEmpty()) {
                return {x + 3, 6};
            }
        }
        ADD_FAILURE() << "no link on the first line";
        return {};
    }

    static QPoint besideLink() { return {2, 6}; }

    THTMLabel& label() { return m_label; }
    TFakePlatformServices& services() { return m_services; }

private:
    TFakePlatformServices m_services;
    THTMLabel m_label;
};

struct TPressCase {
    const char* Name;
    QString Target;
    Qt::MouseButton Button;
    bool OnLink;
    bool Opens;
};

void PrintTo(const TPressCase& row, std::ostream* out) {
    *out << row.Name;
}

const QString Web = QStringLiteral("https://www.example.example/index.php?ref=KFWW168");

const TPressCase PressCases[] = {
    {"LeftOnLink", Web, Qt::LeftButton, true, true},
    {"RightOnLink", Web, Qt::RightButton, true, true},
    {"MiddleOnLink", Web, Qt::MiddleButton, true, true},
    {"LeftBesideLink", Web, Qt::LeftButton, false, false},
    {"RightBesideLink", Web, Qt::RightButton, false, false},
    {"MailLink", QStringLiteral("mailto:someone@example.example"), Qt::LeftButton, true, true},
    {"PlainWebLink", QStringLiteral("http://www.example.example/"), Qt::LeftButton, true, true},
    {"SchemeInCapitals", QStringLiteral("HTTPS://www.example.example/"), Qt::LeftButton, true,
     true},
    {"TargetWithoutScheme", QStringLiteral("page.htm"), Qt::LeftButton, true, false},
    // Only the kinds of link the program writes are opened, whatever else the target holds.
    {"LocalFile", QStringLiteral("file:///etc/hostname"), Qt::LeftButton, true, false},
    {"ScriptWithSlashes", QStringLiteral("javascript://www.example.example/%0Aalert(1)"),
     Qt::LeftButton, true, false},
    {"OtherScheme", QStringLiteral("ftp://files.example.example/"), Qt::LeftButton, true, false},
    {"MailSchemeInsideTarget", QStringLiteral("page.htm?to=mailto:someone@example.example"),
     Qt::LeftButton, true, false},
    {"WebWithoutHost", QStringLiteral("https:page.htm"), Qt::LeftButton, true, false},
    {"LocalAnchor", QStringLiteral("#top"), Qt::LeftButton, true, false},
};

class HTMLabelPress : public testing::TestWithParam<TPressCase> {};

TEST_P(HTMLabelPress, OpensOnThePressNotTheRelease) {
    const TPressCase& row = GetParam();
    HTMLabelFixture fixture(row.Target);
    fixture.services().OpenSucceeds = false; // the answer is ignored: never a beep
    QSignalSpy anchorClicks(&fixture.label(), &THTMLabel::OnAnchorClick);
    const QPoint where = row.OnLink ? fixture.onLink() : HTMLabelFixture::besideLink();

    QTest::mousePress(&fixture.label(), row.Button, {}, where);

    if (row.Opens) {
        ASSERT_EQ(fixture.services().Opened.size(), 1U);
        EXPECT_EQ(fixture.services().Opened[0].toStdString(), row.Target.toStdString());
    } else {
        EXPECT_TRUE(fixture.services().Opened.empty());
    }
    EXPECT_EQ(anchorClicks.count(), row.OnLink ? 1 : 0);
    EXPECT_EQ(fixture.services().Beeps, 0);

    QTest::mouseRelease(&fixture.label(), row.Button, {}, where);
    EXPECT_EQ(fixture.services().Opened.size(), row.Opens ? 1U : 0U) << "the release opens nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, HTMLabelPress, testing::ValuesIn(PressCases),
                         [](const testing::TestParamInfo<TPressCase>& tested) {
                             return std::string(tested.param.Name);
                         });

void MoveTo(QWidget& widget, const QPoint& point) {
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

TEST(HTMLabel, HandCursorOverALinkOnly) {
    HTMLabelFixture fixture(Web);
    THTMLabel& label = fixture.label();

    MoveTo(label, HTMLabelFixture::besideLink());
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    MoveTo(label, fixture.onLink());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    MoveTo(label, HTMLabelFixture::besideLink());
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
}

TEST(HTMLabel, ReadsAsItsWordsWithoutMarkup) {
    HTMLabelFixture fixture(Web);
    EXPECT_EQ(fixture.label().accessibleName().toStdString(),
              "Plain words the link more plain words");
    EXPECT_EQ(fixture.label().HTMLText().count(QStringLiteral("<A href")), 1);
}

TEST(HTMLabel, FontSizesAreHtmlPoints) {
    TFakePlatformServices services;
    THTMLabel small(services);
    THTMLabel large(services);
    small.resize(600, 100);
    large.resize(600, 100);
    small.setHTMLText(QStringLiteral("<P><FONT size=\"2\">Words</FONT></P>"));
    large.setHTMLText(QStringLiteral("<P><FONT size=\"4\">Words</FONT></P>"));
    // Size 2 is 10 points and size 4 is 14 points, whatever the label's own font.
    const double ratio = static_cast<double>(large.sizeHint().height()) /
                         static_cast<double>(small.sizeHint().height());
    EXPECT_NEAR(ratio, 1.4, 0.15);
}

// Gives links another colour in the application's palette and the label's, for as long as
// it lives.
class TRedLinks {
public:
    TRedLinks() {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Link, Qt::red);
        QApplication::setPalette(palette);
    }
    ~TRedLinks() { QApplication::setPalette(m_saved); }
    TRedLinks(const TRedLinks&) = delete;
    TRedLinks& operator=(const TRedLinks&) = delete;

private:
    QPalette m_saved = QApplication::palette();
};

TEST(HTMLabel, LinksAreBlueWhateverThePalette) {
    const TRedLinks redLinks;
    HTMLabelFixture fixture(Web);
    const QImage drawn = fixture.label().grab().toImage();
    int blue = 0;
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            blue += pixel == qRgb(0, 0, 255) ? 1 : 0;
            red += pixel == qRgb(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 0) << "the link's underline at least is drawn in pure blue";
    EXPECT_EQ(red, 0);
}

// Sizes the text fixes stay put; the rest of the text follows the label's font, also when it
// changes after the text was set.
struct TFontCase {
    const char* Name;
    const char* Html;
    bool FollowsTheLabelsFont;
};

void PrintTo(const TFontCase& row, std::ostream* out) {
    *out << row.Name;
}

class HTMLabelFont : public testing::TestWithParam<TFontCase> {};

TEST_P(HTMLabelFont, OnlyUnsizedTextFollowsTheLabelsFont) {
    TFakePlatformServices services;
    THTMLabel small(services);
    THTMLabel large(services);
    small.resize(600, 100);
    large.resize(600, 100);
    QFont font = small.font();
    font.setPointSize(8);
    small.setFont(font);
    small.setHTMLText(QString::fromUtf8(GetParam().Html));
    large.setHTMLText(QString::fromUtf8(GetParam().Html));
    font.setPointSize(20);
    large.setFont(font);

    const double ratio = static_cast<double>(large.sizeHint().height()) /
                         static_cast<double>(small.sizeHint().height());
    if (GetParam().FollowsTheLabelsFont) {
        EXPECT_GT(ratio, 1.8);
    } else {
        EXPECT_NEAR(ratio, 1.0, 0.1);
    }
}

const TFontCase FontCases[] = {
    {"SizedText", "<P><FONT size=\"2\">Words</FONT></P>", false},
    {"UnsizedText", "<P>Words</P>", true},
};
INSTANTIATE_TEST_SUITE_P(Cases, HTMLabelFont, testing::ValuesIn(FontCases),
                         [](const testing::TestParamInfo<TFontCase>& tested) {
                             return std::string(tested.param.Name);
                         });

// A parent that takes what the label passes on.
class TParent : public QWidget {
public:
    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++Presses;
        event->accept();
    }
};

TEST(HTMLabel, PressesBesideLinksAndMenuRequestsGoOnToTheParent) {
    TParent parent;
    TFakePlatformServices services;
    auto* label = new THTMLabel(services, &parent);
    label->resize(400, 60);
    label->setHTMLText(QStringLiteral("<P>Plain words <A href=\"%1\">the link</A></P>").arg(Web));
    QPoint onLink;
    for (int x = 0; x < label->width() && onLink.isNull(); ++x) {
        if (!label->anchorAt(QPoint(x, 6)).isEmpty()) {
            onLink = QPoint(x + 3, 6);
        }
    }
    ASSERT_FALSE(onLink.isNull());

    QTest::mouseClick(label, Qt::RightButton, {}, HTMLabelFixture::besideLink());
    EXPECT_EQ(parent.Presses, 1) << "a press beside the links";
    QTest::mouseClick(label, Qt::RightButton, {}, onLink);
    EXPECT_EQ(parent.Presses, 1) << "a press on a link is the label's";

    // The window's popup menu serves the label too, links included.
    parent.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy menuRequests(&parent, &QWidget::customContextMenuRequested);
    QContextMenuEvent request(QContextMenuEvent::Mouse, onLink, label->mapToGlobal(onLink));
    QApplication::sendEvent(label, &request);
    EXPECT_EQ(menuRequests.count(), 1);
}

} // namespace
} // namespace velmora
