// SPDX-License-Identifier: MIT
#pragma once

#include "Cents.h"

#include <limits>

namespace velmora {

/// What surely remains owed at the horizon when `budget` a month is paid for the months that
/// remain (interest aside), or 0 when that could clear `owed`: a plan can stop early instead
/// of computing a hopeless horizon to its end.
inline TCents OwedBeyondReach(TCents owed, TCents budget, int monthsLeft) {
    TCents reachable = 0;
    if (__builtin_mul_overflow(budget, static_cast<TCents>(monthsLeft), &reachable)) {
        return 0;
    }
    return owed > reachable ? owed - reachable : 0;
}

/// Minus what a finished plan leaves of its budgets up to the horizon, at most the range of
/// TCents.
inline TCents Unspent(TCents leftThisMonth, TCents budget, int monthsLeft) {
    TCents later = 0;
    TCents unspent = 0;
    if (__builtin_mul_overflow(budget, static_cast<TCents>(monthsLeft), &later) ||
        __builtin_add_overflow(later, leftThisMonth, &unspent)) {
        return std::numeric_limits<TCents>::min();
    }
    return -unspent;
}

} // namespace velmora
