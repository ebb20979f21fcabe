// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A replace writes the new file under a temporary name beside it, "." + the file's name + "."
// + random letters and digits + ".tmp", and a later replace removes those whose writer has
// gone. Every system's file system names them by this one rule, so a copy of the program on
// one system never takes another file for its own.

/// A new temporary name for a replace of the file `fileName` (a name without a folder).
std::string NewTemporaryFileName(std::string_view fileName);

/// Whether `name` is a temporary name of a replace of the file `fileName`.
bool IsTemporaryFileName(std::string_view name, std::string_view fileName);

} // namespace velmora
