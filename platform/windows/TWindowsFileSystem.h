// SPDX-License-Identifier: MIT
#pragma once

#include "storage/TFileSystem.h"

namespace velmora {

/// The values file's reads and replaces on Windows. A replace writes its temporary file
/// (storage/TemporaryFileName.h) beside the file, opened without sharing, so a later replace
/// can delete it only once its writer has gone; then renames it over the name in one step
/// through the same handle.
class TWindowsFileSystem : public TFileSystem {
public:
    TFileRead Read(const QString& path, std::size_t maxBytes) override;
    void Replace(const QString& path, std::string_view bytes) override;
};

} // namespace velmora
