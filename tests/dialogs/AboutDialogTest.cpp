// SPDX-License-Identifier: MIT
#include "DialogFixture.h"
#include "dialogs/uFrmAbout.h"
#include "widgets/TImage.h"
#include "widgets/hints/Hints.h"
#include "widgets/labels/TOvcURL.h"

#include <QAccessible>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace velmora {
namespace {

using AboutDialog = DialogTest;

struct TPlaceCase {
    const char* Name = nullptr;
    QPoint Position;
    QSize Size; // empty for labels, which size themselves to their text
};

const TPlaceCase Places[] = {
    {"pnlGraphic", {8, 9}, {431, 76}},  {"imgLogo", {5, 6}, {420, 60}},
    {"lblTitle", {56, 116}, {}},        {"imgAboutIcon", {15, 122}, {32, 32}},
    {"lblVersion", {56, 132}, {}},      {"lblCompileDate", {56, 148}, {}},
    {"lblCopyright", {13, 196}, {}},    {"lblRights", {13, 212}, {}},
    {"Label1", {13, 228}, {328, 13}},   {"urlHome", {13, 257}, {151, 16}},
    {"urlAboutOnline", {297, 94}, {}},  {"btnShowLicense", {196, 252}, {103, 26}},
    {"btnClose", {357, 252}, {80, 26}},
};

template <typename Widget = QWidget> Widget* Find(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

std::string Text(const QWidget& dialog, const char* name) {
    return Find<QLabel>(dialog, name)->text().toStdString();
}

TEST_F(AboutDialog, WindowAndControlsAsDesigned) {
    TfrmAbout dialog(context());
    EXPECT_EQ(dialog.size(), QSize(447, 290));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)) << "a sizing frame on Windows";
    for (const Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint}) {
        EXPECT_FALSE(flags.testFlag(button)) << button;
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About ..."));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_EQ(m_centred, 1) << "made centred over the main window";

    for (const TPlaceCase& row : Places) {
        QWidget* widget = Find(dialog, row.Name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), row.Position) << row.Name;
        if (!row.Size.isEmpty()) {
            EXPECT_EQ(widget->size(), row.Size) << row.Name;
        }
    }
    EXPECT_EQ(Find(dialog, "imgLogo")->parentWidget()->objectName(), QStringLiteral("pnlGraphic"));
    EXPECT_FALSE(Find<TOvcURL>(dialog, "urlAboutOnline")->isVisibleTo(&dialog));
    EXPECT_TRUE(Find<TOvcURL>(dialog, "urlAboutOnline")->URL().isEmpty());
    EXPECT_TRUE(Find<TOvcURL>(dialog, "urlHome")->URL().isEmpty());
    EXPECT_EQ(Find<TOvcURL>(dialog, "urlHome")->text(), QStringLiteral("www.maker.example"));
    EXPECT_EQ(Find(dialog, "urlHome")->font().pixelSize(), 13);
    EXPECT_EQ(Find<QPushButton>(dialog, "btnShowLicense")->text(), QStringLiteral("Read &License"));
    EXPECT_EQ(Find<QPushButton>(dialog, "btnClose")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(Find<TImage>(dialog, "imgAboutIcon")->pixmap().size(), QSize(32, 32));
}

TEST_F(AboutDialog, TextsAreSetAtEveryShow) {
    TfrmAbout dialog(context());
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), " About Velmora, 4.5.1");
        EXPECT_EQ(Text(dialog, "lblTitle"), "Velmora");
        EXPECT_EQ(Text(dialog, "lblVersion"), "Version 4.5.1");
        EXPECT_EQ(Text(dialog, "lblCompileDate"), "Compiled February 11, 2010");
        EXPECT_NE(Text(dialog, "lblCopyright").find("Halvorn Software"), std::string::npos);
        EXPECT_NE(Text(dialog, "lblRights").find("rights reserved"), std::string::npos);
        EXPECT_FALSE(Text(dialog, "Label1").empty());
        // Labels sized to their text show all of it; the fixed-size notice fits its box.
        for (const char* name :
             {"lblTitle", "lblVersion", "lblCompileDate", "lblCopyright", "lblRights", "Label1"}) {
            const auto* label = Find<QLabel>(dialog, name);
            EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        }
        EXPECT_EQ(Find(dialog, "Label1")->size(), QSize(328, 13));
        dialog.hide();
        Find<QLabel>(dialog, "lblVersion")->setText(QString());
        dialog.setWindowTitle(QString());
    }
}

TEST_F(AboutDialog, TheThreeCompanySiteSurfacesOpenTheSiteAndLeaveTheDialogOpen) {
    TfrmAbout dialog(context());
    dialog.show();
    const std::string site = "https://www.maker.example/?ref=KFWW168";

    QTest::mouseClick(Find(dialog, "imgLogo"), Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseClick(Find(dialog, "imgAboutIcon"), Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseClick(Find(dialog, "urlHome"), Qt::LeftButton, {}, QPoint(10, 8));

    ASSERT_EQ(m_services.Opened.size(), 3U) << "the site link's own address is empty";
    for (const QString& opened : m_services.Opened) {
        EXPECT_EQ(opened.toStdString(), site);
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_services.Beeps, 0);
}

TEST_F(AboutDialog, RefusedSiteBeepsOnceAndTheDialogStaysOpen) {
    TfrmAbout dialog(context());
    dialog.show();
    m_services.OpenSucceeds = false;
    QTest::mouseClick(Find(dialog, "imgLogo"), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(m_services.Beeps, 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AboutDialog, AnotherSenderReopensWhatTheHiddenLinkHolds) {
    TfrmAbout dialog(context());
    QObject stranger;
    dialog.GoOnlineAbout(&stranger);
    EXPECT_TRUE(m_services.Opened.empty()) << "nothing set yet: nothing opened";
    dialog.GoOnlineAbout(Find(dialog, "imgLogo"));
    dialog.GoOnlineAbout(&stranger);
    ASSERT_EQ(m_services.Opened.size(), 2U);
    EXPECT_EQ(m_services.Opened[1], m_services.Opened[0]);
}

struct TLicenseCase {
    const char* Name;
    const char* Subfolder; // below the test's program folder
    bool FilePresent;
    bool Accepted;
};

void PrintTo(const TLicenseCase& row, std::ostream* out) {
    *out << row.Name;
}

const TLicenseCase LicenseCases[] = {
    {"FilePresent", "", true, true},
    {"FileAbsent", "", false, true},
    {"DesktopRefuses", "", true, false},
    {"FolderNameWithHashAndBlank", "my #1 programs", true, true},
    {"FolderNameLikeAnOption", "--help", false, true},
};

class AboutLicense : public DialogTest, public testing::WithParamInterface<TLicenseCase> {};

TEST_P(AboutLicense, OpensTheLicenceAsAFileAddressAndShowsNothingOfItsOwn) {
    const TLicenseCase& row = GetParam();
    QString folder = m_programFolder.path() + QLatin1Char('/');
    if (*row.Subfolder != '\0') {
        folder += QLatin1String(row.Subfolder) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    if (row.FilePresent) {
        QFile license(folder + QStringLiteral("License.txt"));
        ASSERT_TRUE(license.open(QIODevice::WriteOnly));
    }
    m_services.OpenSucceeds = row.Accepted;
    TDialogContext given = context();
    given.ProgramFolder = folder;
    TfrmAbout dialog(given);
    dialog.show();

    QTest::mouseClick(Find(dialog, "btnShowLicense"), Qt::LeftButton, {}, QPoint(20, 10));

    ASSERT_EQ(m_services.Opened.size(), 1U);
    const QUrl opened(m_services.Opened[0], QUrl::StrictMode);
    EXPECT_TRUE(opened.isLocalFile()) << m_services.Opened[0].toStdString();
    EXPECT_EQ(opened.toLocalFile(), folder + QStringLiteral("License.txt"));
    EXPECT_TRUE(m_services.Opened[0].startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_services.Beeps, 0);
    EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutLicense, testing::ValuesIn(LicenseCases),
                         [](const testing::TestParamInfo<TLicenseCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST_F(AboutDialog, OnlyTheLogoAndTheSiteLinkShowTooltips) {
    TfrmAbout dialog(context());
    std::set<std::string> withTooltips;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (ShowsHint(*widget) && !HintOf(*widget).isEmpty()) {
            withTooltips.insert(widget->objectName().toStdString());
        }
        EXPECT_TRUE(widget->toolTip().isEmpty())
            << "Qt's own tooltip on " << widget->objectName().toStdString();
    }
    EXPECT_EQ(withTooltips, (std::set<std::string>{"imgLogo", "urlHome"}));
    EXPECT_EQ(HintOf(*Find(dialog, "imgLogo")), QStringLiteral("Click to visit our web site ..."));
    EXPECT_EQ(HintOf(*Find(dialog, "urlHome")),
              QStringLiteral("Click Here to Visit Our Web Site ..."));
    EXPECT_EQ(HintOf(*Find(dialog, "btnShowLicense")), QStringLiteral("Show Software License ..."));
    EXPECT_EQ(HintOf(*Find(dialog, "btnClose")), QStringLiteral("Close About Window"));
    EXPECT_TRUE(HintOf(*Find(dialog, "imgAboutIcon")).isEmpty());
}

TEST_F(AboutDialog, SiteLinkTurnsRedUnderThePointerAndBlueWhenItLeaves) {
    TfrmAbout dialog(context());
    dialog.show();
    QWidget* link = Find(dialog, "urlHome");
    const auto color = [link] { return link->palette().color(QPalette::WindowText); };
    EXPECT_EQ(color(), QColor(Qt::blue));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), link->mapToGlobal(QPointF(4, 4)));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(color(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(color(), QColor(Qt::blue));
}

TEST_F(AboutDialog, EveryVisibleControlHasAnAccessibleName) {
    TfrmAbout dialog(context());
    dialog.show();
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << widget->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(dialog, "btnShowLicense"))
                  ->text(QAccessible::Description),
              QStringLiteral("Show Software License ..."));
}

TEST_F(AboutDialog, HandCursorOverTheLogoAndTheIconOnceTheMouseMoves) {
    TfrmAbout dialog(context());
    for (const char* name : {"imgLogo", "imgAboutIcon"}) {
        QWidget* image = Find(dialog, name);
        EXPECT_NE(image->cursor().shape(), Qt::PointingHandCursor) << name;
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), image->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image, &move);
        EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor) << name;
    }
}

TEST_F(AboutDialog, OkClosesTheDialogAndTakesTheFocusFirst) {
    TfrmAbout dialog(context());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWidget* close = Find(dialog, "btnClose");
    EXPECT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find(dialog, "btnShowLicense"));

    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AboutDialog, ReferenceIsClearedWhenTheDialogIsFreed) {
    auto* dialog = new TfrmAbout(context());
    frmAbout = dialog;
    delete dialog;
    EXPECT_EQ(frmAbout, nullptr);
}

} // namespace
} // namespace velmora
