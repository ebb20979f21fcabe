// SPDX-License-Identifier: MIT
#pragma once

#include "InputRow.h"

#include <QByteArray>
#include <set>
#include <string>

namespace velmora {

/// Rows from JSON: an array of objects with the fields description (a string), balance and
/// rate (each a number or a decimal string), and minimum where the options accept it, their
/// names as ColumnNamed reads them. Other fields are left aside, each name told once through
/// the setup's notice. A syntax error is named by line and column, anything else by its JSON
/// pointer.
///
/// Every number keeps the digits as typed: its text goes to ParseDecimalNumber as a CSV
/// field's does, never through binary floating point. The rows are read one at a time from
/// the document, so a long array costs no memory per row.
class TJsonRowReader : public TRowReader {
public:
    TJsonRowReader(QByteArray bytes, TReaderOptions options, TReaderSetup setup = {});

    bool Next(TInputRow& row) override;

    /// Used by the row parser to tell about a field it leaves aside.
    void LeaveAside(const std::string& pointer, const std::string& name);

private:
    void skipBlanks();
    /// After the array: only blanks may follow.
    void finish();
    [[noreturn]] void failSyntax(std::size_t offset, const std::string& what) const;

    QByteArray m_bytes;
    TReaderOptions m_options;
    TReaderSetup m_setup;
    std::size_t m_position = 0; // the offset of the next byte to read
    std::size_t m_next = 0;     // the index of the next row
    bool m_ended = false;
    std::set<std::string> m_leftAside; // the names already told about
};

} // namespace velmora
