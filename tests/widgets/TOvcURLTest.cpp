// SPDX-License-Identifier: MIT
#include "widgets/labels/TOvcURL.h"

#include "platform/fakes/TFakePlatformServices.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TOpenCase {
    const char* Name;
    QString Address;
    bool Accepted;    // what the desktop answers
    QString HandedOn; // what reaches the desktop; nothing when empty
    int Beeps;
};

void PrintTo(const TOpenCase& row, std::ostream* out) {
    *out << row.Name;
}

const QString LongAddress =
    QStringLiteral("https://www.example.example/") + QString(1100, QLatin1Char('a'));

const TOpenCase OpenCases[] = {
    {"WebAddress", QStringLiteral("https://www.example.example/?ref=X"), true,
     QStringLiteral("https://www.example.example/?ref=X"), 0},
    {"MailAddress", QStringLiteral("mailto:someone@example.example"), true,
     QStringLiteral("mailto:someone@example.example"), 0},
    {"RefusedBeepsOnce", QStringLiteral("mailto:someone@example.example"), false,
     QStringLiteral("mailto:someone@example.example"), 1},
    {"EmptyOpensNothing", QString(), true, QString(), 0},
    {"EmptyNeverBeeps", QString(), false, QString(), 0},
    {"CutTo1023Characters", LongAddress, true, LongAddress.left(1023), 0},
    {"Exactly1023Characters", LongAddress.left(1023), true, LongAddress.left(1023), 0},
};

class OvcURLOpen : public testing::TestWithParam<TOpenCase> {};

TEST_P(OvcURLOpen, ClickHandsTheAddressOnThenFiresItsEvent) {
    const TOpenCase& row = GetParam();
    TFakePlatformServices services;
    services.OpenSucceeds = row.Accepted;
    TOvcURL link(services);
    link.setURL(row.Address);
    int opensWhenFired = -1;
    QObject::connect(&link, &TOvcURL::OnClick, &link,
                     [&] { opensWhenFired = static_cast<int>(services.Opened.size()); });

    link.Click();

    const int expectedOpens = row.HandedOn.isEmpty() ? 0 : 1;
    ASSERT_EQ(services.Opened.size(), static_cast<std::size_t>(expectedOpens));
    if (expectedOpens == 1) {
        EXPECT_EQ(services.Opened[0].toStdString(), row.HandedOn.toStdString());
    }
    EXPECT_EQ(services.Beeps, row.Beeps);
    EXPECT_EQ(opensWhenFired, expectedOpens) << "the event fires once, after the open";
    EXPECT_EQ(link.URL().toStdString(), row.Address.toStdString()) << "the address is kept";
}

INSTANTIATE_TEST_SUITE_P(Cases, OvcURLOpen, testing::ValuesIn(OpenCases),
                         [](const testing::TestParamInfo<TOpenCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST(OvcURL, LeftClickOpensOtherButtonsDoNot) {
    TFakePlatformServices services;
    TOvcURL link(services);
    link.setText(QStringLiteral("www.example.example"));
    link.setURL(QStringLiteral("https://www.example.example/"));
    link.resize(150, 16);
    QSignalSpy fired(&link, &TOvcURL::OnClick);

    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&link, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_TRUE(services.Opened.empty());
    EXPECT_EQ(fired.count(), 0);

    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(services.Opened.size(), 1U);
    EXPECT_EQ(fired.count(), 1);
}

TEST(OvcURL, LateRefusalBeepsEvenAfterTheLabelIsGone) {
    // A desktop that answers later, as the opener program on Linux does once it has ended.
    class TLateAnswers : public TFakePlatformServices {
    public:
        void OpenDocument(const QString& address, std::function<void()> refused) override {
            Opened.push_back(address);
            Pending.push_back(std::move(refused));
        }
        std::vector<std::function<void()>> Pending;
    } services;
    {
        TOvcURL link(services);
        link.setURL(QStringLiteral("mailto:someone@example.example"));
        link.Click();
        EXPECT_EQ(services.Beeps, 0) << "no answer yet";
    }
    ASSERT_EQ(services.Pending.size(), 1U);
    services.Pending[0]();
    EXPECT_EQ(services.Beeps, 1);
}

TEST(OvcURL, RedUnderThePointerBlueAgainWhenItLeaves) {
    TFakePlatformServices services;
    TOvcURL link(services);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(link.font().underline());

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::red));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace
} // namespace velmora
