// SPDX-License-Identifier: MIT
#include "CalendarDate.h"

#include "FinanceError.h"

#include <array>
#include <charconv>

namespace velmora {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

// The digits of text[from, from + count) as a number, or -1 when one of them is no digit.
int DigitsAt(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t n = from; n < from + count; ++n) {
        if (text[n] < '0' || text[n] > '9') {
            return -1;
        }
        value = value * 10 + (text[n] - '0');
    }
    return value;
}

constexpr int MonthsPerYear = 12;
constexpr int LastYear = 9999;

void AppendPadded(std::string& text, int value, int width) {
    std::array<char, 8> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec; // cannot fail: a year of at most four digits fits
    const auto length = static_cast<int>(end - buffer.data());
    text.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
    text.append(buffer.data(), end);
}

} // namespace

TCalendarDate ParseIsoDate(std::string_view text) {
    const auto refuse = [text](const std::string& why) -> EFinanceError {
        return EFinanceError("date \"" + std::string(text) + "\": " + why);
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        throw refuse("expected YYYY-MM-DD, for example 2020-01-01");
    }
    const TCalendarDate date{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2)};
    if (date.Year < 0 || date.Month < 0 || date.Day < 0) {
        throw refuse("expected YYYY-MM-DD, for example 2020-01-01");
    }
    if (date.Year < 1) {
        throw refuse("no year 0000");
    }
    if (date.Month < 1 || date.Month > 12) {
        throw refuse("no month " + std::to_string(date.Month));
    }
    if (date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month)) {
        throw refuse("no such day in that month");
    }
    return date;
}

std::string FormatIsoDate(const TCalendarDate& date) {
    std::string text;
    AppendPadded(text, date.Year, 4);
    text.push_back('-');
    AppendPadded(text, date.Month, 2);
    text.push_back('-');
    AppendPadded(text, date.Day, 2);
    return text;
}

TCalendarMonth ParseIsoMonth(std::string_view text) {
    const auto refuse = [text](const std::string& why) -> EFinanceError {
        return EFinanceError("month \"" + std::string(text) + "\": " + why);
    };
    if (text.size() != 7 || text[4] != '-') {
        throw refuse("expected YYYY-MM, for example 2027-02");
    }
    const TCalendarMonth month{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2)};
    if (month.Year < 0 || month.Month < 0) {
        throw refuse("expected YYYY-MM, for example 2027-02");
    }
    if (month.Year < 1) {
        throw refuse("no year 0000");
    }
    if (month.Month < 1 || month.Month > MonthsPerYear) {
        throw refuse("no month " + std::to_string(month.Month));
    }
    return month;
}

std::string FormatIsoMonth(const TCalendarMonth& month) {
    std::string text;
    AppendPadded(text, month.Year, 4);
    text.push_back('-');
    AppendPadded(text, month.Month, 2);
    return text;
}

TCalendarMonth MonthAfter(const TCalendarDate& date) {
    return PlanMonth({date.Year, date.Month}, 2);
}

TCalendarMonth PlanMonth(const TCalendarMonth& start, int n) {
    if (n < 1) {
        throw EFinanceError("month " + std::to_string(n) + " of a plan: expected 1 or later");
    }
    // Months counted from January of year 0, in 64 bits: n may be as large as an int holds.
    const long long index =
        static_cast<long long>(start.Year) * MonthsPerYear + (start.Month - 1) + (n - 1);
    const long long year = index / MonthsPerYear;
    if (year > LastYear) {
        throw EFinanceError("month " + std::to_string(n) + " of a plan starting " +
                            FormatIsoMonth(start) + " falls after 9999-12");
    }
    return {static_cast<int>(year), static_cast<int>(index % MonthsPerYear) + 1};
}

} // namespace velmora
