// SPDX-License-Identifier: MIT
#include "WindowRowCheck.h"

#include "CliErrors.h"
#include "core/FieldValue.h"
#include "core/NumericMask.h"
#include "storage/IniDocument.h"
#include "storage/ValuesFile.h"

#include <string>
#include <string_view>

namespace velmora {

namespace {

constexpr std::string_view Blanks = " \t\v";

/// Why the values file would give back another text than `description`.
std::string DescriptionRefusal(const std::string& description) {
    if (description.size() > TIniDocument::MaxValueLength) {
        return "the description is " + std::to_string(description.size()) +
               " bytes long in UTF-8, more than the " +
               std::to_string(TIniDocument::MaxValueLength) + " a value of the values file keeps";
    }
    if (description.find_first_of("\r\n") != std::string::npos) {
        return "the description holds a line break, which the values file keeps as a blank";
    }
    if (Blanks.find(description.front()) != std::string_view::npos ||
        Blanks.find(description.back()) != std::string_view::npos) {
        return "the description begins or ends with a blank, which the values file drops";
    }
    if (description.size() >= 2 && (description.front() == '"' || description.front() == '\'') &&
        description.back() == description.front()) {
        return "the description is enclosed in quotation marks, which the values file drops";
    }
    return "the description is not UTF-8 text, which is all the values file keeps";
}

/// "9999999.99": the largest value a field of `mask` shows, or with `negative` the smallest.
std::string MaskLimit(const TNumericMask& mask, bool negative) {
    const int integerDigits = mask.IntegerDigits - (negative ? 1 : 0);
    return (negative ? "-" : "") + std::string(static_cast<std::size_t>(integerDigits), '9') + "." +
           std::string(static_cast<std::size_t>(mask.Decimals), '9');
}

void CheckNumberFits(const TInputRow& row, const TDecimalNumber& number, std::string_view column,
                     const TNumericMask& mask) {
    std::string_view digits = number.Digits;
    const bool negative = digits.starts_with('-');
    if (negative) {
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    std::string_view integer = digits.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    while (integer.starts_with('0')) {
        integer.remove_prefix(1);
    }
    while (fraction.ends_with('0')) {
        fraction.remove_suffix(1);
    }
    const std::string field = "the window's " + std::string(column) + " field";
    if (IsWiderThanMask(mask, negative, integer)) {
        throw EInputError(row.Place, "the " + std::string(column) + " " + number.Digits +
                                         " is wider than " + field + " shows (" +
                                         MaskLimit(mask, true) + " to " + MaskLimit(mask, false) +
                                         "); the values file is unchanged");
    }
    if (fraction.size() > static_cast<std::size_t>(mask.Decimals)) {
        throw EInputError(row.Place, "the " + std::string(column) + " " + number.Digits +
                                         " has more decimals than " + field + " shows (" +
                                         std::to_string(mask.Decimals) +
                                         "); the values file is unchanged");
    }
}

} // namespace

void CheckRowFitsTheWindow(const TInputRow& row) {
    if (DescriptionAsReadBack(row.Description) != row.Description) {
        throw EInputError(row.Place,
                          DescriptionRefusal(row.Description) + "; the values file is unchanged");
    }
    CheckNumberFits(row, row.Balance, "balance", BalanceMask);
    CheckNumberFits(row, row.Rate, "rate", RateMask);
}

} // namespace velmora
