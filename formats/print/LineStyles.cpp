// SPDX-License-Identifier: MIT
#include "LineStyles.h"

#include <array>

namespace velmora {

TLineStyle LineStyleOf(std::size_t index) {
    // Okabe and Ito, "Color Universal Design" (2008); black first, as it prints darkest.
    constexpr std::array<QRgb, 8> Colours{0x000000, 0xe69f00, 0x56b4e9, 0x009e73,
                                          0xf0e442, 0x0072b2, 0xd55e00, 0xcc79a7};
    constexpr std::array<Qt::PenStyle, 5> Dashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                 Qt::DashDotLine, Qt::DashDotDotLine};
    constexpr std::array<TMarkShape, 4> Marks{TMarkShape::Circle, TMarkShape::Square,
                                              TMarkShape::Triangle, TMarkShape::Diamond};
    // Colours, dashes and marks each go round at their own pace: no two of the first forty
    // lines agree in all three, and neighbours differ in each.
    return {QColor(Colours[index % Colours.size()]), Dashes[index % Dashes.size()],
            Marks[index % Marks.size()]};
}

} // namespace velmora
