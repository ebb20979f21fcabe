// SPDX-License-Identifier: MIT
// The CSV reader against arbitrary bytes, with any separator and tight bounds: it gives rows
// or refuses the input with an input error, nothing else; every message stays short; every
// number's digits read back to the same number; and the rows written out again as canonical
// CSV read back as the same rows.
#include "formats/CsvRowReader.h"
#include "formats/CsvWriter.h"
#include "formats/InputErrors.h"

#include <QBuffer>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Longer messages would not fit a few lines of a terminal.
constexpr std::size_t LongestMessage = 1024;

std::vector<TInputRow> ReadRows(const std::string& bytes, TReaderOptions options,
                                TReaderSetup setup = {}) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray::fromStdString(bytes));
    buffer->open(QIODevice::ReadOnly);
    TCsvRowReader reader(std::move(buffer), options, std::move(setup));
    std::vector<TInputRow> rows;
    TInputRow row;
    while (reader.Next(row)) {
        rows.push_back(row);
    }
    return rows;
}

void RequireDigitsReadBack(const TDecimalNumber& number) {
    const std::optional<TDecimalNumber> back = ParseDecimalNumber(number.Digits);
    Require(back.has_value(), "the digits of a number read are a number");
    Require(back->Digits == number.Digits, "digits read back unchanged");
    Require(back->Value == number.Value, "digits read back as the same double");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses whether the minimum column is accepted, the separator (found or
    // given) and whether the bounds are tight enough for short inputs to reach them.
    const TReaderOptions options{(data[0] & 1) != 0};
    TReaderSetup setup;
    constexpr std::array<char, 4> Separators{0, ',', ';', '\t'};
    setup.Separator = Separators[(data[0] >> 1) & 3];
    if ((data[0] & 8) != 0) {
        setup.Limits = {16, 64, 6, 512};
    }
    bool told = false;
    setup.Notice = [&told](const std::string& notice) {
        Require(!told, "left-aside columns are named once");
        Require(!notice.empty() && notice.size() <= LongestMessage, "a notice is short");
        told = true;
    };
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<TInputRow> rows;
    try {
        rows = ReadRows(bytes, options, setup);
    } catch (const EInputError& error) {
        Require(std::string_view(error.what()).size() <= LongestMessage, "a message is short");
        return 0;
    }

    std::string written = options.AcceptMinimum && !rows.empty() && rows.front().Minimum
                              ? "description,balance,rate,minimum\r\n"
                              : "description,balance,rate\r\n";
    for (const TInputRow& row : rows) {
        RequireDigitsReadBack(row.Balance);
        RequireDigitsReadBack(row.Rate);
        written += CsvField(row.Description) + "," + row.Balance.Digits + "," + row.Rate.Digits;
        if (row.Minimum) {
            RequireDigitsReadBack(*row.Minimum);
            written += "," + row.Minimum->Digits;
        }
        written += "\r\n";
    }
    std::vector<TInputRow> again;
    try {
        again = ReadRows(written, options);
    } catch (const EInputError&) {
        Require(false, "rows written out read back");
    }
    Require(again.size() == rows.size(), "as many rows read back");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Require(again[i].Description == rows[i].Description, "descriptions read back");
        Require(again[i].Balance == rows[i].Balance, "balances read back");
        Require(again[i].Rate == rows[i].Rate, "rates read back");
    }
    return 0;
}
