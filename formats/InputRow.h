// SPDX-License-Identifier: MIT
#pragma once

#include "DecimalNumber.h"

#include <optional>
#include <string>

namespace velmora {

/// One debt as an input file gives it.
struct TInputRow {
    std::string Description; // UTF-8
    TDecimalNumber Balance;  // currency units
    TDecimalNumber Rate;     // percent per year
    /// The minimum payment, only when the reader was asked to accept it and the row has one.
    std::optional<TDecimalNumber> Minimum;
    /// Where the row starts, for messages: "line 4" or the JSON pointer "/3".
    std::string Place;
    /// Where each number stands, for messages about its value: "line 4, column 9" or "/3/rate".
    std::string BalancePlace;
    std::string RatePlace;
    std::string MinimumPlace; // where the minimum stands; empty without one
};

/// What a reader accepts beyond the three columns every input has.
struct TReaderOptions {
    /// A fourth column or field "minimum" (the minimum payment) is read instead of refused.
    bool AcceptMinimum = false;
};

/// Gives the rows of one input in order, one at a time, so a long input costs no more memory
/// than what the caller keeps of its rows.
class TRowReader {
public:
    virtual ~TRowReader() = default;

    /// The next row, or false at the end of the input. Throws EInputError for malformed input
    /// and EUnreadableInput when the input cannot be read.
    virtual bool Next(TInputRow& row) = 0;

protected:
    TRowReader() = default;
    TRowReader(const TRowReader&) = default;
    TRowReader& operator=(const TRowReader&) = default;
};

} // namespace velmora
