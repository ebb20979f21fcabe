// SPDX-License-Identifier: MIT
#include "platform/RegionalSettingsSource.h"

#include "core/Utf8.h"

#include <array>
#include <clocale>
#include <locale.h>

namespace velmora {

namespace {

bool IsSet(int value, int largest) {
    return value >= 0 && value <= largest;
}

// By blank rule (none; between symbol and number; between sign and symbol where they
// touch), then symbol after / before the number, then the sign's POSIX position 0..4
// (parentheses, before all, after all, before the symbol, after the symbol). Where no
// format matches exactly, the nearest one keeps the sign on the same side.
constexpr std::array<std::array<std::array<int, 5>, 2>, 3> NegativeFormats = {{
    {{{4, 5, 7, 6, 7}, {0, 1, 3, 1, 2}}},
    {{{15, 8, 10, 13, 10}, {14, 9, 11, 9, 12}}},
    {{{15, 8, 7, 13, 7}, {14, 1, 11, 1, 12}}},
}};

} // namespace

int PositiveCurrencyFormat(int csPrecedes, int sepBySpace) {
    const bool symbolFirst = !IsSet(csPrecedes, 1) || csPrecedes == 1;
    const bool blank = sepBySpace == 1 || sepBySpace == 2;
    return (symbolFirst ? 0 : 1) + (blank ? 2 : 0);
}

int NegativeCurrencyFormat(int csPrecedes, int sepBySpace, int signPosition) {
    const bool symbolFirst = !IsSet(csPrecedes, 1) || csPrecedes == 1;
    const int blankRule = IsSet(sepBySpace, 2) ? sepBySpace : 0;
    const int position = IsSet(signPosition, 4) ? signPosition : 0;
    return NegativeFormats[static_cast<std::size_t>(blankRule)][symbolFirst ? 1 : 0]
                          [static_cast<std::size_t>(position)];
}

TRegionalSettings ReadRegionalSettings(const char* localeName) {
    TRegionalSettings settings;
    const locale_t locale = newlocale(LC_MONETARY_MASK | LC_NUMERIC_MASK, localeName, nullptr);
    if (locale == nullptr) {
        return settings;
    }
    // localeconv() reads the calling thread's locale; switching only this thread for the
    // read leaves the process locale (which Qt set) alone.
    const locale_t previous = uselocale(locale);
    const lconv* conventions = localeconv();

    settings.CurrencySymbol = conventions->currency_symbol;
    const bool currencyKnown = IsSet(conventions->p_cs_precedes, 1);
    settings.PositiveCurrencyFormat =
        currencyKnown
            ? PositiveCurrencyFormat(conventions->p_cs_precedes, conventions->p_sep_by_space)
            : 0;
    settings.NegativeCurrencyFormat =
        IsSet(conventions->n_cs_precedes, 1)
            ? NegativeCurrencyFormat(conventions->n_cs_precedes, conventions->n_sep_by_space,
                                     conventions->n_sign_posn)
            : 0;
    settings.ThousandSeparator = std::string(FirstUtf8Character(conventions->thousands_sep));
    const std::string_view decimal = FirstUtf8Character(conventions->decimal_point);
    if (!decimal.empty()) {
        settings.DecimalSeparator = std::string(decimal);
    }

    uselocale(previous);
    freelocale(locale);
    return settings;
}

} // namespace velmora
