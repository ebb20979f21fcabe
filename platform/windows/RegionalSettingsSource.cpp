// SPDX-License-Identifier: MIT
#include "platform/RegionalSettingsSource.h"

#include "platform/windows/LocaleSettings.h"

namespace velmora {

// Windows formats with the thread locale; a locale name does not apply here.
TRegionalSettings ReadRegionalSettings(const char* /*localeName*/) {
    return ThreadLocaleSettings();
}

} // namespace velmora
