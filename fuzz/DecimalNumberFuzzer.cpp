// SPDX-License-Identifier: MIT
// The number reader of the command-line program against arbitrary text: a number it accepts
// is finite and within a field's range, its digits read back unchanged, and the shortest text
// of its double reads back to the same double.
#include "core/FieldValue.h"
#include "formats/DecimalNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace velmora;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TNumberRefusal refusal;
    const std::optional<TDecimalNumber> number = ParseDecimalNumber(text, &refusal);
    if (!number) {
        Require(!refusal.Reason.empty(), "a refusal says why");
        return 0;
    }
    Require(std::isfinite(number->Value), "numbers are finite");
    Require(std::fabs(number->Value) <= FieldRangeLimit, "numbers fit a field of the window");
    Require(!std::signbit(number->Value) || number->Value != 0.0, "never -0");
    const std::optional<TDecimalNumber> again = ParseDecimalNumber(number->Digits);
    Require(again.has_value() && *again == *number, "digits read back unchanged");
    const std::optional<TDecimalNumber> shortest = ParseDecimalNumber(PlainDecimal(number->Value));
    Require(shortest.has_value() && shortest->Value == number->Value,
            "the shortest text reads back to the same double");
    return 0;
}
