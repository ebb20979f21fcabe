// SPDX-License-Identifier: MIT
#include "PayoffPictures.h"

#include "CliErrors.h"
#include "formats/PayoffPictureFigures.h"
#include "formats/PayoffPrinting.h"
#include "platform/Folders.h"
#include "platform/PaperLocale.h"

#include <QLibrary>

namespace velmora {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only the library beside the program is loaded, never one from the working folder or a
// path the environment names.
TPrintEntry LoadPrintEntry() {
    const QString folder = ProgramFolder();
    if (!folder.isEmpty()) {
        static QLibrary library;
        library.setFileName(folder + QString::fromLatin1(PrintLibraryName));
        if (library.isLoaded() || library.load()) {
            if (auto entry = reinterpret_cast<TPrintEntry>(library.resolve(PrintEntryName))) {
                return entry;
            }
        }
    }
    throw EOutputError(std::string("the report and the chart need the drawing library ") +
                       PrintLibraryName + ", which is not installed beside velmora-cli");
}

void Draw(TPrintEntry entry, const TPayoffPicture& picture, TPictureFile file, TPaperSize paper,
          const std::string& path) {
    std::string failure;
    if (!entry({&picture, file, paper, path}, failure)) {
        throw EOutputError(failure);
    }
}

} // namespace

TPictureOptions PictureOptionsOf(const TCommandOptions& options) {
    TPictureOptions pictures;
    pictures.ReportPath = options.Value("report");
    pictures.ChartPath = options.Value("chart");
    if (pictures.ChartPath && !EndsWith(*pictures.ChartPath, ".svg") &&
        !EndsWith(*pictures.ChartPath, ".png")) {
        throw EUsageError("--chart \"" + *pictures.ChartPath +
                          "\": expected a file name ending in .svg or .png");
    }
    if (const std::optional<std::string> size = options.Value("page-size")) {
        const std::optional<TPaperSize> named = PaperSizeNamed(*size);
        if (!named) {
            throw EUsageError("--page-size \"" + *size + "\": expected a4 or letter");
        }
        pictures.Paper = *named;
    } else {
        pictures.Paper = PaperSizeOfLocale(UserPaperLocaleName());
    }
    return pictures;
}

void WritePayoffPictures(const TPictureOptions& pictures, const TPayoffLedger& ledger,
                         const TPayoffAnalysis& analysis, const TNumberFormat& numbers,
                         const TCalendarMonth& start, const std::string& textReport) {
    if (!pictures.ReportPath && !pictures.ChartPath) {
        return;
    }
    if (pictures.ChartPath && !analysis.Plan) {
        throw EOutputError("no chart written to \"" + *pictures.ChartPath +
                           "\": the budget carries no plan, so there is no balance to draw");
    }
    const TPrintEntry entry = LoadPrintEntry();
    const TPayoffPicture picture = PayoffPictureOf(ledger, analysis, numbers, start, textReport);
    if (pictures.ReportPath) {
        Draw(entry, picture, TPictureFile::Report, pictures.Paper, *pictures.ReportPath);
    }
    if (pictures.ChartPath) {
        const TPictureFile file =
            EndsWith(*pictures.ChartPath, ".svg") ? TPictureFile::ChartSvg : TPictureFile::ChartPng;
        Draw(entry, picture, file, pictures.Paper, *pictures.ChartPath);
    }
}

} // namespace velmora
