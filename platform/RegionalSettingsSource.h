// SPDX-License-Identifier: MIT
#pragma once

#include "core/RegionalSettings.h"

namespace velmora {

/// The five regional settings of a locale, read without touching the process locale.
/// `localeName` empty means the user's locale from the environment (LC_ALL, LC_MONETARY,
/// LC_NUMERIC, LANG). A locale that cannot be loaded, or a setting it leaves unset, gives the
/// defaults: no currency symbol, formats 0, "," and ".".
TRegionalSettings ReadRegionalSettings(const char* localeName = "");

/// POSIX systems only: maps the placement of the currency symbol and sign onto the 0..3 positive
/// and 0..15 negative currency formats. Values outside their POSIX range count as unset.
int PositiveCurrencyFormat(int csPrecedes, int sepBySpace);
int NegativeCurrencyFormat(int csPrecedes, int sepBySpace, int signPosition);

} // namespace velmora
