// SPDX-License-Identifier: MIT
#pragma once

#include "formats/CsvRowReader.h"
#include "formats/JsonRowReader.h"

#include <QBuffer>
#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

/// Every row a reader gives for `bytes`.
inline std::vector<TInputRow> ReadAllRows(TRowReader& reader) {
    std::vector<TInputRow> rows;
    TInputRow row;
    while (reader.Next(row)) {
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<TInputRow> ReadCsv(std::string_view bytes, TReaderOptions options = {}) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    buffer->open(QIODevice::ReadOnly);
    TCsvRowReader reader(std::move(buffer), options);
    return ReadAllRows(reader);
}

inline std::vector<TInputRow> ReadJson(std::string_view bytes, TReaderOptions options = {}) {
    TJsonRowReader reader(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), options);
    return ReadAllRows(reader);
}

} // namespace velmora
