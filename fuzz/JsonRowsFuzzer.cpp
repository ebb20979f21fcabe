// SPDX-License-Identifier: MIT
// The JSON reader against arbitrary bytes: it gives rows or refuses the input with an input
// error, nothing else; every message stays short; every number it gives is finite with digits
// that read back to it; and the rows written out again, numbers as bare JSON numbers, read
// back digit for digit.
#include "core/FieldValue.h"
#include "formats/InputErrors.h"
#include "formats/JsonRowReader.h"
#include "formats/JsonWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

void RequireUsable(const TDecimalNumber& number) {
    Require(std::isfinite(number.Value), "numbers are finite");
    Require(std::fabs(number.Value) <= FieldRangeLimit, "numbers fit a field of the window");
    const std::optional<TDecimalNumber> back = ParseDecimalNumber(number.Digits);
    Require(back.has_value() && back->Value == number.Value, "digits read back to the number");
}

// Longer messages would not fit a few lines of a terminal.
constexpr std::size_t LongestMessage = 1024;

std::vector<TInputRow> ReadRows(const QByteArray& bytes, TReaderOptions options,
                                TReaderSetup setup) {
    TJsonRowReader reader(bytes, options, std::move(setup));
    std::vector<TInputRow> rows;
    TInputRow row;
    while (reader.Next(row)) {
        rows.push_back(row);
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TReaderOptions options{(data[0] & 1) != 0};
    TReaderSetup setup;
    if ((data[0] & 2) != 0) {
        setup.Limits.FieldBytes = 16;
    }
    setup.Notice = [](const std::string& notice) {
        Require(!notice.empty() && notice.size() <= LongestMessage, "a notice is short");
    };
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    std::vector<TInputRow> rows;
    try {
        rows = ReadRows(bytes, options, setup);
    } catch (const EInputError& error) {
        Require(std::string_view(error.what()).size() <= LongestMessage, "a message is short");
        return 0;
    }
    std::string written = "[";
    for (const TInputRow& row : rows) {
        RequireUsable(row.Balance);
        RequireUsable(row.Rate);
        written += std::string(written.size() == 1 ? "" : ",") +
                   "{\"description\": " + JsonString(row.Description) +
                   ", \"balance\": " + row.Balance.Digits + ", \"rate\": " + row.Rate.Digits;
        if (row.Minimum) {
            Require(options.AcceptMinimum, "a minimum only when asked for");
            RequireUsable(*row.Minimum);
            written += ", \"minimum\": " + row.Minimum->Digits;
        }
        written += "}";
    }
    written += "]";
    std::vector<TInputRow> again;
    try {
        again = ReadRows(QByteArray::fromStdString(written), options, {});
    } catch (const EInputError&) {
        Require(false, "rows written out read back");
    }
    Require(again.size() == rows.size(), "as many rows read back");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Require(again[i].Description == rows[i].Description, "descriptions read back");
        Require(again[i].Balance == rows[i].Balance, "balances read back digit for digit");
        Require(again[i].Rate == rows[i].Rate, "rates read back digit for digit");
        Require(again[i].Minimum == rows[i].Minimum, "minimums read back digit for digit");
    }
    return 0;
}
