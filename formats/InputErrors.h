// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

/// Input that does not follow its format: where, and what was expected there.
class EInputError : public std::runtime_error {
public:
    EInputError(const std::string& place, const std::string& expected)
        : std::runtime_error(place + ": " + expected) {}
};

/// An input that cannot be opened or read.
class EUnreadableInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmora
