// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace velmora {

/// A file could not be written; the file on disk is as it was before the attempt. Not a math
/// error: the user is told of an unidentified error.
class EFileWriteError : public std::runtime_error {
public:
    explicit EFileWriteError(const QString& path)
        : std::runtime_error("Unable to write to " + path.toStdString()) {}
    /// `reason` follows the path: "it is a folder, not a file".
    EFileWriteError(const QString& path, const std::string& reason)
        : std::runtime_error("Unable to write to " + path.toStdString() + ": " + reason) {}
};

} // namespace velmora
