// SPDX-License-Identifier: MIT
#include "platform/windows/TVistaAltFix.h"

#include "TestWindows.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace velmora {
namespace {

// A form with a control inside a panel, all shown and fully painted.
class VistaAltFix : public testing::Test {
protected:
    // Paints still pending from creating the windows are handled first, so they do not count as
    // repaints in a test.
    void SetUp() override { Settle(); }

    static void Settle() { TTestWindow::PumpMessages(); }

    static void SwitchKeyboardCues(HWND window) {
        // Clearing the hide flag makes the accelerator underlines visible, as pressing Alt does.
        // SendMessageW returns after the window has handled the message, so the change is known
        // before the next idle call.
        SendMessageW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    }

    // The order is form, panel, control, from the outermost window inwards.
    std::array<int, 3> Paints() const {
        return {m_form.Paints(), m_panel.Paints(), m_control.Paints()};
    }

    // The order of the members matters: each parent must exist before its child is created, and
    // destruction runs the other way round.
    TTestWindow m_form{{.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN}};
    TTestWindow m_panel{{.Style = WS_CHILD | WS_VISIBLE, .Parent = m_form.Handle()}};
    TTestWindow m_control{
        {.Style = WS_CHILD | WS_VISIBLE, .Parent = m_panel.Handle(), .Width = 50, .Height = 20}};
};

TEST_F(VistaAltFix, KeyboardCueChangeRepaintsFormAndEveryControlAtTheNextIdle) {
    TVistaAltFix fix(true);
    const std::array forms{m_form.Handle()};
    // The first idle call starts the watching; a cue change before it would go unnoticed.
    fix.Idle(forms);
    EXPECT_EQ(fix.WatchedCount(), 1U);

    SwitchKeyboardCues(m_form.Handle());
    // Counted after the cue change, so the difference shows what the idle call alone repaints.
    const std::array<int, 3> before = Paints();
    fix.Idle(forms);
    const std::array<int, 3> after = Paints();
    for (std::size_t n = 0; n < before.size(); ++n) {
        EXPECT_EQ(after[n], before[n] + 1) << "window " << n << " at any depth";
    }

    // The mark is cleared: the next idle moment repaints nothing.
    fix.Idle(forms);
    EXPECT_EQ(Paints(), after);
}

// The first idle call begins to watch the form; the second finds no mark and must leave all three
// windows alone.
TEST_F(VistaAltFix, IdleWithoutCueChangeRepaintsNothing) {
    TVistaAltFix fix(true);
    const std::array forms{m_form.Handle()};
    fix.Idle(forms);
    const std::array<int, 3> before = Paints();
    fix.Idle(forms);
    EXPECT_EQ(Paints(), before);
}

TEST_F(VistaAltFix, InactiveComponentWatchesNothing) {
    TVistaAltFix fix(false);
    const std::array forms{m_form.Handle()};
    fix.Idle(forms);
    EXPECT_EQ(fix.WatchedCount(), 0U);
    // The same cue change that causes a repaint in the active component must have no effect here.
    SwitchKeyboardCues(m_form.Handle());
    const std::array<int, 3> before = Paints();
    fix.Idle(forms);
    EXPECT_EQ(Paints(), before);
    EXPECT_EQ(m_form.Paints(), before[0]);
}

TEST_F(VistaAltFix, FormOpenedLaterIsWatchedFromTheNextIdle) {
    TVistaAltFix fix(true);
    fix.Idle(std::array{m_form.Handle()});
    TTestWindow dialog({});
    // The new window's own first paints must be over before its repaints are counted.
    Settle();
    const std::array forms{m_form.Handle(), dialog.Handle()};
    fix.Idle(forms);
    EXPECT_EQ(fix.WatchedCount(), 2U);

    // The cue change goes to the second form alone, which shows that the mark is kept for each
    // form separately.
    SwitchKeyboardCues(dialog.Handle());
    const int formPaints = m_form.Paints();
    const int dialogPaints = dialog.Paints();
    fix.Idle(forms);
    EXPECT_EQ(dialog.Paints(), dialogPaints + 1);
    EXPECT_EQ(m_form.Paints(), formPaints) << "a form without a cue change was repainted";
}

TEST_F(VistaAltFix, DestroyedFormIsForgotten) {
    TVistaAltFix fix(true);
    auto dialog = std::make_unique<TTestWindow>(TTestWindow::TOptions{});
    fix.Idle(std::array{m_form.Handle(), dialog->Handle()});
    EXPECT_EQ(fix.WatchedCount(), 2U);

    // Destroys the window while the component still watches it; the following idle call, with the
    // handle no longer in the list, must leave one watched form.
    dialog.reset();
    fix.Idle(std::array{m_form.Handle()});
    EXPECT_EQ(fix.WatchedCount(), 1U);
}

LONG_PTR WindowProcedure(HWND window) {
    return GetWindowLongPtrW(window, GWLP_WNDPROC);
}

// The window outlives the component here. If its procedure still pointed into the released
// component, the next message would run into freed memory.
TEST_F(VistaAltFix, WrappingIsRemovedBeforeTheComponentIsReleased) {
    const LONG_PTR own = WindowProcedure(m_form.Handle());
    auto fix = std::make_unique<TVistaAltFix>(true);
    fix->Idle(std::array{m_form.Handle()});
    EXPECT_NE(WindowProcedure(m_form.Handle()), own) << "the form was not wrapped";

    fix.reset();
    // The address is the one read before wrapping, so the form is back to its original procedure.
    EXPECT_EQ(WindowProcedure(m_form.Handle()), own);
    // Messages reach the form's own procedure alone, not the released records.
    SwitchKeyboardCues(m_form.Handle());
    const int paints = m_form.Paints();
    // Forces a paint at once, which shows that the form still handles its messages after the
    // release.
    RedrawWindow(m_form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(m_form.Paints(), paints + 1);
}

} // namespace
} // namespace velmora
