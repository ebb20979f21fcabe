// SPDX-License-Identifier: MIT
#include "widgets/hints/Hints.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

struct THintCase {
    const char* Name;
    const char* Hint;
    const char* Short;
    const char* Long;
};

std::string CaseName(const testing::TestParamInfo<THintCase>& info) {
    return info.param.Name;
}

class HintParts : public testing::TestWithParam<THintCase> {};

TEST_P(HintParts, SplitAtTheFirstBar) {
    const QString hint = QString::fromUtf8(GetParam().Hint);
    EXPECT_EQ(ShortHint(hint), QString::fromUtf8(GetParam().Short));
    EXPECT_EQ(LongHint(hint), QString::fromUtf8(GetParam().Long));
}

constexpr THintCase HintCases[] = {
    {"ShortAndLong", "Reset| Reset Default Values ...", "Reset", " Reset Default Values ..."},
    {"NoBarServesAsBoth", " Help ...", " Help ...", " Help ..."},
    {"OnlyTheFirstBarSplits", "a|b|c", "a", "b|c"},
    {"EmptyLongPart", "Close|", "Close", ""},
    {"EmptyShortPart", "| Close Disclaimer", "", " Close Disclaimer"},
    {"Empty", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, HintParts, testing::ValuesIn(HintCases), CaseName);

TEST(Hint, IsKeptApartFromTooltipAndStatusTip) {
    QWidget control;
    EXPECT_TRUE(HintOf(control).isEmpty());
    SetHint(control, QStringLiteral("Reset| Reset Default Values ..."));
    EXPECT_EQ(HintOf(control), QStringLiteral("Reset| Reset Default Values ..."));
    // Qt would show these by itself, outside the program's own hint handling.
    EXPECT_TRUE(control.toolTip().isEmpty());
    EXPECT_TRUE(control.statusTip().isEmpty());
}

} // namespace
} // namespace velmora
