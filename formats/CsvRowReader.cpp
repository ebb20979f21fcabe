// SPDX-License-Identifier: MIT
#include "CsvRowReader.h"

#include "InputErrors.h"

#include <QByteArrayView>
#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 4> ColumnNames{"description", "balance", "rate", "minimum"};

std::string PlaceOf(const TCsvField& field) {
    return "line " + std::to_string(field.Line) + ", column " + std::to_string(field.Column);
}

std::string HeaderText(std::size_t columns) {
    std::string text;
    for (std::size_t i = 0; i < columns; ++i) {
        text += i == 0 ? "" : ",";
        text += ColumnNames[i];
    }
    return text;
}

bool SameName(std::string_view text, std::string_view name) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != name[i]) {
            return false;
        }
    }
    return true;
}

TDecimalNumber NumberOf(const TCsvField& field, std::string_view column) {
    TNumberRefusal refusal;
    std::optional<TDecimalNumber> number = ParseDecimalNumber(field.Text, &refusal);
    if (!number) {
        throw EInputError(PlaceOf(field), "expected a number for the " + std::string(column) +
                                              ", " + refusal.Reason);
    }
    return std::move(*number);
}

} // namespace

TCsvRowReader::TCsvRowReader(std::unique_ptr<QIODevice> device, TReaderOptions options)
    : m_device(std::move(device)), m_records(*m_device), m_options(options) {}

void TCsvRowReader::readHeader() {
    m_headerRead = true;
    const std::string expected = "the header \"" + HeaderText(3) + "\"" +
                                 (m_options.AcceptMinimum ? " or \"" + HeaderText(4) + "\"" : "");
    if (!m_records.Next(m_fields)) {
        throw EInputError("line 1", "expected " + expected + ", found an empty input");
    }
    const std::size_t most = m_options.AcceptMinimum ? 4 : 3;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i >= most || !SameName(m_fields[i].Text, ColumnNames[i])) {
            throw EInputError(PlaceOf(m_fields[i]), "expected " + expected);
        }
    }
    if (m_fields.size() < 3) {
        throw EInputError("line " + std::to_string(m_records.RecordLine()),
                          "expected " + expected + ", found " + std::to_string(m_fields.size()) +
                              " column(s)");
    }
    m_columns = m_fields.size();
}

bool TCsvRowReader::Next(TInputRow& row) {
    if (!m_headerRead) {
        readHeader();
    }
    if (!m_records.Next(m_fields)) {
        return false;
    }
    if (m_fields.size() != m_columns) {
        const std::string columnsText =
            std::to_string(m_columns) + " fields (" + HeaderText(m_columns) + ")";
        if (m_fields.size() > m_columns) {
            throw EInputError(PlaceOf(m_fields[m_columns]), "expected the end of the line after " +
                                                                columnsText +
                                                                ", found an extra field");
        }
        throw EInputError(PlaceOf(m_fields.back()),
                          "expected " + columnsText + ", found " + std::to_string(m_fields.size()));
    }
    TCsvField& description = m_fields[0];
    if (!QByteArrayView(description.Text.data(), static_cast<qsizetype>(description.Text.size()))
             .isValidUtf8()) {
        throw EInputError(PlaceOf(description), "expected UTF-8 text for the description");
    }
    // Swapped rather than copied: both strings keep their storage for the next row.
    std::swap(row.Description, description.Text);
    row.Balance = NumberOf(m_fields[1], ColumnNames[1]);
    row.Rate = NumberOf(m_fields[2], ColumnNames[2]);
    row.Minimum.reset();
    row.MinimumPlace.clear();
    if (m_columns == 4) {
        row.Minimum = NumberOf(m_fields[3], ColumnNames[3]);
        row.MinimumPlace = PlaceOf(m_fields[3]);
    }
    row.Place = "line " + std::to_string(m_records.RecordLine());
    row.BalancePlace = PlaceOf(m_fields[1]);
    row.RatePlace = PlaceOf(m_fields[2]);
    return true;
}

} // namespace velmora
