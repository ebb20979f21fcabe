// SPDX-License-Identifier: MIT
#pragma once

#include "InputRow.h"

#include <QByteArray>
#include <QJsonArray>

namespace velmora {

/// Rows from JSON: an array of objects with the fields "description" (a string), "balance"
/// and "rate" (each a number or a decimal string), and "minimum" where the options accept
/// it. A syntax error is named by line and column, anything else by its JSON pointer.
///
/// A JSON number is read as the double nearest to it; its digits are those of that double.
/// A decimal string keeps every digit as typed.
class TJsonRowReader : public TRowReader {
public:
    TJsonRowReader(const QByteArray& bytes, TReaderOptions options);

    bool Next(TInputRow& row) override;

private:
    QJsonArray m_rows;
    TReaderOptions m_options;
    qsizetype m_next = 0;
};

} // namespace velmora
