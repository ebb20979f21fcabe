// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A JSON string with its quotation marks; UTF-8 is kept, quotation marks and backslashes are
/// escaped with a backslash and every control character as \u00XX.
std::string JsonString(std::string_view text);

} // namespace velmora
