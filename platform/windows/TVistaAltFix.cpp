// SPDX-License-Identifier: MIT
#include "TVistaAltFix.h"

#include "uVistaFuncs.h"

#include <algorithm>
#include <commctrl.h>
#include <uxtheme.h>

namespace velmora {

TVistaAltFix::TVistaAltFix(bool active) : m_active(active) {}

TVistaAltFix::~TVistaAltFix() {
    for (const auto& watch : m_watches) {
        // A destroyed window has already dropped its wrapping, and its handle may since belong to
        // another window.
        if (!watch->Destroyed) {
            RemoveWindowSubclass(watch->Window, &WindowProcedure, SubclassId());
        }
    }
}

bool TVistaAltFix::Wanted() {
    return IsVistaOrLater(SystemVistaCalls()) && IsAppThemed() != FALSE;
}

void TVistaAltFix::Idle(std::span<const HWND> forms) {
    if (!m_active) {
        return;
    }
    // Dead records go before the forms are checked: Windows can reuse a handle, and an old record
    // with the same value would make Watches() skip the new form.
    std::erase_if(m_watches, [](const auto& watch) { return watch->Destroyed; });
    for (const HWND form : forms) {
        if (form == nullptr || Watches(form) || IsWindow(form) == FALSE) {
            continue;
        }
        // The wrapping keeps this record's raw address, so it lives on the heap, where growth of
        // the vector cannot move it. If wrapping fails, the record is freed and the form is tried
        // again at the next call.
        auto watch = std::make_unique<TWatch>();
        watch->Window = form;
        if (SetWindowSubclass(form, &WindowProcedure, SubclassId(),
                              reinterpret_cast<DWORD_PTR>(watch.get())) != FALSE) {
            m_watches.push_back(std::move(watch));
        }
    }
    for (const auto& watch : m_watches) {
        if (watch->Marked) {
            // Cleared before the repaint, which runs at once: a mark set while it paints then
            // survives for the next idle step.
            watch->Marked = false;
            RedrawWindow(watch->Window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
}

LRESULT CALLBACK TVistaAltFix::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
    auto* watch = reinterpret_cast<TWatch*>(data);
    if (message == WM_NCDESTROY) {
        // The last message of the window: let go of it now, the record is dropped at the next
        // idle moment.
        RemoveWindowSubclass(window, &WindowProcedure, id);
        watch->Destroyed = true;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // The record is still valid here even if the window was destroyed inside the call above,
    // because WM_NCDESTROY only sets a flag.
    if (message == WM_UPDATEUISTATE) {
        watch->Marked = true;
    }
    return result;
}

// The component's own address tells its wrapping apart from another's on the same window.
UINT_PTR TVistaAltFix::SubclassId() const {
    return reinterpret_cast<UINT_PTR>(this);
}

bool TVistaAltFix::Watches(HWND window) const {
    return std::any_of(m_watches.begin(), m_watches.end(),
                       [window](const auto& watch) { return watch->Window == window; });
}

} // namespace velmora
