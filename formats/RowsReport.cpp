// SPDX-License-Identifier: MIT
#include "RowsReport.h"

#include "CsvWriter.h"
#include "JsonWriter.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// A spreadsheet a person opens from the rows takes CRLF.
constexpr std::string_view CsvLineEnd = "\r\n";

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t length = Utf8CharacterCount(text);
    return length < width ? text + std::string(width - length, ' ') : text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t length = Utf8CharacterCount(text);
    return length < width ? std::string(width - length, ' ') + text : text;
}

} // namespace

std::string RenderRowsText(std::span<const TRowFigures> rows, const TRowTotals& totals,
                           const TNumberFormat& numbers) {
    constexpr std::array<std::string_view, 6> Headings{
        "Description", "Balance", "Rate", "Weight", "Weighted rate", "Annual interest"};
    constexpr std::array<int, 5> Decimals{2, 4, 6, 4, 2};
    const auto fixed = [&numbers, &Decimals](double value, std::size_t column) {
        return FixedText(value, Decimals[column], numbers);
    };
    std::vector<std::array<std::string, 6>> table;
    table.reserve(rows.size() + 2);
    table.push_back({std::string(Headings[0]), std::string(Headings[1]), std::string(Headings[2]),
                     std::string(Headings[3]), std::string(Headings[4]), std::string(Headings[5])});
    for (const TRowFigures& row : rows) {
        table.push_back({row.Description, fixed(row.Numbers.Balance, 0), fixed(row.Numbers.Rate, 1),
                         fixed(row.Share.Weight, 2), fixed(row.Share.WeightedRate, 3),
                         fixed(row.Interest, 4)});
    }
    table.push_back({"Total", fixed(totals.Result.Total, 0), fixed(totals.Result.Average, 1), "",
                     fixed(totals.Result.Average, 3), fixed(totals.Interest, 4)});
    std::array<std::size_t, 6> widths{};
    for (const auto& line : table) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], Utf8CharacterCount(line[i]));
        }
    }
    std::string text;
    for (const auto& line : table) {
        std::string cells = PadRight(line[0], widths[0]);
        for (std::size_t i = 1; i < line.size(); ++i) {
            cells += "  " + PadLeft(line[i], widths[i]);
        }
        text += cells.substr(0, cells.find_last_not_of(' ') + 1) + "\n";
    }
    return text;
}

std::string RenderRowsCsv(std::span<const TRowFigures> rows, const TRowTotals& totals) {
    std::string csv =
        CsvRecord({"description", "balance", "rate", "weight", "weighted_rate", "annual_interest"},
                  CsvLineEnd);
    for (const TRowFigures& row : rows) {
        csv += CsvRecord({row.Description, PlainDecimal(row.Numbers.Balance),
                          PlainDecimal(row.Numbers.Rate), PlainDecimal(row.Share.Weight),
                          PlainDecimal(row.Share.WeightedRate), PlainDecimal(row.Interest)},
                         CsvLineEnd);
    }
    // The totals close the file as a row of their own, its description in parentheses.
    csv += CsvRecord({"(total)", PlainDecimal(totals.Result.Total),
                      PlainDecimal(totals.Result.Average), "", PlainDecimal(totals.Result.Average),
                      PlainDecimal(totals.Interest)},
                     CsvLineEnd);
    return csv;
}

std::string RenderRowsJson(std::span<const TRowFigures> rows, const TRowTotals& totals) {
    std::string json = "{\"rows\": [";
    bool first = true;
    for (const TRowFigures& row : rows) {
        json += std::string(first ? "\n" : ",\n") +
                "  {\"description\": " + JsonString(row.Description) +
                ", \"balance\": " + JsonString(PlainDecimal(row.Numbers.Balance)) +
                ", \"rate\": " + JsonString(PlainDecimal(row.Numbers.Rate)) +
                ", \"weight\": " + JsonString(PlainDecimal(row.Share.Weight)) +
                ", \"weightedRate\": " + JsonString(PlainDecimal(row.Share.WeightedRate)) +
                ", \"annualInterest\": " + JsonString(PlainDecimal(row.Interest)) + "}";
        first = false;
    }
    json += "\n],\n\"totals\": {\"balance\": " + JsonString(PlainDecimal(totals.Result.Total)) +
            ", \"averageRate\": " + JsonString(PlainDecimal(totals.Result.Average)) +
            ", \"annualInterest\": " + JsonString(PlainDecimal(totals.Interest)) + "}}\n";
    return json;
}

} // namespace velmora
