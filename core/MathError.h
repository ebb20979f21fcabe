// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace velmora {

/// Base of the floating-point error family. Anything caught as EMathError is explained to
/// the user as an impossible calculation; every other exception is an unidentified error.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

/// Part of the family for completeness; underflow is never reported as an error here.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

} // namespace velmora
