// SPDX-License-Identifier: MIT
// The initialization-file document against arbitrary bytes: reading never loses a byte, and a
// set is read back as written, up to the documented trimming, quote removal and cut, without
// disturbing any other key.
#include "storage/IniDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using velmora::TIniDocument;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

// What get must return for a value that set was given.
std::string ReadBack(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    std::string_view text = value;
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text.substr(0, TIniDocument::MaxValueLength));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string otherSection = input.ConsumeRandomLengthString(24);
    const std::string otherKey = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(4096);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    TIniDocument document(bytes);
    Require(document.serialize() == bytes, "serialize(parse(x)) == x");
    const std::optional<std::string> otherBefore = document.get(otherSection, otherKey);
    if (otherBefore) {
        Require(otherBefore->size() <= TIniDocument::MaxValueLength, "value cut to 2047");
    }

    try {
        document.set(section, key, value);
    } catch (const std::invalid_argument&) {
        Require(document.serialize() == bytes, "a refused set changes nothing");
        return 0;
    }

    const std::string written = document.serialize();
    const TIniDocument reread(written);
    Require(reread.serialize() == written, "serialize(parse(serialize())) is stable");
    Require(reread.get(section, key) == ReadBack(value), "get returns what set wrote");
    if (!SameName(section, otherSection) || !SameName(key, otherKey)) {
        Require(reread.get(otherSection, otherKey) == otherBefore, "other keys unchanged");
    }
    return 0;
}
