// SPDX-License-Identifier: MIT
#pragma once

#include "TFileSystem.h"

#include <string>

namespace velmora {

/// Why a file found at the values file's name cannot be used, as a clause that follows its
/// name ("it is a folder, not a file"); empty for a file that was read or is missing.
std::string UnusableFileReason(TFileReadStatus status, TUnreadableCause cause);

} // namespace velmora
