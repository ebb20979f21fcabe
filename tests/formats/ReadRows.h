// SPDX-License-Identifier: MIT
#pragma once

#include "formats/CsvRowReader.h"
#include "formats/JsonRowReader.h"

#include <QBuffer>
#include <memory>
#include <string>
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

inline std::vector<TInputRow> ReadCsv(std::string_view bytes, TReaderOptions options = {},
                                      TReaderSetup setup = {}) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    buffer->open(QIODevice::ReadOnly);
    TCsvRowReader reader(std::move(buffer), options, std::move(setup));
    return ReadAllRows(reader);
}

inline std::vector<TInputRow> ReadJson(std::string_view bytes, TReaderOptions options = {},
                                       TReaderSetup setup = {}) {
    TJsonRowReader reader(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), options,
                          std::move(setup));
    return ReadAllRows(reader);
}

/// A setup that keeps every notice a reader gives.
inline TReaderSetup KeepingNotices(std::vector<std::string>& notices) {
    TReaderSetup setup;
    setup.Notice = [&notices](const std::string& notice) { notices.push_back(notice); };
    return setup;
}

} // namespace velmora
