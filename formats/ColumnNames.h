// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The values a row of an input file holds, in the order the window shows them.
enum class TColumn { Description, Balance, Rate, Minimum };

/// The column a CSV header cell or JSON field name stands for: the short names description,
/// balance, rate and minimum, or the window's captions "Description of Debt", "Balance" and
/// "Annual Interest Rate"; any case, blanks around ignored. Empty optional for any other name.
std::optional<TColumn> ColumnNamed(std::string_view name);

/// The short name of `column`, as messages and the writers spell it.
std::string_view ShortName(TColumn column);

/// `text` in quotation marks, cut to its first characters when long, so a message about a
/// field of any size stays one short line: "\"123456…\" (10000000 bytes)".
std::string QuotedExcerpt(std::string_view text);

/// A size limit for messages: "4 MiB", "16 GiB", else in bytes.
std::string SizeText(std::uint64_t bytes);

} // namespace velmora
