// SPDX-License-Identifier: MIT
#include "ValuesFile.h"

#include "FileWriteError.h"
#include "IniDocument.h"
#include "core/ValueText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <optional>
#include <string>

namespace velmora {

namespace {

constexpr std::string_view RowSection = "LastValues";
constexpr std::string_view GeneralSection = "GeneralValues";
constexpr std::string_view RunKey = "Run";

// The keys of one row in the order they are read and written; the file's key is the name
// followed by the row number 1..10. A missing key reads as empty text, which every kind
// turns into its default.
struct TRowKey {
    std::string_view Name;
    std::string TDebtRow::*Text;
    double TDebtRow::*Number;
};

constexpr std::array<TRowKey, 3> RowKeys{{
    {"Description", &TDebtRow::Description, nullptr},
    {"Balance", nullptr, &TDebtRow::Balance},
    {"Rate", nullptr, &TDebtRow::Rate},
}};

std::string RowKeyName(const TRowKey& key, std::size_t row) {
    return std::string(key.Name) + std::to_string(row + 1);
}

// The file holds the system's 8-bit encoding, the rows hold UTF-8. A decoder keeps an
// incomplete multi-byte sequence at the end for a next call that never comes, so a value cut
// inside a character loses that character instead of gaining a replacement mark.
std::string FromFileEncoding(const std::string& bytes) {
    QStringDecoder decoder(QStringConverter::System);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    return text.toStdString();
}

std::string ToFileEncoding(const std::string& utf8) {
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(QString::fromStdString(utf8));
    return bytes.toStdString();
}

std::optional<std::string> ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

// The data folder is shared by every user of the machine, so another user may plant a
// link where the file belongs. QSaveFile writes through links, so a link is refused, before
// the temporary file is made and again once it exists; only a link put in and taken out
// again between the two checks gets past them.
void WriteWhole(const QString& path, const std::string& bytes) {
    if (QFileInfo(path).isSymLink()) {
        throw EFileWriteError(path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFileWriteError(path);
    }
    if (QFileInfo(path).isSymLink()) {
        file.cancelWriting();
        throw EFileWriteError(path);
    }
    if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.commit()) {
        throw EFileWriteError(path);
    }
}

} // namespace

bool LoadValuesFile(const QString& path, std::string_view decimalSeparator, TDebts& debts) {
    debts = TDebts{};
    const TIniDocument document(ReadFileBytes(path).value_or(std::string()));
    const auto read = [&document](std::string_view section, std::string_view key) {
        return FromFileEncoding(document.get(section, key).value_or(std::string()));
    };
    for (std::size_t row = 0; row < debts.size(); ++row) {
        for (const TRowKey& key : RowKeys) {
            const std::string text = read(RowSection, RowKeyName(key, row));
            if (key.Text != nullptr) {
                debts[row].*key.Text = text;
            } else {
                debts[row].*key.Number = ParseStoredNumber(text, decimalSeparator);
            }
        }
    }
    return ParseStoredFlag(read(GeneralSection, RunKey));
}

void SaveValuesFile(const QString& path, std::string_view decimalSeparator, const TDebts& debts,
                    bool hasRunBefore) {
    TIniDocument document;
    if (QFileInfo::exists(path)) {
        const auto bytes = ReadFileBytes(path);
        if (!bytes) {
            throw EFileWriteError(path);
        }
        document = TIniDocument(*bytes);
    }
    for (std::size_t row = 0; row < debts.size(); ++row) {
        for (const TRowKey& key : RowKeys) {
            const std::string text =
                key.Text != nullptr ? debts[row].*key.Text
                                    : FormatStoredNumber(debts[row].*key.Number, decimalSeparator);
            document.set(RowSection, RowKeyName(key, row), ToFileEncoding(text));
        }
    }
    document.set(GeneralSection, RunKey, hasRunBefore ? "1" : "0");
    WriteWhole(path, document.serialize());
}

} // namespace velmora
