// SPDX-License-Identifier: MIT
#pragma once

#include "formats/InputErrors.h"

#include <stdexcept>
#include <string>

namespace velmora {

/// The program's exit statuses, as the BSD sysexits convention numbers them.
enum TExitStatus : int {
    ExitSuccess = 0,
    ExitUsage = 64,        // a wrong command line
    ExitBadInput = 65,     // the input is not what the format requires
    ExitUnreadable = 66,   // the input cannot be opened or read
    ExitInternal = 70,     // a fault of the program itself
    ExitOutputFailed = 74, // the output could not be written whole
    ExitWindowOpen = 75    // a window is open on the values file: close it and try again
};

/// An output that could not be written whole (a full disk, a closed pipe).
class EOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An import refused because a window is open on the values file it would write.
class EWindowOpen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A command line the program does not understand.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmora
