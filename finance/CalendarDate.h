// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace velmora {

/// A day of the Gregorian calendar, as the rules' dates and `--date` name them.
struct TCalendarDate {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31, within the month

    friend auto operator<=>(const TCalendarDate&, const TCalendarDate&) = default;
};

/// Reads "YYYY-MM-DD" (four, two and two digits) naming a real day, years 1..9999.
/// Throws EFinanceError naming the text and what was expected.
TCalendarDate ParseIsoDate(std::string_view text);

/// "YYYY-MM-DD".
std::string FormatIsoDate(const TCalendarDate& date);

} // namespace velmora
