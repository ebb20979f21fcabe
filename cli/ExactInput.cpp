// SPDX-License-Identifier: MIT
#include "ExactInput.h"

#include "CliErrors.h"
#include "finance/Cents.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"

#include <charconv>

namespace velmora {

namespace {

std::string OptionPlace(std::string_view option, const std::string& text) {
    return "--" + std::string(option) + " \"" + text + "\"";
}

// "500", "412.50": what a person is asked to type, nothing a reader could take two ways.
bool PlainDecimalDigits(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(whole) && digits(fraction);
}

} // namespace

mpq_class ExactNumberOf(const TDecimalNumber& number, const std::string& place,
                        std::string_view what) {
    try {
        return ParseExactDecimal(number.Digits);
    } catch (const EFinanceError& error) {
        throw EInputError(place, "the " + std::string(what) + ": " + error.what());
    }
}

mpq_class ExactOptionNumber(std::string_view option, const std::string& text) {
    if (!PlainDecimalDigits(text)) {
        throw EInputError(OptionPlace(option, text),
                          "expected a plain decimal such as 500 or 412.50: digits, and a point "
                          "with digits after it (no sign, exponent, grouping or leading point)");
    }
    try {
        return ParseExactDecimal(text);
    } catch (const EFinanceError& error) {
        throw EInputError(OptionPlace(option, text), error.what());
    }
}

TCents OptionMoney(std::string_view option, const std::string& text) {
    const std::size_t point = text.find('.');
    if (PlainDecimalDigits(text) && point != std::string::npos && text.size() - point - 1 > 2) {
        throw EInputError(OptionPlace(option, text), "expected two decimals at most, such as "
                                                     "412.50");
    }
    return ExactCents(ExactOptionNumber(option, text), OptionPlace(option, text));
}

std::optional<int> OptionYears(const std::optional<std::string>& text, std::string_view option) {
    if (!text) {
        return std::nullopt;
    }
    int years = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, years);
    if (error != std::errc() || stop != end) {
        throw EInputError(OptionPlace(option, *text), "expected a whole number of years");
    }
    return years;
}

} // namespace velmora
