// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

/// A CSV field: in double quotation marks, each one doubled, when it holds a comma, a
/// quotation mark, a line break or blanks at either end (which a reader would trim);
/// otherwise as it is.
std::string CsvField(std::string_view text);

/// One CSV record: the fields as CsvField writes them, separated by commas, ended by
/// `lineEnd` ("\r\n" for the rows a person may open in a spreadsheet, "\n" for a schedule).
std::string CsvRecord(std::initializer_list<std::string_view> fields, std::string_view lineEnd);

} // namespace velmora
