// SPDX-License-Identifier: MIT
#include "TemporaryFileName.h"

#include <algorithm>
#include <random>

namespace velmora {

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view RandomAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 12;

std::string RandomLetters() {
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, RandomAlphabet.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < RandomLength; ++i) {
        letters.push_back(RandomAlphabet[pick(source)]);
    }
    return letters;
}

} // namespace

std::string NewTemporaryFileName(std::string_view fileName) {
    return "." + std::string(fileName) + "." + RandomLetters() + std::string(TemporarySuffix);
}

bool IsTemporaryFileName(std::string_view name, std::string_view fileName) {
    const std::size_t prefixLength = fileName.size() + 2;
    if (name.size() != prefixLength + RandomLength + TemporarySuffix.size() ||
        !name.starts_with('.') || name.substr(1, fileName.size()) != fileName ||
        name[fileName.size() + 1] != '.' || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    return std::ranges::all_of(name.substr(prefixLength, RandomLength), [](char c) {
        return RandomAlphabet.find(c) != std::string_view::npos;
    });
}

} // namespace velmora
