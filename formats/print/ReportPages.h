// SPDX-License-Identifier: MIT
#pragma once

#include "formats/PayoffPicture.h"

#include <QPagedPaintDevice>

namespace velmora {

/// Paints the printed report on `device`, page after page, in points: the title and the
/// answer, the chart of each debt, the chart of the orders, the schedule as a table whose
/// header repeats on every page it runs over, and the rest of the text report; each page
/// numbered "Page 2 of 7" at its foot. Every line of text stays inside the page's margins,
/// broken where it is too long. Without charts the report is the text alone.
void PaintReport(QPagedPaintDevice& device, const TPayoffPicture& picture);

} // namespace velmora
