// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "formats/CsvWriter.h"
#include "formats/JsonWriter.h"

namespace velmora {

// Each row is written as it is read, so an export of any length keeps one row in memory.
void RunExport(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    const bool json = options.OutputFormat == "json";
    context.Out.Write(json ? "[" : "description,balance,rate\r\n");
    TInputRow row;
    bool first = true;
    while (reader->Next(row)) {
        if (json) {
            context.Out.Write(std::string(first ? "\n" : ",\n") +
                              "  {\"description\": " + JsonString(row.Description) +
                              ", \"balance\": " + JsonString(row.Balance.Digits) +
                              ", \"rate\": " + JsonString(row.Rate.Digits) + "}");
        } else {
            context.Out.Write(CsvField(row.Description) + "," + row.Balance.Digits + "," +
                              row.Rate.Digits + "\r\n");
        }
        first = false;
    }
    if (json) {
        context.Out.Write("\n]\n");
    }
}

} // namespace velmora
