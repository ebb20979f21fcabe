// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora {

/// The user's regional settings that number texts depend on. Always passed in explicitly,
/// never read from process-wide state, so every formatting call is reproducible.
struct TRegionalSettings {
    std::string CurrencySymbol;          // UTF-8, any length, may be empty
    int PositiveCurrencyFormat = 0;      // 0..3, see FormatCurrency
    int NegativeCurrencyFormat = 0;      // 0..15, see FormatCurrency
    std::string ThousandSeparator = ","; // one UTF-8 character, or empty to leave it out
    std::string DecimalSeparator = ".";  // one UTF-8 character, or empty to leave it out

    friend bool operator==(const TRegionalSettings&, const TRegionalSettings&) = default;
};

/// The settings of the United States locale, used where a test or fallback needs known values.
inline TRegionalSettings UnitedStatesSettings() {
    return TRegionalSettings{"$", 0, 0, ",", "."};
}

} // namespace velmora
