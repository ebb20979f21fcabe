// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One line of a balance chart: what is owed at the end of each month.
struct TBalanceLine {
    std::string Label;                  // the legend's text, UTF-8, as long as given
    std::vector<std::int64_t> Balances; // cents; [0] the opening balance, [m] after month m
    int ClearedMonth = 0;               // the month it reached 0; 0 while still owed
};

/// A labelled place on an axis.
struct TAxisMark {
    std::int64_t Value = 0; // a month (0 for the opening) or cents
    std::string Label;      // in the person's number format, or a calendar month "2027-02"
};

/// Everything a balance chart shows; the months run from 0 (the opening) to Months.
struct TBalanceChart {
    std::string Title;
    std::vector<TBalanceLine> Lines;
    int Months = 1;
    std::int64_t TopBalance = 1; // cents at the top of the balance axis, above 0
    std::vector<TAxisMark> MonthMarks;
    std::vector<TAxisMark> BalanceMarks;
    bool MarksCleared = false; // a mark where each line reaches 0
};

/// The schedule as the printed table shows it: every cell already in its words and figures.
struct TScheduleTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};

/// What a printed payoff report holds: the text report's own paragraphs around the charts and
/// the schedule, so the figures on paper are those of the text, character for character.
struct TPayoffPicture {
    std::string Title;
    std::string Opening;                     // the text report's first paragraph: the answer
    std::string Closing;                     // the rest of the text report
    std::optional<TBalanceChart> DebtChart;  // without a plan: none
    std::optional<TBalanceChart> OrderChart; // without a plan: none
    TScheduleTable Schedule;
};

} // namespace velmora
