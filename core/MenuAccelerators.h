// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace velmora {

/// One entry of a menu level as the accelerator rule sees it.
struct TMenuCaption {
    std::string Caption; // UTF-8; "&" marks the accelerator, "&&" is a literal "&", "-" a line
    bool Visible = true;
};

/// Makes the accelerators of one menu level (a menu bar, a submenu or a popup menu) unique.
///
/// Only the ASCII digits and letters count, compared without regard to case. Going through
/// the visible entries that are not separator lines in order, an entry keeps its marked
/// character unless an earlier entry already holds it; one that loses it, or has none, is
/// given the first digit or letter of its own caption that no earlier entry holds, and an
/// entry with nothing left to take shows no accelerator. Separators and hidden entries come
/// back unchanged and hold nothing. Returns the captions in the order given.
std::vector<std::string> UniqueAccelerators(const std::vector<TMenuCaption>& level);

} // namespace velmora
