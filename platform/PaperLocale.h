// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora {

/// The name of the user's locale for paper ("en_US.UTF-8", "de-DE"): on POSIX systems the
/// first set of LC_ALL, LC_PAPER and LANG, on Windows the user's default locale. Empty when
/// none is set.
std::string UserPaperLocaleName();

} // namespace velmora
