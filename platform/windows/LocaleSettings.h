// SPDX-License-Identifier: MIT
#pragma once

#include "core/RegionalSettings.h"

#include <windows.h>

namespace velmora {

/// The five regional settings of a Windows locale: its currency symbol (empty if it cannot be
/// read), positive and negative currency formats (0 if they cannot be read), and the first
/// character of its thousands and decimal separators ("," and "." if they cannot be read; a
/// separator the locale sets to nothing stays empty).
TRegionalSettings RegionalSettingsOfLocale(LCID locale);

/// The settings of the calling thread's locale, which is what the program formats with.
TRegionalSettings ThreadLocaleSettings();

} // namespace velmora
