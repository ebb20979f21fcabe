// SPDX-License-Identifier: MIT
// The stored number and flag readers against arbitrary text: they never fail, a number read is
// always finite, and every number written is read back within 15 significant digits.
#include "core/StoredNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

using velmora::FormatStoredNumber;
using velmora::ParseStoredFlag;
using velmora::ParseStoredNumber;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Decimal separators of real locales: point, comma and the Arabic one of two bytes.
constexpr std::array<std::string_view, 3> Separators = {".", ",", "\xD9\xAB"};

// The largest 15-digit number within the range of double. Doubles above it may round up to a
// text beyond that range, which reads as 0 like any number out of range.
constexpr double LargestReadable = 1.79769313486231e308;

void RequireRoundTrip(double value, std::string_view separator) {
    const std::string text = FormatStoredNumber(value, separator);
    const double back = ParseStoredNumber(text, separator);
    if (value == 0.0 || !std::isfinite(value)) {
        Require(text == "0" && back == 0.0, "zero and non-finite values are written as 0");
        return;
    }
    if (back == 0.0) {
        Require(std::fabs(value) > LargestReadable, "only a text beyond range reads as 0");
        return;
    }
    Require(FormatStoredNumber(back, separator) == text, "the written text is read back");
    if (std::fabs(value) >= std::numeric_limits<double>::min()) {
        Require(std::fabs(back - value) <= 6e-15 * std::fabs(value), "15 significant digits");
    }
}

std::string Hexadecimal(std::uint32_t value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string_view separator = input.PickValueInArray(Separators);
    const double value = input.ConsumeFloatingPoint<double>();
    const auto integer = input.ConsumeIntegral<std::int32_t>();
    const auto bits = input.ConsumeIntegral<std::uint32_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    const double parsed = ParseStoredNumber(text, separator);
    Require(std::isfinite(parsed), "a stored number is always finite");
    static_cast<void>(ParseStoredFlag(text));

    RequireRoundTrip(parsed, separator);
    RequireRoundTrip(value, separator);

    Require(ParseStoredNumber(std::to_string(integer), separator) == integer,
            "integers read exactly");
    Require(ParseStoredFlag(std::to_string(integer)) == (integer != 0), "decimal flag");
    Require(ParseStoredFlag("$" + Hexadecimal(bits)) == (bits != 0), "hexadecimal flag after $");
    Require(ParseStoredFlag("0x" + Hexadecimal(bits)) == (bits != 0), "hexadecimal flag after 0x");
    return 0;
}
