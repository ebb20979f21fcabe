// SPDX-License-Identifier: MIT
#include "platform/linux/help/HelpWindowPlacement.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct TPlacementCase {
    const char* Name;
    QRect Area;
    QRect Caller; // outer rectangle
    QMargins Frame;
    QRect Expected; // client rectangle
};

constexpr QSize Preferred(900, 640);
constexpr QMargins Frame(1, 22, 1, 1);

const TPlacementCase PlacementCases[] = {
    {"SmallScreenOverTheCallersRightPart",
     {0, 0, 1024, 768},
     {182, 152, 660, 464},
     Frame,
     {403, 127, 620, 640}},
    {"WideScreenBesideOnTheRight",
     {0, 0, 1920, 1080},
     {630, 308, 660, 464},
     Frame,
     {1291, 330, 628, 640}},
    {"CallerAtTheLeftEdgeFullWidthBeside",
     {0, 0, 1920, 1080},
     {0, 0, 660, 464},
     Frame,
     {661, 22, 900, 640}},
    {"CallerAtTheRightEdgeBesideOnTheLeft",
     {0, 0, 1920, 1080},
     {1260, 100, 660, 464},
     Frame,
     {359, 122, 900, 640}},
    {"ScreenLowerThanTheHelpWindow",
     {0, 0, 800, 600},
     {70, 68, 660, 464},
     Frame,
     {291, 22, 508, 577}},
    {"SecondScreenWithoutFrames",
     {1920, 0, 1280, 1024},
     {2230, 280, 660, 464},
     QMargins(),
     {2450, 280, 750, 640}},
};

void PrintTo(const TPlacementCase& row, std::ostream* out) {
    *out << row.Name;
}

class HelpWindowPlacement : public testing::TestWithParam<TPlacementCase> {};

TEST_P(HelpWindowPlacement, PlacesBesideOrOverPartOfTheCaller) {
    const TPlacementCase& test = GetParam();
    const QRect placed = HelpWindowGeometry(test.Area, test.Caller, Preferred, test.Frame);
    EXPECT_EQ(placed, test.Expected);

    // Whatever the case: wholly on the area with its frame, and some of the caller in view.
    const QRect outer = placed.marginsAdded(test.Frame);
    EXPECT_TRUE(test.Area.contains(outer));
    EXPECT_FALSE(outer.contains(test.Caller));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpWindowPlacement, testing::ValuesIn(PlacementCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
