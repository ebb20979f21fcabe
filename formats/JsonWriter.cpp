// SPDX-License-Identifier: MIT
#include "JsonWriter.h"

#include <array>

namespace velmora {

std::string JsonString(std::string_view text) {
    constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += Hex[byte >> 4U];
            json += Hex[byte & 0x0FU];
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

} // namespace velmora
