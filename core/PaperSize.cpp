// SPDX-License-Identifier: MIT
#include "PaperSize.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The territories whose locales print on Letter in the C library's locale data (LC_PAPER).
constexpr std::array<std::string_view, 13> LetterTerritories{
    "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

std::string_view TerritoryOf(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of(".@");
    const std::string_view languageAndTerritory = localeName.substr(0, end);
    const std::size_t separator = languageAndTerritory.find_first_of("_-");
    if (separator == std::string_view::npos) {
        return {};
    }
    // "sr-Latn-RS": the territory is the last part.
    const std::size_t last = languageAndTerritory.find_last_of("_-");
    return languageAndTerritory.substr(last + 1);
}

} // namespace

TPaperSize PaperSizeOfLocale(std::string_view localeName) {
    const std::string_view territory = TerritoryOf(localeName);
    return std::ranges::find(LetterTerritories, territory) != LetterTerritories.end()
               ? TPaperSize::Letter
               : TPaperSize::A4;
}

std::optional<TPaperSize> PaperSizeNamed(std::string_view name) {
    if (name == "a4") {
        return TPaperSize::A4;
    }
    if (name == "letter") {
        return TPaperSize::Letter;
    }
    return std::nullopt;
}

} // namespace velmora
