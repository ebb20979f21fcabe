// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One key and the value to give it.
struct TIniEntry {
    std::string_view Key;
    std::string_view Value;
};

/// An initialization file held as its bytes, read and changed the way the Windows
/// private-profile functions do it, so a file edited by hand or by another program keeps
/// every line the program does not set.
///
/// The bytes are the file's own 8-bit encoding; this class never converts them. It keeps no
/// copy of the lines: each read or change is one pass over the bytes, so a file of millions
/// of lines costs its own size in memory.
///
/// How lines are read:
/// - A line ends at CR LF, LF or a lone CR; each line keeps its own line end, and the last
///   line may have none. Unchanged lines are serialized exactly as they were read, so
///   `TIniDocument(bytes).serialize() == bytes` for any bytes.
/// - A UTF-8 byte-order mark at the start is kept for the serialization and skipped for
///   reading, so the first section of a file saved by such an editor is still found (the
///   Windows functions would miss it).
/// - Blanks are spaces, tabs and vertical tabs. A line whose first non-blank character is "["
///   opens a section: its name is the text after the "[" up to the first "]", or to the end of
///   the line when there is none, without blanks around it. What follows the "]" is ignored.
/// - A line whose first non-blank character is ";" is a comment. Any other line holding "="
///   is a key line: the name is the text before the first "=", without blanks around it.
///   Lines without "=", comments and key lines before the first section belong to no key;
///   they are kept but never read or changed.
/// - Names are matched ignoring the case of the letters A-Z.
/// - Of several sections with the same name only the first is used, for reading and for
///   writing; of several keys with the same name in it, only the first. The others are kept.
class TIniDocument {
public:
    /// Windows reads values into a buffer of 2048 characters, terminator included.
    static constexpr std::size_t MaxValueLength = 2047;

    TIniDocument() = default;
    explicit TIniDocument(std::string bytes) : m_bytes(std::move(bytes)) {}
    explicit TIniDocument(std::string_view bytes) : m_bytes(bytes) {}
    explicit TIniDocument(const char* bytes) : m_bytes(bytes) {}

    /// The value of `key` in `section`: the text after the first "=", without blanks around
    /// it, without one pair of enclosing double or single quotation marks, cut to its first
    /// MaxValueLength bytes. Empty optional when the section or the key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    /// The values of several keys of one section, in the order of `keys`, read in one pass.
    std::vector<std::optional<std::string>> get(std::string_view section,
                                                std::span<const std::string_view> keys) const;

    /// Gives `key` in `section` the text `value`. An existing key keeps its line with
    /// everything up to its "=" and gets the new text after it; a replaced line that had no
    /// line end (the last of the file) gets CR LF, as the platform writes it. A missing key goes
    /// in after the last key line of its section (after the section line when it has none), so
    /// blank lines and comments before the next section stay where they are. A missing section
    /// goes at the end of the file, followed by its key. New lines end in CR LF.
    ///
    /// Each CR and LF in `value` is written as a blank, so no value can add lines, keys or
    /// sections. Throws std::invalid_argument for a name that could not be read back: empty,
    /// with blanks at either end or a line break, a section name with "]", a key name with "="
    /// or starting with "[" or ";".
    void set(std::string_view section, std::string_view key, std::string_view value);

    /// Sets several keys of one section as one set after the other would, in one pass. Throws
    /// std::invalid_argument, changing nothing, for an unusable name or a key given twice.
    void set(std::string_view section, std::span<const TIniEntry> entries);

    const std::string& serialize() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace velmora
