// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// An initialization file held as its lines, read and changed the way the Windows
/// private-profile functions do it, so a file edited by hand or by another program keeps
/// every line the program does not set.
///
/// The bytes are the file's own 8-bit encoding; this class never converts them.
///
/// How lines are read:
/// - A line ends at CR LF, LF or a lone CR; each line keeps its own line end, and the last
///   line may have none. Unchanged lines are serialized exactly as they were read, so
///   `TIniDocument(bytes).serialize() == bytes` for any bytes.
/// - A UTF-8 byte-order mark at the start is kept for the serialization and skipped for
///   reading, so the first section of a file saved by such an editor is still found (the
///   Windows functions would miss it).
/// - Blanks are spaces and tabs. A line whose first non-blank character is "[" and which
///   holds a "]" opens the section named by the text between the "[" and the last "]",
///   without blanks around it.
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
    explicit TIniDocument(std::string_view bytes);

    /// The value of `key` in `section`: the text after the first "=", without blanks around
    /// it, without one pair of enclosing double or single quotation marks, cut to its first
    /// MaxValueLength bytes. Empty optional when the section or the key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    /// Gives `key` in `section` the text `value`. An existing key keeps its line with
    /// everything up to its "=" and gets the new text after it. A missing key goes in after
    /// the last key line of its section (after the section line when it has none), so blank
    /// lines and comments before the next section stay where they are. A missing section goes
    /// at the end of the file, followed by its key. New lines end in CR LF.
    ///
    /// Each CR and LF in `value` is written as a blank, so no value can add lines, keys or
    /// sections. Throws std::invalid_argument for a name that could not be read back: empty,
    /// with blanks at either end or a line break, a key name with "=" or starting with "[" or
    /// ";".
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string serialize() const;

private:
    struct TLine {
        std::string Text;   // without its line end
        std::string Ending; // "\r\n", "\n", "\r", or empty for a last line without one
    };

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t sectionLine) const;

    std::string m_byteOrderMark;
    std::vector<TLine> m_lines;
};

} // namespace velmora
