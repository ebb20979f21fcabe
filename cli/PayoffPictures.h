// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "core/NumberFormat.h"
#include "core/PaperSize.h"
#include "finance/CalendarDate.h"
#include "finance/PayoffAnalysis.h"
#include "finance/PayoffLedger.h"

#include <optional>
#include <string>

namespace velmora {

/// The printed report and the chart `payoff` was asked for.
struct TPictureOptions {
    std::optional<std::string> ReportPath; // --report FILE.pdf
    std::optional<std::string> ChartPath;  // --chart FILE.svg or FILE.png
    TPaperSize Paper = TPaperSize::A4;     // --page-size, else the user's locale's
};

/// Reads --report, --chart and --page-size; throws EUsageError for a page size other than a4
/// and letter, and a chart file ending in neither .svg nor .png.
TPictureOptions PictureOptionsOf(const TCommandOptions& options);

/// Writes the files asked for, each whole or not at all, drawn by the drawing library loaded
/// from the program's own folder. The report's text is `textReport` itself. Throws
/// EOutputError when the library is missing or a file cannot be written, and for a chart of a
/// budget that carries no plan.
void WritePayoffPictures(const TPictureOptions& pictures, const TPayoffLedger& ledger,
                         const TPayoffAnalysis& analysis, const TNumberFormat& numbers,
                         const TCalendarMonth& start, const std::string& textReport);

} // namespace velmora
