// SPDX-License-Identifier: MIT
#include "ColumnNames.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

// Longer texts are cut: enough to recognise a value, short enough for one line of a terminal.
constexpr std::size_t ExcerptBytes = 40;

constexpr std::array<std::pair<std::string_view, TColumn>, 6> Names{{
    {"description", TColumn::Description},
    {"description of debt", TColumn::Description},
    {"balance", TColumn::Balance},
    {"rate", TColumn::Rate},
    {"annual interest rate", TColumn::Rate},
    {"minimum", TColumn::Minimum},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lowerName[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<TColumn> ColumnNamed(std::string_view name) {
    while (!name.empty() && IsBlank(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && IsBlank(name.back())) {
        name.remove_suffix(1);
    }
    for (const auto& [text, column] : Names) {
        if (SameLetters(name, text)) {
            return column;
        }
    }
    return std::nullopt;
}

std::string_view ShortName(TColumn column) {
    switch (column) {
    case TColumn::Description:
        return "description";
    case TColumn::Balance:
        return "balance";
    case TColumn::Rate:
        return "rate";
    case TColumn::Minimum:
        break;
    }
    return "minimum";
}

std::string QuotedExcerpt(std::string_view text) {
    if (text.size() <= ExcerptBytes) {
        return "\"" + std::string(text) + "\"";
    }
    std::size_t cut = ExcerptBytes;
    // Never in the middle of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "\"" + std::string(text.substr(0, cut)) + "\u2026\" (" + std::to_string(text.size()) +
           " bytes)";
}

std::string SizeText(std::uint64_t bytes) {
    constexpr std::array<std::string_view, 3> Units{"GiB", "MiB", "KiB"};
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const unsigned shift = 30 - 10 * static_cast<unsigned>(i);
        if (bytes >= (std::uint64_t{1} << shift) && bytes % (std::uint64_t{1} << shift) == 0) {
            return std::to_string(bytes >> shift) + " " + std::string(Units[i]);
        }
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace velmora
