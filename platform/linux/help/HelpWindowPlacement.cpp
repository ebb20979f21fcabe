// SPDX-License-Identifier: MIT
#include "HelpWindowPlacement.h"

#include <algorithm>

namespace velmora {

QRect HelpWindowGeometry(const QRect& area, const QRect& caller, const QSize& preferred,
                         const QMargins& frame) {
    const QSize preferredOuter = preferred.grownBy(frame);
    const int areaEnd = area.x() + area.width();
    const int callerEnd = caller.x() + caller.width();
    const int roomRight = areaEnd - callerEnd;
    const int roomLeft = caller.x() - area.x();

    int width = 0;
    int left = 0;
    if (std::max(roomRight, roomLeft) >= MinimumHelpWidth) {
        const bool right = roomRight >= roomLeft;
        width = std::min(preferredOuter.width(), right ? roomRight : roomLeft);
        left = right ? callerEnd : caller.x() - width;
    } else {
        const int keptInView = caller.x() + caller.width() / 3;
        width = std::min({preferredOuter.width(), area.width(),
                          std::max(MinimumHelpWidth, areaEnd - keptInView)});
        left = areaEnd - width;
    }
    const int height = std::min(preferredOuter.height(), area.height());
    const int top = std::clamp(caller.y(), area.y(), area.y() + area.height() - height);
    return QRect(left, top, width, height).marginsRemoved(frame);
}

} // namespace velmora
