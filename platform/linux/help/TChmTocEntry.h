// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

namespace velmora {

/// One line of a help file's table of contents or of its index.
struct TChmTocEntry {
    QString Name;
    QString Local; // topic as the contents file names it, relative to the file's root; empty for
                   // a heading without a page of its own
    std::vector<TChmTocEntry> Children;
};

} // namespace velmora
