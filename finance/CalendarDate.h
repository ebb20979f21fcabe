// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A day of the Gregorian calendar, as the rules' dates and `--date` name them.
struct TCalendarDate {
    int Year = 1970; // 1..9999
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31, within the month

    // Year, month and day as one number that orders as the days do.
    constexpr int Key() const { return (Year * 100 + Month) * 100 + Day; }

    friend constexpr bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
    friend constexpr bool operator<(const TCalendarDate& a, const TCalendarDate& b) {
        return a.Key() < b.Key();
    }
    friend constexpr bool operator<=(const TCalendarDate& a, const TCalendarDate& b) {
        return a.Key() <= b.Key();
    }
};

/// Reads "YYYY-MM-DD" (four, two and two digits) naming a real day, years 1..9999.
/// Throws EFinanceError naming the text and what was expected.
TCalendarDate ParseIsoDate(std::string_view text);

/// "YYYY-MM-DD".
std::string FormatIsoDate(const TCalendarDate& date);

/// A month of the Gregorian calendar, as a plan's months are named.
struct TCalendarMonth {
    int Year = 1970; // 1..9999
    int Month = 1;   // 1..12

    friend constexpr bool operator==(const TCalendarMonth&, const TCalendarMonth&) = default;
};

/// Reads "YYYY-MM" (four and two digits), years 1..9999. Throws EFinanceError naming the text
/// and what was expected.
TCalendarMonth ParseIsoMonth(std::string_view text);

/// "YYYY-MM".
std::string FormatIsoMonth(const TCalendarMonth& month);

/// The month after the one `date` lies in: where a plan starting from `date` begins.
TCalendarMonth MonthAfter(const TCalendarDate& date);

/// Month `n` of a plan whose first month is `start` (n = 1 gives `start`). Throws
/// EFinanceError for n below 1 or a month after 9999-12.
TCalendarMonth PlanMonth(const TCalendarMonth& start, int n);

} // namespace velmora
