// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace velmora {

/// Input the consolidation and payoff figures cannot be computed from (a malformed number, a
/// balance of 0, a budget in fractions of a cent, amounts beyond what the plan can hold). The
/// message names the value and what was expected, ready to be shown as it is.
class EFinanceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number whose text is not a plain decimal; Position is the 0-based offset of the first
/// character that is wrong (the text's length when something is missing at its end).
class EDecimalSyntax : public EFinanceError {
public:
    EDecimalSyntax(const std::string& message, std::size_t position)
        : EFinanceError(message), Position(position) {}

    std::size_t Position;
};

} // namespace velmora
