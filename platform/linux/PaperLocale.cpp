// SPDX-License-Identifier: MIT
#include "platform/PaperLocale.h"

#include <array>
#include <cstdlib>

namespace velmora {

std::string UserPaperLocaleName() {
    // The order in which the C library picks the locale of one category.
    constexpr std::array<const char*, 3> Variables{"LC_ALL", "LC_PAPER", "LANG"};
    for (const char* variable : Variables) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace velmora
