// SPDX-License-Identifier: MIT
#include "platform/windows/TaskbarButton.h"

#include "TestWindows.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

// Checks how extended window styles decide which window gets the taskbar button. The hidden owner
// window, the application, has to become a tool window, which gets none, while the main window is
// created with the application style, which does. Both groups of cases share one row type with the
// style before and the style expected, and read the result back from real windows.
DWORD ExStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
}

struct TStyleCase {
    const char* Name;
    DWORD Before;
    DWORD Expected;
};

void PrintTo(const TStyleCase& styleCase, std::ostream* out) {
    *out << styleCase.Name;
}

class ApplicationWindowStyle : public testing::TestWithParam<TStyleCase> {};

TEST_P(ApplicationWindowStyle, BecomesAVisibleToolWindow) {
    // A visible popup of no size, so it counts as visible without showing anything.
    TTestWindow application(
        {.ExStyle = GetParam().Before, .Style = WS_POPUP | WS_VISIBLE, .Width = 0, .Height = 0});
    SetupTaskbarButton(application.Handle());
    EXPECT_EQ(ExStyle(application.Handle()), GetParam().Expected);
    // The window must still be visible after its style was changed.
    EXPECT_NE(IsWindowVisible(application.Handle()), FALSE);
}

// The application bit is exchanged for the tool bit, other bits are kept, and a window that is
// already right stays as it is.
const TStyleCase ApplicationCases[] = {
    {"ApplicationWindow", WS_EX_APPWINDOW, WS_EX_TOOLWINDOW},
    {"OtherStylesKept", WS_EX_APPWINDOW | WS_EX_CONTROLPARENT,
     WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT},
    {"PlainWindow", 0, WS_EX_TOOLWINDOW},
    {"AlreadyAToolWindow", WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW},
};
INSTANTIATE_TEST_SUITE_P(Cases, ApplicationWindowStyle, testing::ValuesIn(ApplicationCases),
                         [](const auto& row) { return std::string(row.param.Name); });

class MainWindowCreationStyle : public testing::TestWithParam<TStyleCase> {};

TEST_P(MainWindowCreationStyle, IsAnApplicationWindowOwnedByTheApplication) {
    TTestWindow application(
        {.ExStyle = WS_EX_TOOLWINDOW, .Style = WS_POPUP | WS_VISIBLE, .Width = 0, .Height = 0});
    const DWORD exStyle = MainWindowExStyle(GetParam().Before);
    EXPECT_EQ(exStyle, GetParam().Expected);

    // Without WS_CHILD, the window given as parent becomes the owner, which the last check
    // confirms.
    TTestWindow main({.ExStyle = exStyle, .Parent = application.Handle()});
    // The system may add style bits of its own when it creates a window, so only the two that
    // matter for the taskbar are compared.
    EXPECT_EQ(ExStyle(main.Handle()) & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindow(main.Handle(), GW_OWNER), application.Handle());
}

const TStyleCase MainWindowCases[] = {
    {"ToolkitChoseAToolWindow", WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT,
     WS_EX_APPWINDOW | WS_EX_CONTROLPARENT},
    {"ToolkitChoseNothing", 0, WS_EX_APPWINDOW},
    {"AlreadyAnApplicationWindow", WS_EX_APPWINDOW, WS_EX_APPWINDOW},
};
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCreationStyle, testing::ValuesIn(MainWindowCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
