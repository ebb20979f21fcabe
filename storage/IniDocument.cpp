// SPDX-License-Identifier: MIT
#include "IniDocument.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view NewLineEnding = "\r\n";
constexpr std::string_view Blanks = " \t";

std::string_view TrimLeft(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = TrimLeft(line);
    if (!text.starts_with('[')) {
        return std::nullopt;
    }
    const std::size_t close = text.rfind(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(text.substr(1, close - 1));
}

struct TKeyLine {
    std::string_view Name;
    std::size_t ValueStart; // offset of the first byte after the "="
};

std::optional<TKeyLine> KeyLine(std::string_view line) {
    if (SectionName(line) || TrimLeft(line).starts_with(';')) {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return TKeyLine{Trim(line.substr(0, equals)), equals + 1};
}

std::string ValueText(std::string_view raw) {
    std::string_view value = Trim(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, TIniDocument::MaxValueLength));
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

void CheckName(std::string_view name, bool isKey) {
    const bool readable = !name.empty() && Trim(name) == name && !HasLineBreak(name) &&
                          (!isKey || (name.find('=') == std::string_view::npos &&
                                      !name.starts_with('[') && !name.starts_with(';')));
    if (!readable) {
        throw std::invalid_argument("Not a usable initialization-file name: " + std::string(name));
    }
}

} // namespace

TIniDocument::TIniDocument(std::string_view bytes) {
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        m_byteOrderMark = Utf8ByteOrderMark;
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    }
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            m_lines.push_back({std::string(bytes), {}});
            break;
        }
        const std::size_t endingLength = bytes.substr(end).starts_with(NewLineEnding) ? 2 : 1;
        m_lines.push_back(
            {std::string(bytes.substr(0, end)), std::string(bytes.substr(end, endingLength))});
        bytes.remove_prefix(end + endingLength);
    }
}

std::optional<std::size_t> TIniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i].Text);
        if (name && SameName(*name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t TIniDocument::sectionEnd(std::size_t sectionLine) const {
    std::size_t end = sectionLine + 1;
    while (end < m_lines.size() && !SectionName(m_lines[end].Text)) {
        ++end;
    }
    return end;
}

std::optional<std::string> TIniDocument::get(std::string_view section, std::string_view key) const {
    const auto sectionLine = findSection(section);
    if (!sectionLine) {
        return std::nullopt;
    }
    const std::size_t end = sectionEnd(*sectionLine);
    for (std::size_t i = *sectionLine + 1; i < end; ++i) {
        const std::string_view text = m_lines[i].Text;
        const auto keyLine = KeyLine(text);
        if (keyLine && SameName(keyLine->Name, key)) {
            return ValueText(text.substr(keyLine->ValueStart));
        }
    }
    return std::nullopt;
}

void TIniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    CheckName(section, false);
    CheckName(key, true);
    std::string cleanValue(value);
    std::ranges::replace_if(
        cleanValue, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string keyLineText = std::string(key) + "=" + cleanValue;

    const auto sectionLine = findSection(section);
    if (!sectionLine) {
        if (!m_lines.empty() && m_lines.back().Ending.empty()) {
            m_lines.back().Ending = NewLineEnding;
        }
        m_lines.push_back({"[" + std::string(section) + "]", std::string(NewLineEnding)});
        m_lines.push_back({std::move(keyLineText), std::string(NewLineEnding)});
        return;
    }

    const std::size_t end = sectionEnd(*sectionLine);
    std::size_t lastKeyLine = *sectionLine;
    for (std::size_t i = *sectionLine + 1; i < end; ++i) {
        std::string& text = m_lines[i].Text;
        const auto keyLine = KeyLine(text);
        if (!keyLine) {
            continue;
        }
        if (SameName(keyLine->Name, key)) {
            text.replace(keyLine->ValueStart, std::string::npos, cleanValue);
            return;
        }
        lastKeyLine = i;
    }
    if (m_lines[lastKeyLine].Ending.empty()) {
        m_lines[lastKeyLine].Ending = NewLineEnding;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(lastKeyLine + 1),
                   {std::move(keyLineText), std::string(NewLineEnding)});
}

std::string TIniDocument::serialize() const {
    std::string bytes = m_byteOrderMark;
    for (const TLine& line : m_lines) {
        bytes += line.Text;
        bytes += line.Ending;
    }
    return bytes;
}

} // namespace velmora
