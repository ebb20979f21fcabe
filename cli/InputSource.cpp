// SPDX-License-Identifier: MIT
#include "InputSource.h"

#include "CliErrors.h"
#include "ValuesFileRowReader.h"
#include "formats/ColumnNames.h"
#include "formats/CsvRowReader.h"
#include "formats/InputErrors.h"
#include "formats/JsonRowReader.h"
#include "platform/Folders.h"
#include "storage/ValuesFile.h"

#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

// Enough to see past a byte-order mark and blank lines to the first character that tells.
constexpr qint64 SniffLength = 4096;

// A JSON document is held whole while its rows are read.
constexpr std::uint64_t JsonInputBytes = std::uint64_t{1} << 30;

[[noreturn]] void RefuseAsTooLarge(const TInputSpec& input, std::uint64_t limit,
                                   const std::string& found) {
    throw EInputError(input.Name.toStdString(),
                      "expected an input of at most " + SizeText(limit) + ", found " + found);
}

// A file's size is known before it is read (a link is measured by what it points to); a pipe
// or a device is measured as it is read.
void CheckSizeBeforeReading(const QFile& file, const TInputSpec& input, std::uint64_t limit) {
    if (file.isSequential()) {
        return;
    }
    const auto size = static_cast<std::uint64_t>(file.size());
    if (size > limit) {
        RefuseAsTooLarge(input, limit, std::to_string(size) + " bytes");
    }
}

// Standard input's descriptor in every C runtime. It is read directly: read through the stdin
// stream, a pipe from another Windows program (a named pipe, as QProcess makes) ended in a read
// error once the whole input had been read, so "-" failed with "cannot read the input".
constexpr int StandardInputDescriptor = 0;

TInputFormat FormatOfBytes(const QByteArray& head) {
    QByteArray text = head;
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    text = text.trimmed();
    if (text.startsWith('[')) {
        const QByteArray rest = text.mid(1).trimmed();
        if (rest.isEmpty() || rest.startsWith('{') || rest.startsWith(']')) {
            return TInputFormat::Json;
        }
        return TInputFormat::ValuesFile;
    }
    if (text.startsWith(';')) {
        return TInputFormat::ValuesFile;
    }
    return TInputFormat::Csv;
}

std::unique_ptr<QFile> OpenDevice(const TInputSpec& input) {
    auto file = std::make_unique<QFile>();
    bool opened = false;
    if (input.Name == QStringLiteral("-")) {
        opened = file->open(StandardInputDescriptor, QIODevice::ReadOnly);
    } else {
        file->setFileName(input.Name);
        opened = !QFileInfo(input.Name).isDir() && file->open(QIODevice::ReadOnly);
    }
    if (!opened) {
        throw EUnreadableInput(input.Name.toStdString() + ": cannot open it (" +
                               (QFileInfo(input.Name).isDir() ? std::string("a folder")
                                                              : file->errorString().toStdString()) +
                               ")");
    }
    return file;
}

QByteArray ReadAll(QFile& file, const TInputSpec& input, std::uint64_t limit) {
    CheckSizeBeforeReading(file, input, limit);
    QByteArray bytes;
    for (;;) {
        const QByteArray block = file.read(qint64{64} * 1024);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                throw EUnreadableInput(input.Name.toStdString() + ": cannot read it (" +
                                       file.errorString().toStdString() + ")");
            }
            return bytes;
        }
        bytes += block;
        if (static_cast<std::uint64_t>(bytes.size()) > limit) {
            RefuseAsTooLarge(input, limit, "more");
        }
    }
}

// The reader for the input; `format` ends as the format the input is read as.
std::unique_ptr<TRowReader> OpenReaderOfFormat(const TInputSpec& input,
                                               const TReaderOptions& options,
                                               std::string_view decimalSeparator,
                                               TInputFormat& format) {
    const bool fromStandardInput = input.Name == QStringLiteral("-");
    if (input.Name.isEmpty()) {
        format = TInputFormat::ValuesFile;
        const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
        return std::make_unique<TValuesFileRowReader>(*files, DefaultValuesFilePath(),
                                                      decimalSeparator, true);
    }
    format = input.Format;
    if (format == TInputFormat::Detect && !fromStandardInput) {
        format = InputFormatNamed(QFileInfo(input.Name).suffix().toLower().toStdString())
                     .value_or(TInputFormat::Detect);
    }
    if (format == TInputFormat::ValuesFile && !fromStandardInput) {
        const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
        return std::make_unique<TValuesFileRowReader>(*files, input.Name, decimalSeparator, false);
    }
    std::unique_ptr<QFile> device = OpenDevice(input);
    if (format == TInputFormat::Detect) {
        format = FormatOfBytes(device->peek(SniffLength));
    }
    switch (format) {
    case TInputFormat::Json: {
        // The document is held whole; the limit keeps a runaway pipe from exhausting memory.
        QByteArray bytes = ReadAll(*device, input, JsonInputBytes);
        return std::make_unique<TJsonRowReader>(std::move(bytes), options, input.Setup);
    }
    case TInputFormat::ValuesFile: {
        const QByteArray bytes =
            ReadAll(*device, input, static_cast<std::uint64_t>(MaxValuesFileSize));
        TBytesFileSystem files(bytes.toStdString());
        return std::make_unique<TValuesFileRowReader>(files, input.Name, decimalSeparator, false);
    }
    case TInputFormat::Csv:
    case TInputFormat::Detect:
        break;
    }
    format = TInputFormat::Csv;
    CheckSizeBeforeReading(*device, input, input.Setup.Limits.InputBytes);
    return std::make_unique<TCsvRowReader>(std::move(device), options, input.Setup);
}

} // namespace

std::optional<TInputFormat> InputFormatNamed(std::string_view name) {
    if (name == "csv") {
        return TInputFormat::Csv;
    }
    if (name == "json") {
        return TInputFormat::Json;
    }
    if (name == "ini") {
        return TInputFormat::ValuesFile;
    }
    return std::nullopt;
}

QString DefaultValuesFilePath() {
    return ValuesFilePath(CommonAppDataFolder(), AppSubfolder());
}

std::unique_ptr<TRowReader> OpenRowReader(const TInputSpec& input, const TReaderOptions& options,
                                          std::string_view decimalSeparator, TInputFormat* format) {
    TInputFormat readAs = TInputFormat::Detect;
    std::unique_ptr<TRowReader> reader =
        OpenReaderOfFormat(input, options, decimalSeparator, readAs);
    if (format != nullptr) {
        *format = readAs;
    }
    return reader;
}

} // namespace velmora
