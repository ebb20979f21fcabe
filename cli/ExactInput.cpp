// SPDX-License-Identifier: MIT
#include "ExactInput.h"

#include "CliErrors.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"

#include <charconv>

namespace velmora {

namespace {

std::string OptionPlace(std::string_view option, const std::string& text) {
    return "--" + std::string(option) + " \"" + text + "\"";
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
    try {
        return ParseExactDecimal(text);
    } catch (const EFinanceError& error) {
        throw EInputError(OptionPlace(option, text),
                          std::string(error.what()) + " (a plain decimal such as 500 or 412.50)");
    }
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
