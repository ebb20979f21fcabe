// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>
#include <windows.h>

namespace velmora {

/// Repaints a window and all its windowed controls at the idle moment after Windows switched
/// its keyboard cues (WM_UPDATEUISTATE, as when Alt is pressed), which some controls would
/// otherwise leave half drawn on Windows 6 and later with visual styles.
///
/// Each watched window's procedure is wrapped (subclassed); the wrapper marks the window
/// after the window's own handling of the message. The wrapping is removed when the window
/// is destroyed or the repaint component goes, always before its watch record is released,
/// so no window can call into a released record.
class TVistaAltFix {
public:
    /// `active` false makes the component do nothing for its whole life; see
    /// VistaAltFixWanted().
    explicit TVistaAltFix(bool active);
    ~TVistaAltFix();
    TVistaAltFix(const TVistaAltFix&) = delete;
    TVistaAltFix& operator=(const TVistaAltFix&) = delete;

    /// The idle step, given every form (top-level window) of the program: watches the forms
    /// not watched yet, forgets those destroyed since, and repaints each marked form with all
    /// its windowed controls, at once, clearing its mark.
    void Idle(std::span<const HWND> forms);

    bool Active() const { return m_active; }
    std::size_t WatchedCount() const { return m_watches.size(); }

    /// Whether the component should be active: Windows 6 or later with visual styles on for
    /// the program.
    static bool Wanted();

private:
    struct TWatch {
        HWND Window = nullptr;
        bool Marked = false;
        bool Destroyed = false;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR data);
    UINT_PTR SubclassId() const;
    bool Watches(HWND window) const;

    bool m_active;
    std::vector<std::unique_ptr<TWatch>> m_watches;
};

} // namespace velmora
