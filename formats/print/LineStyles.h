// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPen>
#include <cstddef>

namespace velmora {

/// How a chart's marks at a line's end look.
enum class TMarkShape { Circle, Square, Triangle, Diamond };

/// How one line of a chart is drawn: its colour, dashes and the shape of its marks.
struct TLineStyle {
    QColor Colour;
    Qt::PenStyle Dashes = Qt::SolidLine;
    TMarkShape Mark = TMarkShape::Circle;
};

/// The style of the chart's line `index`: the eight colours of the Okabe-Ito palette, which
/// the common forms of colour blindness tell apart, with dashes and marks of their own so lines
/// stay apart in grey print too; the styles repeat after forty lines.
TLineStyle LineStyleOf(std::size_t index);

} // namespace velmora
