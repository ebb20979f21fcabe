// SPDX-License-Identifier: MIT
#include "platform/windows/MainWindowMessages.h"

#include "TestWindows.h"
#include "platform/windows/MainWindowSubclass.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

// The main window as the program has it: owned by a hidden-style application window, its
// procedure (the toolkit's) wrapped by the main window's handlers.
class MainWindowMessages : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallMainWindowHandlers(m_main.Handle(), {MinTrackWidth, MinTrackHeight}));
    }

    TTestWindow m_application{
        {.ExStyle = WS_EX_TOOLWINDOW, .Style = WS_POPUP | WS_VISIBLE, .Width = 0, .Height = 0}};
    TTestWindow m_main{
        {.Parent = m_application.Handle(), .Width = 700, .Height = 500, .ToolkitMainWindow = true}};
};

struct TCommandCase {
    const char* Name;
    WPARAM Minimize;
    WPARAM Restore;
};

void PrintTo(const TCommandCase& commandCase, std::ostream* out) {
    *out << commandCase.Name;
}

class MinimizeAndRestore : public MainWindowMessages,
                           public testing::WithParamInterface<TCommandCase> {};

TEST_P(MinimizeAndRestore, ActOnTheMainWindowItself) {
    RECT before{};
    GetWindowRect(m_main.Handle(), &before);

    EXPECT_EQ(SendMessageW(m_main.Handle(), WM_SYSCOMMAND, GetParam().Minimize, 0), 0);
    TTestWindow::PumpMessages();
    EXPECT_NE(IsIconic(m_main.Handle()), FALSE);
    EXPECT_EQ(IsIconic(m_application.Handle()), FALSE);
    EXPECT_NE(IsWindowVisible(m_application.Handle()), FALSE);

    EXPECT_EQ(SendMessageW(m_main.Handle(), WM_SYSCOMMAND, GetParam().Restore, 0), 0);
    TTestWindow::PumpMessages();
    EXPECT_EQ(IsIconic(m_main.Handle()), FALSE);
    RECT after{};
    GetWindowRect(m_main.Handle(), &after);
    EXPECT_TRUE(EqualRect(&before, &after) != FALSE) << "restored out of place";
}

// The four lowest bits are the system's own (mouse or keyboard origin and the like).
const TCommandCase CommandCases[] = {
    {"PlainCommands", SC_MINIMIZE, SC_RESTORE},
    {"SystemBitsSet", SC_MINIMIZE | 0x0002, SC_RESTORE | 0x000F},
};
INSTANTIATE_TEST_SUITE_P(Cases, MinimizeAndRestore, testing::ValuesIn(CommandCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MainWindowMessages, OtherCommandsGoToTheDefault) {
    EXPECT_FALSE(HandleSysCommand(m_main.Handle(), SC_MAXIMIZE));
    EXPECT_FALSE(HandleSysCommand(m_main.Handle(), SC_MOVE | 0x0002));
    EXPECT_FALSE(HandleSysCommand(m_main.Handle(), SC_CLOSE));
    EXPECT_EQ(IsIconic(m_main.Handle()), FALSE);
    EXPECT_NE(IsWindow(m_main.Handle()), FALSE);
}

// The toolkit fills the structure first (its maximum stays), then the minimum is set over its.
TEST_F(MainWindowMessages, MinimumTrackingSizeIsSetAfterTheToolkitAndNothingElse) {
    MINMAXINFO info{};
    info.ptReserved = {1, 2};
    info.ptMaxSize = {3, 4};
    info.ptMaxPosition = {5, 6};
    info.ptMinTrackSize = {7, 8};
    info.ptMaxTrackSize = {9000, 9001};
    SendMessageW(m_main.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));

    EXPECT_EQ(info.ptMinTrackSize.x, 664);
    EXPECT_EQ(info.ptMinTrackSize.y, 464);
    EXPECT_EQ(info.ptReserved.x, 1);
    EXPECT_EQ(info.ptReserved.y, 2);
    EXPECT_EQ(info.ptMaxSize.x, 3);
    EXPECT_EQ(info.ptMaxSize.y, 4);
    EXPECT_EQ(info.ptMaxPosition.x, 5);
    EXPECT_EQ(info.ptMaxPosition.y, 6);
    EXPECT_EQ(info.ptMaxTrackSize.x, TTestWindow::ToolkitMaxTrackSize.x);
    EXPECT_EQ(info.ptMaxTrackSize.y, TTestWindow::ToolkitMaxTrackSize.y);
}

TEST_F(MainWindowMessages, WindowNeverBecomesSmallerThanTheMinimum) {
    SetWindowPos(m_main.Handle(), nullptr, 0, 0, 100, 80, SWP_NOMOVE | SWP_NOZORDER);
    RECT size{};
    GetWindowRect(m_main.Handle(), &size);
    EXPECT_EQ(size.right - size.left, 664);
    EXPECT_EQ(size.bottom - size.top, 464);
}

TEST_F(MainWindowMessages, InstallingAgainReplacesTheMinimum) {
    ASSERT_TRUE(InstallMainWindowHandlers(m_main.Handle(), {720, 530}));
    MINMAXINFO info{};
    SendMessageW(m_main.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 720);
    EXPECT_EQ(info.ptMinTrackSize.y, 530);
}

} // namespace
} // namespace velmora
