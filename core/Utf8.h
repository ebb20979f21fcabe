// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace velmora {

/// The first character of a UTF-8 text, with all its bytes; empty for an empty text. A
/// malformed lead byte counts as a character of its own, so the result is never longer than
/// the text.
inline std::string_view FirstUtf8Character(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return text.substr(0, length);
}

/// The characters of a UTF-8 text: its bytes but the continuation bytes, so a column of
/// numbers with a multi-byte separator lines up.
inline std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

} // namespace velmora
