// SPDX-License-Identifier: MIT
#include "IniDocument.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view NewLineEnding = "\r\n";
constexpr std::string_view Blanks = " \t\v";
constexpr std::string_view LineEnds = "\r\n";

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

/// One line of the bytes: where its text starts, the text without its line end, and where
/// the next line starts.
struct TLine {
    std::size_t Start = 0;
    std::string_view Text;
    std::size_t Next = 0;

    bool HasEnding() const { return Next > Start + Text.size(); }
};

/// Walks the lines of the bytes, the byte-order mark skipped.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view bytes)
        : m_bytes(bytes),
          m_position(bytes.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0) {}

    std::optional<TLine> next() {
        if (m_position >= m_bytes.size()) {
            return std::nullopt;
        }
        TLine line;
        line.Start = m_position;
        const std::size_t end =
            std::min(m_bytes.find_first_of(LineEnds, m_position), m_bytes.size());
        line.Text = m_bytes.substr(m_position, end - m_position);
        std::size_t next = end;
        if (next < m_bytes.size()) {
            next += m_bytes.substr(next).starts_with(NewLineEnding) ? NewLineEnding.size() : 1U;
        }
        line.Next = m_position = next;
        return line;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position;
};

std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = TrimLeft(line);
    if (!text.starts_with('[')) {
        return std::nullopt;
    }
    const std::string_view inside = text.substr(1);
    return Trim(inside.substr(0, inside.find(']')));
}

struct TKeyLine {
    std::string_view Name;
    std::size_t ValueStart; // offset in the line of the first byte after the "="
};

std::optional<TKeyLine> KeyLine(std::string_view line) {
    const std::string_view text = TrimLeft(line);
    if (text.starts_with('[') || text.starts_with(';')) {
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
    return text.find_first_of(LineEnds) != text.npos;
}

void CheckName(std::string_view name, bool isKey) {
    const bool readable = !name.empty() && Trim(name) == name && !HasLineBreak(name) &&
                          (isKey ? name.find('=') == std::string_view::npos &&
                                       !name.starts_with('[') && !name.starts_with(';')
                                 : name.find(']') == std::string_view::npos);
    if (!readable) {
        throw std::invalid_argument("Not a usable initialization-file name: " + std::string(name));
    }
}

/// Calls `onKeyLine(line, keyLine)` for each key line of the first section named `section`
/// until it returns false; returns the section's line, or nothing when there is no such
/// section.
template <typename OnKeyLine>
std::optional<TLine> WalkSection(std::string_view bytes, std::string_view section,
                                 OnKeyLine onKeyLine) {
    TLineCursor cursor(bytes);
    std::optional<TLine> sectionLine;
    while (const auto line = cursor.next()) {
        const auto name = SectionName(line->Text);
        if (sectionLine) {
            if (name) {
                break;
            }
            const auto keyLine = KeyLine(line->Text);
            if (keyLine && !onKeyLine(*line, *keyLine)) {
                break;
            }
        } else if (name && SameName(*name, section)) {
            sectionLine = line;
        }
    }
    return sectionLine;
}

std::string CleanValue(std::string_view value) {
    std::string clean(value);
    std::ranges::replace_if(
        clean, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return clean;
}

} // namespace

std::optional<std::string> TIniDocument::get(std::string_view section, std::string_view key) const {
    const std::string_view keys[] = {key};
    return std::move(get(section, keys).front());
}

std::vector<std::optional<std::string>>
TIniDocument::get(std::string_view section, std::span<const std::string_view> keys) const {
    std::vector<std::optional<std::string>> values(keys.size());
    std::size_t found = 0;
    // A section of millions of lines is read only as far as the last key asked for.
    WalkSection(m_bytes, section, [&](const TLine& line, const TKeyLine& keyLine) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!values[i] && SameName(keyLine.Name, keys[i])) {
                values[i] = ValueText(line.Text.substr(keyLine.ValueStart));
                ++found;
            }
        }
        return found < keys.size();
    });
    return values;
}

void TIniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    const TIniEntry entries[] = {{key, value}};
    set(section, entries);
}

void TIniDocument::set(std::string_view section, std::span<const TIniEntry> entries) {
    CheckName(section, false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CheckName(entries[i].Key, true);
        for (std::size_t j = 0; j < i; ++j) {
            if (SameName(entries[i].Key, entries[j].Key)) {
                throw std::invalid_argument("Key given twice: " + std::string(entries[i].Key));
            }
        }
    }

    // Where each entry's existing line is, and the line new keys go after.
    std::vector<std::optional<TLine>> existing(entries.size());
    std::vector<std::size_t> valueStarts(entries.size());
    std::optional<TLine> lastKeyLine;
    const auto sectionLine =
        WalkSection(m_bytes, section, [&](const TLine& line, const TKeyLine& keyLine) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!existing[i] && SameName(keyLine.Name, entries[i].Key)) {
                    existing[i] = line;
                    valueStarts[i] = keyLine.ValueStart;
                }
            }
            lastKeyLine = line;
            return true;
        });

    std::string added;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!existing[i]) {
            added += std::string(entries[i].Key) + "=" + CleanValue(entries[i].Value) +
                     std::string(NewLineEnding);
        }
    }

    std::string result;
    result.reserve(m_bytes.size() + added.size() + section.size() + 8);
    if (!sectionLine) {
        result = m_bytes;
        if (TLineCursor(m_bytes).next() && !m_bytes.ends_with('\n') && !m_bytes.ends_with('\r')) {
            result += NewLineEnding;
        }
        result += "[" + std::string(section) + "]" + std::string(NewLineEnding) + added;
        m_bytes = std::move(result);
        return;
    }

    // The replaced lines in file order, each with the entry it takes its value from.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (existing[i]) {
            order.push_back(i);
        }
    }
    std::ranges::sort(order, {}, [&](std::size_t i) { return existing[i]->Start; });

    const TLine anchor = lastKeyLine.value_or(*sectionLine);
    std::size_t copied = 0;
    const auto copyUpTo = [&](std::size_t end) {
        result.append(m_bytes, copied, end - copied);
        copied = end;
    };
    // The rest of the line from the end of its text; a line without a line end gets one.
    const auto finishLine = [&](const TLine& line) {
        copyUpTo(line.Next);
        if (!line.HasEnding()) {
            result += NewLineEnding;
        }
    };
    bool anchorFinished = false;
    for (const std::size_t i : order) {
        const TLine& line = *existing[i];
        copyUpTo(line.Start + valueStarts[i]);
        result += CleanValue(entries[i].Value);
        copied = line.Start + line.Text.size();
        finishLine(line);
        anchorFinished = anchorFinished || line.Start == anchor.Start;
    }
    if (!added.empty()) {
        if (!anchorFinished) {
            copyUpTo(anchor.Start + anchor.Text.size());
            finishLine(anchor);
        }
        result += added;
    }
    copyUpTo(m_bytes.size());
    m_bytes = std::move(result);
}

} // namespace velmora
