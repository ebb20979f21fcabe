// SPDX-License-Identifier: MIT
#pragma once

#include "formats/PayoffPrinting.h"

#include <string>

namespace velmora {

/// The size of a chart drawn alone, in points.
inline constexpr int ChartFileWidth = 640;
inline constexpr int ChartFileHeight = 400;

/// Writes the file `request` asks for through a temporary file that replaces the target only
/// once it is whole; empty on success, else why it was not written (the target is then as it
/// was). Needs a QGuiApplication.
std::string WritePictureFile(const TPrintRequest& request);

} // namespace velmora
