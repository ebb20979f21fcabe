// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "TextEscaping.h"
#include "core/Calculation.h"
#include "core/ExtendedAccumulator.h"
#include "core/FieldValue.h"
#include "core/MathError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

struct TRowFigures {
    std::string Description;
    TRowNumbers Numbers;
    TWeightedRow Share;
    double Interest = 0.0;
};

struct TTotals {
    TCalculationResult Result;
    double Interest = 0.0;
};

// A fixed number of decimals for the text table; machine formats take the shortest text.
std::string Fixed(double value, int decimals) {
    return FixedText(value, decimals, MachineNumberFormat());
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    return length < width ? text + std::string(width - length, ' ') : text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void WriteText(TOutput& out, const std::vector<TRowFigures>& rows, const TTotals& totals) {
    constexpr std::array<std::string_view, 6> Headings{
        "Description", "Balance", "Rate", "Weight", "Weighted rate", "Annual interest"};
    constexpr std::array<int, 5> Decimals{2, 4, 6, 4, 2};
    std::vector<std::array<std::string, 6>> table;
    table.reserve(rows.size() + 2);
    table.push_back({std::string(Headings[0]), std::string(Headings[1]), std::string(Headings[2]),
                     std::string(Headings[3]), std::string(Headings[4]), std::string(Headings[5])});
    for (const TRowFigures& row : rows) {
        table.push_back({row.Description, Fixed(row.Numbers.Balance, Decimals[0]),
                         Fixed(row.Numbers.Rate, Decimals[1]), Fixed(row.Share.Weight, Decimals[2]),
                         Fixed(row.Share.WeightedRate, Decimals[3]),
                         Fixed(row.Interest, Decimals[4])});
    }
    table.push_back({"Total", Fixed(totals.Result.Total, Decimals[0]),
                     Fixed(totals.Result.Average, Decimals[1]), "",
                     Fixed(totals.Result.Average, Decimals[3]),
                     Fixed(totals.Interest, Decimals[4])});
    std::array<std::size_t, 6> widths{};
    for (const auto& line : table) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], CharacterCount(line[i]));
        }
    }
    for (const auto& line : table) {
        std::string text = PadRight(line[0], widths[0]);
        for (std::size_t i = 1; i < line.size(); ++i) {
            text += "  " + PadLeft(line[i], widths[i]);
        }
        out.Write(text.substr(0, text.find_last_not_of(' ') + 1) + "\n");
    }
}

void WriteCsv(TOutput& out, const std::vector<TRowFigures>& rows, const TTotals& totals) {
    out.Write("description,balance,rate,weight,weighted_rate,annual_interest\r\n");
    for (const TRowFigures& row : rows) {
        out.Write(CsvField(row.Description) + "," + PlainDecimal(row.Numbers.Balance) + "," +
                  PlainDecimal(row.Numbers.Rate) + "," + PlainDecimal(row.Share.Weight) + "," +
                  PlainDecimal(row.Share.WeightedRate) + "," + PlainDecimal(row.Interest) + "\r\n");
    }
    // The totals close the file as a row of their own, its description in parentheses.
    out.Write("(total)," + PlainDecimal(totals.Result.Total) + "," +
              PlainDecimal(totals.Result.Average) + ",," + PlainDecimal(totals.Result.Average) +
              "," + PlainDecimal(totals.Interest) + "\r\n");
}

void WriteJson(TOutput& out, const std::vector<TRowFigures>& rows, const TTotals& totals) {
    out.Write("{\"rows\": [");
    bool first = true;
    for (const TRowFigures& row : rows) {
        out.Write(std::string(first ? "\n" : ",\n") +
                  "  {\"description\": " + JsonString(row.Description) +
                  ", \"balance\": " + JsonString(PlainDecimal(row.Numbers.Balance)) +
                  ", \"rate\": " + JsonString(PlainDecimal(row.Numbers.Rate)) +
                  ", \"weight\": " + JsonString(PlainDecimal(row.Share.Weight)) +
                  ", \"weightedRate\": " + JsonString(PlainDecimal(row.Share.WeightedRate)) +
                  ", \"annualInterest\": " + JsonString(PlainDecimal(row.Interest)) + "}");
        first = false;
    }
    out.Write("\n],\n\"totals\": {\"balance\": " + JsonString(PlainDecimal(totals.Result.Total)) +
              ", \"averageRate\": " + JsonString(PlainDecimal(totals.Result.Average)) +
              ", \"annualInterest\": " + JsonString(PlainDecimal(totals.Interest)) + "}}\n");
}

} // namespace

void RunRows(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    std::vector<TRowFigures> rows;
    std::vector<TRowNumbers> numbers;
    TInputRow row;
    while (reader->Next(row)) {
        rows.push_back({row.Description, FieldNumbers(row.Balance.Value, row.Rate.Value), {}, 0.0});
        numbers.push_back(rows.back().Numbers);
    }

    // The window's calculation, keeping each row's share of the average.
    std::vector<TWeightedRow> shares(rows.size());
    TTotals totals;
    totals.Result = CalculateWeightedAverage(numbers, shares);
    TExtendedAccumulator interest;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n].Share = shares[n];
        rows[n].Interest = AnnualInterest(rows[n].Numbers);
        interest.Add(rows[n].Interest);
    }
    totals.Interest = interest.Rounded();
    if (!std::isfinite(totals.Interest)) {
        throw EOverflow();
    }

    if (options.OutputFormat == "csv") {
        WriteCsv(context.Out, rows, totals);
    } else if (options.OutputFormat == "json") {
        WriteJson(context.Out, rows, totals);
    } else {
        WriteText(context.Out, rows, totals);
    }
}

} // namespace velmora
