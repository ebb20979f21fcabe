// SPDX-License-Identifier: MIT
#include "platform/PaperLocale.h"

#include "WideText.h"

#include <windows.h>

namespace velmora {

std::string UserPaperLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) {
        return {};
    }
    return Utf8FromWide(name);
}

} // namespace velmora
