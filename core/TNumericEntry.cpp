// SPDX-License-Identifier: MIT
#include "TNumericEntry.h"

#include "FieldValue.h"
#include "NumberFormat.h"
#include "Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

bool IsDigit(std::string_view character) {
    return character.size() == 1 && character.front() >= '0' && character.front() <= '9';
}

// A separator that could be mistaken for typed input cannot separate anything.
bool IsUsableSeparator(std::string_view character) {
    return !character.empty() && !IsDigit(character) && character != "-";
}

} // namespace

TNumericEntry::TNumericEntry(TNumericMask mask) : m_mask(mask) {
    setRegionalSettings(UnitedStatesSettings());
}

void TNumericEntry::setRegionalSettings(const TRegionalSettings& settings) {
    m_decimalSeparator = FirstUtf8Character(settings.DecimalSeparator);
    m_thousandSeparator = FirstUtf8Character(settings.ThousandSeparator);
    m_currencySymbol = FirstUtf8Character(settings.CurrencySymbol);
    if (!IsUsableSeparator(m_decimalSeparator)) {
        m_decimalSeparator = ".";
    }
    if (!IsUsableSeparator(m_thousandSeparator)) {
        m_thousandSeparator.clear();
    }
    if (m_decimalSeparator == m_thousandSeparator) {
        m_decimalSeparator = ".";
        m_thousandSeparator = ",";
    }
}

void TNumericEntry::setValue(double value) {
    m_content = TContent{value, std::nullopt};
}

double TNumericEntry::rawValue() const {
    if (m_content.Typed) {
        const TTypedNumber& typed = *m_content.Typed;
        return ParseDigits(typed.Negative, typed.Integer, typed.Fraction);
    }
    return m_content.Stored;
}

TNumericEntry::TCheck TNumericEntry::check() const {
    const double raw = rawValue();
    if (std::isnan(raw)) {
        return TCheck::NotANumber;
    }
    if (std::fabs(raw) > RangeLimit) {
        return TCheck::OutOfRange;
    }
    return TCheck::Valid;
}

double TNumericEntry::value() const {
    if (check() != TCheck::Valid) {
        return 0.0;
    }
    if (m_content.Typed) {
        return rawValue();
    }
    return FieldValue(m_content.Stored, m_mask);
}

std::string TNumericEntry::text() const {
    if (m_content.Typed) {
        const TTypedNumber& typed = *m_content.Typed;
        return format(typed.Negative, typed.Integer, typed.Fraction);
    }
    if (!std::isfinite(m_content.Stored)) {
        return {};
    }
    const TShownDigits shown = RoundForDisplay(m_content.Stored, m_mask.Decimals);
    return format(shown.Negative, shown.Integer, shown.Fraction);
}

std::string TNumericEntry::format(bool negative, std::string_view integer,
                                  std::string_view fraction) const {
    std::string out = negative ? "-" : "";
    if (m_mask.CurrencySymbol) {
        out += m_currencySymbol;
    }
    // The sign goes before the currency symbol, so the number itself is written unsigned.
    std::string padded(fraction);
    padded.append(static_cast<std::size_t>(m_mask.Decimals) - fraction.size(), '0');
    out +=
        DecimalText(false, integer, padded, TNumberFormat{m_decimalSeparator, m_thousandSeparator});
    return out;
}

bool TNumericEntry::exceedsMask() const {
    if (m_content.Typed || !std::isfinite(m_content.Stored)) {
        return false;
    }
    const TShownDigits shown = RoundForDisplay(m_content.Stored, m_mask.Decimals);
    return isWiderThanMask(shown.Negative, shown.Integer);
}

bool TNumericEntry::isWiderThanMask(bool negative, std::string_view integer) const {
    return IsWiderThanMask(m_mask, negative, integer);
}

void TNumericEntry::enter() {
    m_contentAtEntry = m_content;
    m_allSelected = true;
}

void TNumericEntry::leave() {
    if (m_content.Typed && check() == TCheck::Valid) {
        m_content = TContent{value(), std::nullopt};
    }
    m_contentAtEntry.reset();
    m_allSelected = false;
}

void TNumericEntry::restore() {
    if (m_contentAtEntry) {
        m_content = *m_contentAtEntry;
    }
    m_allSelected = true;
}

void TNumericEntry::selectAll() {
    m_allSelected = true;
}

void TNumericEntry::deselect() {
    m_allSelected = false;
}

TNumericEntry::TTypedNumber TNumericEntry::typedOrShown() const {
    if (m_content.Typed) {
        return *m_content.Typed;
    }
    TTypedNumber number;
    if (!std::isfinite(m_content.Stored)) {
        return number;
    }
    const TShownDigits shown = RoundForDisplay(m_content.Stored, m_mask.Decimals);
    number.Negative = shown.Negative;
    number.Integer = shown.Integer;
    number.Fraction = shown.Fraction.substr(0, shown.Fraction.find_last_not_of('0') + 1);
    number.Point = !number.Fraction.empty();
    return number;
}

bool TNumericEntry::append(TTypedNumber& number, std::string_view character) const {
    const auto integerLength = static_cast<int>(number.Integer.size());
    if (IsDigit(character)) {
        if (number.Point) {
            if (static_cast<int>(number.Fraction.size()) >= m_mask.Decimals) {
                return false;
            }
            number.Fraction += character;
            return true;
        }
        if (character == "0" && number.Integer.empty()) {
            return true;
        }
        if (integerLength + (number.Negative ? 1 : 0) >= m_mask.IntegerDigits) {
            return false;
        }
        number.Integer += character;
        return true;
    }
    if (character == m_decimalSeparator) {
        if (number.Point || m_mask.Decimals <= 0) {
            return false;
        }
        number.Point = true;
        return true;
    }
    if (character == "-") {
        if (number.Negative) {
            number.Negative = false;
            return true;
        }
        if (integerLength >= m_mask.IntegerDigits) {
            return false;
        }
        number.Negative = true;
        return true;
    }
    return false;
}

bool TNumericEntry::type(std::string_view character) {
    TTypedNumber number = m_allSelected ? TTypedNumber{} : typedOrShown();
    if (!append(number, character)) {
        return false;
    }
    m_content.Typed = std::move(number);
    m_allSelected = false;
    return true;
}

bool TNumericEntry::removeLast() {
    if (m_allSelected) {
        clear();
        return true;
    }
    TTypedNumber number = typedOrShown();
    if (!number.Fraction.empty()) {
        number.Fraction.pop_back();
    } else if (number.Point) {
        number.Point = false;
    } else if (!number.Integer.empty()) {
        number.Integer.pop_back();
    } else if (number.Negative) {
        number.Negative = false;
    } else {
        return false;
    }
    m_content.Typed = std::move(number);
    return true;
}

void TNumericEntry::clear() {
    m_content.Typed = TTypedNumber{};
    m_allSelected = false;
}

void TNumericEntry::paste(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = FirstUtf8Character(text);
        type(character);
        text.remove_prefix(character.size());
    }
}

} // namespace velmora
