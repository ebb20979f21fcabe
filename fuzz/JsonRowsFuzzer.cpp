// SPDX-License-Identifier: MIT
// The JSON reader against arbitrary bytes: it gives rows or refuses the input with an input
// error, nothing else, and every number it gives is finite with digits that read back to it.
#include "core/FieldValue.h"
#include "formats/InputErrors.h"
#include "formats/JsonRowReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TReaderOptions options{(data[0] & 1) != 0};
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    try {
        TJsonRowReader reader(bytes, options);
        TInputRow row;
        while (reader.Next(row)) {
            RequireUsable(row.Balance);
            RequireUsable(row.Rate);
            if (row.Minimum) {
                Require(options.AcceptMinimum, "a minimum only when asked for");
                RequireUsable(*row.Minimum);
            }
        }
    } catch (const EInputError&) {
    }
    return 0;
}
