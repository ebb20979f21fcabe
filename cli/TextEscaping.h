// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A CSV field: in double quotation marks, each one doubled, when it holds a comma, a
/// quotation mark, a line break or blanks at either end; otherwise as it is.
std::string CsvField(std::string_view text);

/// A JSON string with its quotation marks; UTF-8 is kept, quotation marks, backslashes and
/// control characters are escaped.
std::string JsonString(std::string_view text);

} // namespace velmora
