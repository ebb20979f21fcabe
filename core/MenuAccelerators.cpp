// SPDX-License-Identifier: MIT
#include "MenuAccelerators.h"

#include <bitset>
#include <optional>

namespace velmora {
namespace {

constexpr char Marker = '&';

// The accelerator key a character stands for: its upper-case form for an ASCII digit or
// letter, nothing for anything else (UTF-8 lead and trail bytes included).
std::optional<char> KeyOf(char character) {
    if (character >= '0' && character <= '9') {
        return character;
    }
    if (character >= 'A' && character <= 'Z') {
        return character;
    }
    if (character >= 'a' && character <= 'z') {
        return static_cast<char>(character - 'a' + 'A');
    }
    return std::nullopt;
}

bool IsDoubledMarker(const std::string& caption, std::size_t index) {
    return caption[index] == Marker && index + 1 < caption.size() && caption[index + 1] == Marker;
}

// The position of the character the first single "&" marks, if any.
std::optional<std::size_t> MarkedIndex(const std::string& caption) {
    for (std::size_t index = 0; index < caption.size(); ++index) {
        if (IsDoubledMarker(caption, index)) {
            ++index;
        } else if (caption[index] == Marker) {
            if (index + 1 < caption.size()) {
                return index + 1;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The caption without its single markers; a doubled marker stays as it is.
std::string WithoutMarkers(const std::string& caption) {
    std::string plain;
    plain.reserve(caption.size());
    for (std::size_t index = 0; index < caption.size(); ++index) {
        if (IsDoubledMarker(caption, index)) {
            plain += "&&";
            ++index;
        } else if (caption[index] != Marker) {
            plain += caption[index];
        }
    }
    return plain;
}

class THeldKeys {
public:
    bool holds(char key) const { return m_keys.test(static_cast<unsigned char>(key)); }
    void hold(char key) { m_keys.set(static_cast<unsigned char>(key)); }

private:
    std::bitset<128> m_keys;
};

// Marks the first character of `caption` whose key is still free and holds that key; the
// caption loses its markers when none is free.
std::string GiveFreeAccelerator(const std::string& caption, THeldKeys& held) {
    std::string plain = WithoutMarkers(caption);
    for (std::size_t index = 0; index < plain.size(); ++index) {
        if (IsDoubledMarker(plain, index)) {
            ++index;
            continue;
        }
        const std::optional<char> key = KeyOf(plain[index]);
        if (key && !held.holds(*key)) {
            held.hold(*key);
            plain.insert(index, 1, Marker);
            return plain;
        }
    }
    return plain;
}

} // namespace

std::vector<std::string> UniqueAccelerators(const std::vector<TMenuCaption>& level) {
    std::vector<std::string> captions;
    captions.reserve(level.size());
    THeldKeys held;
    for (const TMenuCaption& entry : level) {
        if (!entry.Visible || entry.Caption == "-") {
            captions.push_back(entry.Caption);
            continue;
        }
        const std::optional<std::size_t> marked = MarkedIndex(entry.Caption);
        const std::optional<char> key =
            marked ? KeyOf(entry.Caption[*marked]) : std::optional<char>();
        if (key && !held.holds(*key)) {
            held.hold(*key);
            captions.push_back(entry.Caption);
        } else {
            captions.push_back(GiveFreeAccelerator(entry.Caption, held));
        }
    }
    return captions;
}

} // namespace velmora
