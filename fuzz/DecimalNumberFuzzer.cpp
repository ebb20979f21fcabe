// SPDX-License-Identifier: MIT
// The number reader of the command-line program against arbitrary text: a refusal is short;
// a number it accepts is finite and within a field's range, its digits read back unchanged,
// and the shortest text of its double reads back to the same double; with a decimal comma
// allowed, a text reads as the same text with that comma made a point.
#include "core/FieldValue.h"
#include "formats/DecimalNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace velmora;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Longer refusals would not fit a few lines of a terminal, whatever the text refused.
constexpr std::size_t LongestReason = 1024;

void RequireCommaReadAsPoint(std::string_view text, const std::optional<TDecimalNumber>& number) {
    const std::optional<TDecimalNumber> withComma =
        ParseDecimalNumber(text, nullptr, TDecimalMark::PointOrComma);
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        Require(withComma == number, "without a comma both marks read alike");
        return;
    }
    if (withComma) {
        std::string pointed(text);
        pointed[comma] = '.';
        Require(ParseDecimalNumber(pointed) == withComma, "a decimal comma reads as a point");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TNumberRefusal refusal;
    const std::optional<TDecimalNumber> number = ParseDecimalNumber(text, &refusal);
    RequireCommaReadAsPoint(text, number);
    if (!number) {
        Require(!refusal.Reason.empty(), "a refusal says why");
        Require(refusal.Reason.size() <= LongestReason, "a refusal is short");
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
