// SPDX-License-Identifier: MIT
#pragma once

#include "ColumnNames.h"
#include "CsvRecords.h"
#include "InputRow.h"

#include <QIODevice>
#include <array>
#include <memory>
#include <vector>

namespace velmora {

/// Rows from CSV: a header naming the columns description, balance and rate (and minimum
/// where the options accept it) in any order, by ColumnNamed, then one record per row. Other
/// columns are left aside, named once through the setup's notice. In a file separated by ";"
/// or tabs a number may use "," as its decimal point. Descriptions must be UTF-8; numbers as
/// ParseDecimalNumber reads them.
class TCsvRowReader : public TRowReader {
public:
    TCsvRowReader(std::unique_ptr<QIODevice> device, TReaderOptions options,
                  TReaderSetup setup = {});

    bool Next(TInputRow& row) override;

private:
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);

    void readHeader();
    TDecimalNumber numberOf(TColumn column) const;

    std::unique_ptr<QIODevice> m_device;
    TReaderOptions m_options;
    TReaderSetup m_setup;
    TCsvRecords m_records;
    std::vector<TCsvField> m_fields;
    std::size_t m_columns = 0;
    std::string m_headerText; // the header's names, for a message about a record's fields
    // For each of description, balance, rate and minimum, its field in a record, or Absent.
    std::array<std::size_t, 4> m_fieldOf{Absent, Absent, Absent, Absent};
    bool m_headerRead = false;
};

} // namespace velmora
