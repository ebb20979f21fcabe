// SPDX-License-Identifier: MIT
#pragma once

#include "PayoffPicture.h"
#include "core/PaperSize.h"

#include <string>

namespace velmora {

/// The files the drawing library writes.
enum class TPictureFile {
    Report,   // the whole report as PDF
    ChartSvg, // the chart of each debt's balance alone
    ChartPng,
};

/// One file to draw.
struct TPrintRequest {
    const TPayoffPicture* Picture = nullptr;
    TPictureFile File = TPictureFile::Report;
    TPaperSize Paper = TPaperSize::A4;
    std::string Path; // UTF-8; written whole or not at all
};

/// The drawing library's one entry point: draws the request; false, with why in `failure`,
/// when it could not. Loaded by name, so the programs that draw nothing never load Qt Gui.
using TPrintEntry = bool (*)(const TPrintRequest& request, std::string& failure);

/// The library's base name (the system's prefix and suffix aside) and its entry's symbol.
inline constexpr const char* PrintLibraryName = "velmora-print";
inline constexpr const char* PrintEntryName = "VelmoraPrintPayoff";

} // namespace velmora
