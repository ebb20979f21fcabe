// SPDX-License-Identifier: MIT
#include "StoredTextDecoding.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the unassigned ones map to the C1 control of their number.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

/// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 if there is none;
/// `incomplete` is set when the bytes end inside a sequence that was valid so far.
std::size_t SequenceLength(std::string_view bytes, bool& incomplete) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) {
            incomplete = true;
            return 0;
        }
        const std::uint8_t next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto byte = static_cast<std::uint8_t>(b);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? char32_t{Windows1252High[byte - 0x80U]}
                                                     : char32_t{byte});
    }
    return text;
}

} // namespace

std::string DecodeStoredText(std::string_view bytes, std::size_t cutLength) {
    std::size_t position = 0;
    while (position < bytes.size()) {
        bool incomplete = false;
        const std::size_t length = SequenceLength(bytes.substr(position), incomplete);
        if (length == 0) {
            if (incomplete && bytes.size() == cutLength) {
                return std::string(bytes.substr(0, position));
            }
            return FromWindows1252(bytes);
        }
        position += length;
    }
    return std::string(bytes);
}

} // namespace velmora
