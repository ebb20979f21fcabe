// SPDX-License-Identifier: MIT
#pragma once

#include "FieldValue.h"
#include "RegionalSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The calculator-style entry behind a numeric field: the value it shows, the number the
/// user is building while the field has the focus, and the rules of what may be typed. It
/// knows no toolkit, so the widget only forwards keys and shows text().
///
/// The number under construction is kept as the characters typed, not as a double, so
/// value() is the decimal number shown, to the last bit, and Backspace removes exactly what
/// was typed last.
class TNumericEntry {
public:
    /// The outcome of the check made when the user leaves the field.
    enum class TCheck { Valid, NotANumber, OutOfRange };

    /// Largest magnitude the field accepts.
    static constexpr double RangeLimit = FieldRangeLimit;

    explicit TNumericEntry(TNumericMask mask);

    /// The decimal separator, the thousands separator and the currency symbol are the first
    /// character of each setting. An empty or unusable decimal separator becomes "."; when
    /// both separators are the same, "." and "," are used instead.
    void setRegionalSettings(const TRegionalSettings& settings);

    /// Replaces the content, dropping any number under construction; the selection stays.
    void setValue(double value);

    /// The number shown. A value set from outside with more integer digits than the mask
    /// holds is returned exactly as it was set. Content that fails check() yields 0.
    double value() const;

    /// The content as shown, UTF-8, without padding: "-$1,234.50". Empty for content that is
    /// not a number.
    std::string text() const;

    /// Whether the content needs more integer positions than the mask has, the sign of a
    /// negative value counting as one; only a value set from outside can.
    bool exceedsMask() const;

    TCheck check() const;

    /// The field received the focus: remember the content for restore() and select it all.
    void enter();
    /// The field lost the focus to another control: the number under construction becomes the
    /// value (unless it fails the check, so nothing the user sees is lost).
    void leave();
    /// Back to the content remembered by enter(), all selected.
    void restore();

    void selectAll();
    void deselect();
    bool allSelected() const { return m_allSelected; }

    /// Types one character (one UTF-8 code point). While all is selected, an accepted
    /// character starts a new number. False when refused; nothing has changed then.
    bool type(std::string_view character);

    /// Backspace: removes the last character typed, then the sign; with all selected, clears
    /// the number. False when there was nothing to remove.
    bool removeLast();

    /// An empty number under construction, shown as zero.
    void clear();

    /// Types the characters of `text` one by one, skipping the refused ones.
    void paste(std::string_view text);

private:
    struct TTypedNumber {
        bool Negative = false;
        std::string Integer; // digits before the point, never a leading zero
        bool Point = false;
        std::string Fraction; // digits after the point, at most the mask's decimals
    };
    struct TContent {
        double Stored = 0.0;               // the value last set from outside
        std::optional<TTypedNumber> Typed; // the number under construction, when there is one
    };

    TTypedNumber typedOrShown() const;
    bool append(TTypedNumber& number, std::string_view character) const;
    std::string format(bool negative, std::string_view integer, std::string_view fraction) const;
    bool isWiderThanMask(bool negative, std::string_view integer) const;
    double rawValue() const;

    TNumericMask m_mask;
    std::string m_decimalSeparator;
    std::string m_thousandSeparator;
    std::string m_currencySymbol;
    TContent m_content;
    std::optional<TContent> m_contentAtEntry;
    bool m_allSelected = false;
};

} // namespace velmora
