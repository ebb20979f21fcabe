// SPDX-License-Identifier: MIT
#include "ValuesFile.h"

#include "FileWriteError.h"
#include "IniDocument.h"
#include "StoredTextDecoding.h"
#include "UnusableFileReason.h"
#include "core/StoredNumberText.h"

#include <array>
#include <string>
#include <vector>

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

constexpr std::size_t RowKeyCount = std::tuple_size_v<TDebts> * RowKeys.size();

/// The row keys in file order: Description1, Balance1, Rate1, Description2, ...
std::vector<std::string> RowKeyNames() {
    std::vector<std::string> names;
    names.reserve(RowKeyCount);
    for (std::size_t row = 0; row < std::tuple_size_v<TDebts>; ++row) {
        for (const TRowKey& key : RowKeys) {
            names.push_back(std::string(key.Name) + std::to_string(row + 1));
        }
    }
    return names;
}

std::vector<std::optional<std::string>> ReadRowValues(const TIniDocument& document,
                                                      const std::vector<std::string>& names) {
    const std::vector<std::string_view> keys(names.begin(), names.end());
    return document.get(RowSection, keys);
}

std::string ValueTextOf(const std::optional<std::string>& value) {
    return DecodeStoredText(value.value_or(std::string()), TIniDocument::MaxValueLength);
}

} // namespace

TLoadedValues LoadValuesFile(TFileSystem& files, const QString& path,
                             std::string_view decimalSeparator, TDebts& debts) {
    debts = TDebts{};
    TFileRead file = files.Read(path, MaxValuesFileSize);
    TLoadedValues loaded;
    loaded.FileStatus = file.Status;
    loaded.UnreadableCause = file.Cause;
    if (file.Status != TFileReadStatus::Read) {
        return loaded;
    }
    const TIniDocument document(std::move(file.Bytes));
    const std::vector<std::optional<std::string>> values = ReadRowValues(document, RowKeyNames());
    std::size_t next = 0;
    for (TDebtRow& row : debts) {
        for (const TRowKey& key : RowKeys) {
            const std::string text = ValueTextOf(values[next++]);
            if (key.Text != nullptr) {
                row.*key.Text = text;
            } else {
                row.*key.Number = ParseStoredNumber(text, decimalSeparator);
            }
        }
    }
    loaded.HasRunBefore = ParseStoredFlag(ValueTextOf(document.get(GeneralSection, RunKey)));
    return loaded;
}

std::string DescriptionAsReadBack(std::string_view description) {
    TIniDocument document;
    const std::string key = std::string(RowKeys.front().Name) + "1";
    document.set(RowSection, key, description);
    return ValueTextOf(document.get(RowSection, key));
}

void SaveValuesFile(TFileSystem& files, const QString& path, std::string_view decimalSeparator,
                    const TDebts& debts, bool hasRunBefore) {
    TFileRead file = files.Read(path, MaxValuesFileSize);
    if (file.Status == TFileReadStatus::Unreadable || file.Status == TFileReadStatus::TooLarge) {
        throw EFileWriteError(path, UnusableFileReason(file.Status, file.Cause));
    }
    TIniDocument document(std::move(file.Bytes));
    const std::vector<std::string> names = RowKeyNames();
    const std::vector<std::optional<std::string>> stored = ReadRowValues(document, names);

    std::vector<std::string> texts;
    texts.reserve(RowKeyCount);
    for (const TDebtRow& row : debts) {
        for (const TRowKey& key : RowKeys) {
            const std::size_t index = texts.size();
            if (key.Text == nullptr) {
                texts.push_back(FormatStoredNumber(row.*key.Number, decimalSeparator));
            } else if (stored[index] && ValueTextOf(stored[index]) == row.*key.Text) {
                texts.push_back(*stored[index]);
            } else {
                texts.push_back(row.*key.Text);
            }
        }
    }
    std::vector<TIniEntry> entries;
    entries.reserve(RowKeyCount);
    for (std::size_t i = 0; i < RowKeyCount; ++i) {
        entries.push_back({names[i], texts[i]});
    }
    document.set(RowSection, entries);
    document.set(GeneralSection, RunKey, hasRunBefore ? "1" : "0");
    files.Replace(path, document.serialize());
}

} // namespace velmora
