// SPDX-License-Identifier: MIT
#pragma once

#include "InputRow.h"

#include <QIODevice>
#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

/// One field of a CSV record and where it starts.
struct TCsvField {
    std::string Text;
    std::size_t Line = 0;   // 1-based
    std::size_t Column = 0; // 1-based, in characters of the line
};

/// The records of an RFC 4180 file, read from a device in blocks so a file of any length
/// costs one block of memory. A UTF-8 byte-order mark at the start is skipped; lines end in
/// CR LF or LF; a field in double quotation marks may hold separators, line breaks and doubled
/// quotation marks. Empty lines are skipped. The separator is ",", ";" or a tab: the one given,
/// else the first of them outside quotation marks. A field, a record or the whole input beyond
/// its limit, and anything else malformed, throws EInputError naming the line and column and
/// what was expected there.
class TCsvRecords {
public:
    /// `separator` 0: found from the first record.
    explicit TCsvRecords(QIODevice& device, char separator = ',', const TInputLimits& limits = {});

    /// The separator given or found; 0 while the first record holds none.
    char Separator() const { return m_separator; }

    /// The next record, its fields in `fields` (the vector's storage is reused); false at the
    /// end of the input.
    bool Next(std::vector<TCsvField>& fields);

    /// The line the last record read starts on.
    std::size_t RecordLine() const { return m_recordLine; }

private:
    static constexpr int End = -1;

    int peek();
    int get();
    void fill();
    void readQuoted(TCsvField& field);
    void readPlain(TCsvField& field);
    /// Takes the bytes of a plain field at once up to the next that may end or break it,
    /// within the block read and the bounds; the rest goes a byte at a time.
    void takeOrdinaryRun(TCsvField& field);
    /// After a field: true when another field follows, false at the end of the record.
    bool endOfField();
    bool isSeparator(int byte);
    void append(TCsvField& field, int byte) const;
    [[noreturn]] void fail(const std::string& expected) const;

    QIODevice& m_device;
    char m_separator;
    TInputLimits m_limits;
    std::uint64_t m_inputBytes = 0;
    std::size_t m_recordBytes = 0;
    std::string m_block;
    std::size_t m_position = 0;
    bool m_atEnd = false;
    bool m_started = false;
    std::size_t m_line = 1;
    std::size_t m_column = 1;
    std::size_t m_recordLine = 0;
};

} // namespace velmora
