// SPDX-License-Identifier: MIT
#include "NumberFormat.h"

#include "DecimalTextParts.h"

#include <array>
#include <charconv>

namespace velmora {

namespace {

// The largest double has 309 digits before the point; the most decimals asked for is far
// below the rest of the buffer.
constexpr std::size_t LongestFixedText = 400;

} // namespace

TNumberFormat PersonNumberFormat(const TRegionalSettings& settings) {
    return TNumberFormat{settings.DecimalSeparator, settings.ThousandSeparator};
}

TNumberFormat MachineNumberFormat() {
    return TNumberFormat{};
}

std::string DecimalText(bool negative, std::string_view integer, std::string_view fraction,
                        const TNumberFormat& format) {
    std::string text = negative ? "-" : "";
    text.append(GroupThousands(integer.empty() ? std::string_view("0") : integer,
                               format.ThousandSeparator));
    if (!fraction.empty()) {
        text.append(format.DecimalSeparator);
        text.append(fraction);
    }
    return text;
}

std::string FixedText(const TDecimalDigits& digits, int decimals, const TNumberFormat& format) {
    std::string text = digits.Negative ? "-" : "";
    text.append(IntegerPart(digits, format.ThousandSeparator));
    if (decimals > 0) {
        text.append(format.DecimalSeparator);
        text.append(FractionPart(digits, decimals));
    }
    return text;
}

std::string FixedText(double value, int decimals, const TNumberFormat& format) {
    std::array<char, LongestFixedText> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    (void)ec; // cannot fail: see LongestFixedText
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const bool zero = text.find_first_not_of("0.") == std::string_view::npos;
    return DecimalText(negative && !zero, integer, fraction, format);
}

std::string PlainDecimal(double value) {
    if (value == 0.0) {
        return "0";
    }
    std::array<char, LongestFixedText> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed);
    (void)ec; // cannot fail: see LongestFixedText
    return std::string(buffer.data(), end);
}

} // namespace velmora
