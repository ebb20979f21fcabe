// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

/// The sheets a printed report is laid out for.
enum class TPaperSize {
    A4,     // 210 x 297 mm
    Letter, // 8.5 x 11 in
};

/// The sheet a locale's region prints on: Letter for the territories whose locales use it
/// (the United States, Canada, Mexico, the Philippines and a few of the Americas), A4 for every
/// other and for a name without a territory ("C", "POSIX"). Takes "en_US.UTF-8", "fr_CA@euro"
/// and "en-US" alike.
TPaperSize PaperSizeOfLocale(std::string_view localeName);

/// "a4" or "letter", as `--page-size` takes them; empty for any other text.
std::optional<TPaperSize> PaperSizeNamed(std::string_view name);

} // namespace velmora
