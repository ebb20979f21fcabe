// SPDX-License-Identifier: MIT
#include "platform/RegionalSettingsSource.h"

#include "core/Utf8.h"

#include <QString>
#include <windows.h>

namespace velmora {

namespace {

// Empty when the value cannot be read.
std::string LocaleText(LCTYPE type) {
    wchar_t buffer[64] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 64);
    if (length <= 1) {
        return {};
    }
    return QString::fromWCharArray(buffer, length - 1).toStdString();
}

int LocaleNumber(LCTYPE type) {
    DWORD value = 0;
    const int read =
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&value), sizeof(value) / sizeof(wchar_t));
    return read > 0 ? static_cast<int>(value) : 0;
}

} // namespace

TRegionalSettings ReadRegionalSettings(const char* /*localeName*/) {
    TRegionalSettings settings;
    settings.CurrencySymbol = LocaleText(LOCALE_SCURRENCY);
    settings.PositiveCurrencyFormat = LocaleNumber(LOCALE_ICURRENCY);
    settings.NegativeCurrencyFormat = LocaleNumber(LOCALE_INEGCURR);
    const std::string thousands = LocaleText(LOCALE_STHOUSAND);
    const std::string decimal = LocaleText(LOCALE_SDECIMAL);
    // A value that cannot be read keeps its default; one that reads as empty is left out.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, nullptr, 0) > 0) {
        settings.ThousandSeparator = std::string(FirstUtf8Character(thousands));
    }
    if (!decimal.empty()) {
        settings.DecimalSeparator = std::string(FirstUtf8Character(decimal));
    }
    return settings;
}

} // namespace velmora
