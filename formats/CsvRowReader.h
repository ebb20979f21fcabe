// SPDX-License-Identifier: MIT
#pragma once

#include "CsvRecords.h"
#include "InputRow.h"

#include <QIODevice>
#include <memory>
#include <vector>

namespace velmora {

/// Rows from CSV: the header "description,balance,rate" (and ",minimum" where the options
/// accept it), then one record per row. Descriptions must be UTF-8; numbers as
/// ParseDecimalNumber reads them.
class TCsvRowReader : public TRowReader {
public:
    TCsvRowReader(std::unique_ptr<QIODevice> device, TReaderOptions options);

    bool Next(TInputRow& row) override;

private:
    void readHeader();

    std::unique_ptr<QIODevice> m_device;
    TCsvRecords m_records;
    TReaderOptions m_options;
    std::vector<TCsvField> m_fields;
    std::size_t m_columns = 3;
    bool m_headerRead = false;
};

} // namespace velmora
