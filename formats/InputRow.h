// SPDX-License-Identifier: MIT
#pragma once

#include "DecimalNumber.h"

#include <cstdint>
#include <functional>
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

/// How much of an input a reader takes before it refuses it, so no input can exhaust memory.
struct TInputLimits {
    std::size_t FieldBytes = std::size_t{1} << 20;      // one CSV field or JSON string
    std::size_t LineBytes = std::size_t{4} << 20;       // one CSV record
    std::size_t LineFields = 1024;                      // the fields of one CSV record
    std::uint64_t InputBytes = std::uint64_t{16} << 30; // a whole input read as it goes
};

/// How a reader reads its input beyond which values it accepts.
struct TReaderSetup {
    /// The CSV field separator: ',', ';' or '\t'; 0 takes the first of them in the header.
    char Separator = 0;
    TInputLimits Limits;
    /// Told once about what the input holds and the reader leaves aside (extra columns,
    /// unknown fields), for standard error; ignored when empty.
    std::function<void(const std::string&)> Notice;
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
