// SPDX-License-Identifier: MIT
#include "LocaleSettings.h"

#include "WideText.h"
#include "core/Utf8.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

namespace {

// Nothing when the value cannot be read.
std::optional<std::string> LocaleText(LCID locale, LCTYPE type) {
    std::array<wchar_t, 64> buffer{};
    const int length = GetLocaleInfoW(locale, type, buffer.data(), static_cast<int>(buffer.size()));
    // Zero means failure, which includes a value too long for the 64 characters of the buffer.
    if (length <= 0) {
        return std::nullopt;
    }
    // The length counts the terminating null: "kr" gives 3, and 2 characters are kept. An empty
    // setting gives 1 and so an empty string, which callers can tell from a failed read.
    return Utf8FromWide(std::wstring_view(buffer.data(), static_cast<std::size_t>(length - 1)));
}

int LocaleNumber(LCID locale, LCTYPE type) {
    DWORD value = 0;
    // With LOCALE_RETURN_NUMBER the buffer is the number itself, its size counted in wchar_t.
    const int read =
        GetLocaleInfoW(locale, type | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&value),
                       sizeof(value) / sizeof(wchar_t));
    // A failed read gives 0, which is also a valid format number, so callers cannot tell the two
    // apart.
    return read > 0 ? static_cast<int>(value) : 0;
}

} // namespace

TRegionalSettings RegionalSettingsOfLocale(LCID locale) {
    TRegionalSettings settings;
    settings.CurrencySymbol = LocaleText(locale, LOCALE_SCURRENCY).value_or(std::string());
    settings.PositiveCurrencyFormat = LocaleNumber(locale, LOCALE_ICURRENCY);
    settings.NegativeCurrencyFormat = LocaleNumber(locale, LOCALE_INEGCURR);
    // Only a failed read keeps the default separator; one read as empty replaces it.
    if (const auto thousands = LocaleText(locale, LOCALE_STHOUSAND)) {
        settings.ThousandSeparator = std::string(FirstUtf8Character(*thousands));
    }
    if (const auto decimal = LocaleText(locale, LOCALE_SDECIMAL)) {
        settings.DecimalSeparator = std::string(FirstUtf8Character(*decimal));
    }
    return settings;
}

TRegionalSettings ThreadLocaleSettings() {
    return RegionalSettingsOfLocale(GetThreadLocale());
}

} // namespace velmora
