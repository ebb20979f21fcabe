// SPDX-License-Identifier: MIT
#pragma once

#include "TChmTocEntry.h"

#include <QByteArray>
#include <vector>

namespace velmora {

/// Reads a contents (.hhc) file: nested lists whose items are "text/sitemap" objects with a
/// "Name" and a "Local" parameter. Tolerant of the loose HTML these files are written in;
/// anything it cannot make sense of is skipped, and nesting deeper than a fixed limit is kept
/// at that limit.
std::vector<TChmTocEntry> ParseSitemap(const QByteArray& bytes);

} // namespace velmora
