// SPDX-License-Identifier: MIT
#pragma once

#include "formats/InputRow.h"

#include <QString>
#include <memory>
#include <string_view>

namespace velmora {

enum class TInputFormat { Detect, Csv, Json, ValuesFile };

/// Which input a command reads.
struct TInputSpec {
    QString Name; // empty: the machine-wide values file the window uses; "-": standard input
    TInputFormat Format = TInputFormat::Detect;
    TReaderSetup Setup; // the CSV separator, the bounds, where notices go
};

/// "csv", "json" or "ini"; empty optional for any other name.
std::optional<TInputFormat> InputFormatNamed(std::string_view name);

/// The path of the machine-wide values file, as the window builds it.
QString DefaultValuesFilePath();

/// A reader for the input. A format left to detection is taken from the file name's
/// extension (.csv, .json, .ini), else from the first bytes: "[{" or "[]" is JSON, "[" or ";"
/// a values file, anything else CSV. `format`, if given, receives the format the input is
/// read as. An input whose size is known is measured against its bound before anything is
/// read (EInputError). Throws EUnreadableInput when the input cannot be opened.
std::unique_ptr<TRowReader> OpenRowReader(const TInputSpec& input, const TReaderOptions& options,
                                          std::string_view decimalSeparator,
                                          TInputFormat* format = nullptr);

} // namespace velmora
