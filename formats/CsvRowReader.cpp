// SPDX-License-Identifier: MIT
#include "CsvRowReader.h"

#include "InputErrors.h"

#include <QByteArrayView>
#include <string_view>

namespace velmora {

namespace {

// A header or a list of left-aside columns longer than this is cut in messages.
constexpr std::size_t MostNamesQuoted = 6;
constexpr std::size_t LongestHeaderQuoted = 60;

std::string PlaceOf(const TCsvField& field) {
    return "line " + std::to_string(field.Line) + ", column " + std::to_string(field.Column);
}

std::size_t IndexOf(TColumn column) {
    return static_cast<std::size_t>(column);
}

std::string SeparatorName(char separator) {
    return separator == '\t' ? std::string("a tab") : "\"" + std::string(1, separator) + "\"";
}

std::string ExpectedHeader(const TReaderOptions& options) {
    return std::string("a header naming the columns description, balance and rate") +
           (options.AcceptMinimum ? " (and minimum)" : "") +
           " in any order, or the window's \"Description of Debt\", \"Balance\" and \"Annual "
           "Interest Rate\"";
}

// The first cells of the header, quoted, and how they were separated.
std::string FoundHeader(const std::vector<TCsvField>& fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size() && i < MostNamesQuoted; ++i) {
        text += (i == 0 ? "" : ", ") + QuotedExcerpt(fields[i].Text);
    }
    if (fields.size() > MostNamesQuoted) {
        text += " and " + std::to_string(fields.size() - MostNamesQuoted) + " more";
    }
    if (fields.size() == 1) {
        return text + (separator == 0
                           ? " (one column: no \",\", \";\" or tab in the line)"
                           : " (one column: no " + SeparatorName(separator) + " in the line)");
    }
    return text + " separated by " + SeparatorName(separator);
}

std::string ColumnList(const std::vector<TCsvField>& fields,
                       const std::vector<std::size_t>& indexes) {
    std::string text;
    for (std::size_t i = 0; i < indexes.size() && i < MostNamesQuoted; ++i) {
        const TCsvField& field = fields[indexes[i]];
        text += (i == 0 ? "" : ", ") + QuotedExcerpt(field.Text) + " (column " +
                std::to_string(field.Column) + ")";
    }
    if (indexes.size() > MostNamesQuoted) {
        text += " and " + std::to_string(indexes.size() - MostNamesQuoted) + " more";
    }
    return text;
}

} // namespace

TCsvRowReader::TCsvRowReader(std::unique_ptr<QIODevice> device, TReaderOptions options,
                             TReaderSetup setup)
    : m_device(std::move(device)), m_options(options), m_setup(std::move(setup)),
      m_records(*m_device, m_setup.Separator, m_setup.Limits) {}

void TCsvRowReader::readHeader() {
    m_headerRead = true;
    if (!m_records.Next(m_fields)) {
        throw EInputError("line 1",
                          "expected " + ExpectedHeader(m_options) + ", found an empty input");
    }
    std::vector<std::size_t> leftAside;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const std::optional<TColumn> column = ColumnNamed(m_fields[i].Text);
        if (!column || (*column == TColumn::Minimum && !m_options.AcceptMinimum)) {
            leftAside.push_back(i);
            continue;
        }
        std::size_t& field = m_fieldOf[IndexOf(*column)];
        if (field != Absent) {
            throw EInputError(PlaceOf(m_fields[i]),
                              "expected one " + std::string(ShortName(*column)) +
                                  " column, found a second (the first is column " +
                                  std::to_string(m_fields[field].Column) + ")");
        }
        field = i;
    }
    std::string missing;
    for (const TColumn column : {TColumn::Description, TColumn::Balance, TColumn::Rate}) {
        if (m_fieldOf[IndexOf(column)] == Absent) {
            missing += (missing.empty() ? "" : ", ") + std::string(ShortName(column));
        }
    }
    if (!missing.empty()) {
        throw EInputError("line " + std::to_string(m_records.RecordLine()),
                          "expected " + ExpectedHeader(m_options) + "; found " +
                              FoundHeader(m_fields, m_records.Separator()) + ", without " +
                              missing);
    }
    if (!leftAside.empty() && m_setup.Notice) {
        m_setup.Notice("line " + std::to_string(m_records.RecordLine()) +
                       ": leaving aside the column" + (leftAside.size() == 1 ? " " : "s ") +
                       ColumnList(m_fields, leftAside));
    }
    m_columns = m_fields.size();
    const std::string separator(1, m_records.Separator());
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_headerText += (i == 0 ? "" : separator) + m_fields[i].Text;
    }
    if (m_headerText.size() > LongestHeaderQuoted) {
        m_headerText = "as in the header";
    }
}

TDecimalNumber TCsvRowReader::numberOf(TColumn column) const {
    const TCsvField& field = m_fields[m_fieldOf[IndexOf(column)]];
    const TDecimalMark mark =
        m_records.Separator() == ',' ? TDecimalMark::Point : TDecimalMark::PointOrComma;
    TNumberRefusal refusal;
    std::optional<TDecimalNumber> number = ParseDecimalNumber(field.Text, &refusal, mark);
    if (!number) {
        throw EInputError(PlaceOf(field), "expected a number for the " +
                                              std::string(ShortName(column)) + ", " +
                                              refusal.Reason);
    }
    return std::move(*number);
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
            std::to_string(m_columns) + " fields (" + m_headerText + ")";
        if (m_fields.size() > m_columns) {
            throw EInputError(PlaceOf(m_fields[m_columns]), "expected the end of the line after " +
                                                                columnsText +
                                                                ", found an extra field");
        }
        throw EInputError(PlaceOf(m_fields.back()),
                          "expected " + columnsText + ", found " + std::to_string(m_fields.size()));
    }
    TCsvField& description = m_fields[m_fieldOf[IndexOf(TColumn::Description)]];
    if (!QByteArrayView(description.Text.data(), static_cast<qsizetype>(description.Text.size()))
             .isValidUtf8()) {
        throw EInputError(PlaceOf(description), "expected UTF-8 text for the description");
    }
    row.Balance = numberOf(TColumn::Balance);
    row.Rate = numberOf(TColumn::Rate);
    row.Minimum.reset();
    row.MinimumPlace.clear();
    if (m_fieldOf[IndexOf(TColumn::Minimum)] != Absent) {
        row.Minimum = numberOf(TColumn::Minimum);
        row.MinimumPlace = PlaceOf(m_fields[m_fieldOf[IndexOf(TColumn::Minimum)]]);
    }
    // Each figure's own place, wherever its column stands in the file.
    row.BalancePlace = PlaceOf(m_fields[m_fieldOf[IndexOf(TColumn::Balance)]]);
    row.RatePlace = PlaceOf(m_fields[m_fieldOf[IndexOf(TColumn::Rate)]]);
    // Swapped rather than copied: both strings keep their storage for the next row.
    std::swap(row.Description, description.Text);
    row.Place = "line " + std::to_string(m_records.RecordLine());
    return true;
}

} // namespace velmora
