// SPDX-License-Identifier: MIT
#include "CsvRecords.h"

#include "ColumnNames.h"
#include "InputErrors.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr qint64 BlockSize = qint64{64} * 1024;

bool IsContinuationByte(int byte) {
    return (byte & 0xC0) == 0x80;
}

// Any byte a plain field may end or be refused at, whichever separator the file has.
bool EndsOrBreaksPlainField(char byte) {
    return byte == ',' || byte == ';' || byte == '\t' || byte == '\n' || byte == '\r' ||
           byte == '"';
}

} // namespace

TCsvRecords::TCsvRecords(QIODevice& device, char separator, const TInputLimits& limits)
    : m_device(device), m_separator(separator), m_limits(limits) {}

void TCsvRecords::fill() {
    m_block.resize(static_cast<std::size_t>(BlockSize));
    const qint64 read = m_device.read(m_block.data(), BlockSize);
    if (read < 0) {
        throw EUnreadableInput("cannot read the input: " + m_device.errorString().toStdString());
    }
    m_block.resize(static_cast<std::size_t>(read));
    m_inputBytes += static_cast<std::uint64_t>(read);
    if (m_inputBytes > m_limits.InputBytes) {
        fail("expected the end of the input within its first " + SizeText(m_limits.InputBytes));
    }
    m_position = 0;
    m_atEnd = read == 0;
    if (!m_started) {
        m_started = true;
        if (m_block.starts_with("\xEF\xBB\xBF")) {
            m_position = 3;
        }
    }
}

int TCsvRecords::peek() {
    if (m_position == m_block.size()) {
        if (m_atEnd) {
            return End;
        }
        fill();
        if (m_position == m_block.size()) {
            return End;
        }
    }
    return static_cast<unsigned char>(m_block[m_position]);
}

int TCsvRecords::get() {
    const int byte = peek();
    if (byte == End) {
        return End;
    }
    ++m_position;
    if (++m_recordBytes > m_limits.LineBytes) {
        throw EInputError("line " + std::to_string(m_recordLine), "expected a line of at most " +
                                                                      SizeText(m_limits.LineBytes) +
                                                                      ", found a longer one");
    }
    if (byte == '\n') {
        ++m_line;
        m_column = 1;
    } else if (!IsContinuationByte(byte)) {
        ++m_column;
    }
    return byte;
}

bool TCsvRecords::isSeparator(int byte) {
    if (m_separator == 0 && (byte == ',' || byte == ';' || byte == '\t')) {
        m_separator = static_cast<char>(byte);
    }
    return m_separator != 0 && byte == m_separator;
}

void TCsvRecords::append(TCsvField& field, int byte) const {
    if (field.Text.size() == m_limits.FieldBytes) {
        throw EInputError("line " + std::to_string(field.Line) + ", column " +
                              std::to_string(field.Column),
                          "expected a field of at most " + SizeText(m_limits.FieldBytes) +
                              ", found a longer one starting here");
    }
    field.Text.push_back(static_cast<char>(byte));
}

void TCsvRecords::fail(const std::string& expected) const {
    throw EInputError("line " + std::to_string(m_line) + ", column " + std::to_string(m_column),
                      expected);
}

bool TCsvRecords::Next(std::vector<TCsvField>& fields) {
    // The fields of earlier records are reused, so their strings keep their storage.
    std::size_t count = 0;
    for (;;) {
        const int byte = peek();
        m_recordBytes = 0; // a blank line holds nothing
        if (byte == '\n') {
            get();
        } else if (byte == '\r') {
            get();
            if (peek() != '\n') {
                fail("expected a line feed after the carriage return");
            }
            get();
        } else {
            break;
        }
    }
    if (peek() == End) {
        fields.clear();
        return false;
    }
    m_recordLine = m_line;
    m_recordBytes = 0;
    for (;;) {
        if (count == m_limits.LineFields) {
            fail("expected at most " + std::to_string(m_limits.LineFields) + " fields in a line");
        }
        if (count == fields.size()) {
            fields.emplace_back();
        }
        TCsvField& field = fields[count++];
        field.Text.clear();
        field.Line = m_line;
        field.Column = m_column;
        if (peek() == '"') {
            readQuoted(field);
        } else {
            readPlain(field);
        }
        if (!endOfField()) {
            break;
        }
    }
    fields.resize(count);
    return true;
}

void TCsvRecords::readQuoted(TCsvField& field) {
    get();
    for (;;) {
        const int byte = get();
        if (byte == End) {
            throw EInputError("line " + std::to_string(field.Line) + ", column " +
                                  std::to_string(field.Column),
                              "expected a closing quotation mark for the field that opens here");
        }
        if (byte == '"') {
            if (peek() != '"') {
                return;
            }
            get();
        }
        append(field, byte);
    }
}

void TCsvRecords::takeOrdinaryRun(TCsvField& field) {
    const std::size_t room =
        std::min({m_block.size() - m_position, m_limits.FieldBytes - field.Text.size(),
                  m_limits.LineBytes - m_recordBytes});
    const char* const begin = m_block.data() + m_position;
    std::size_t length = 0;
    std::size_t characters = 0;
    while (length < room && !EndsOrBreaksPlainField(begin[length])) {
        characters += IsContinuationByte(static_cast<unsigned char>(begin[length])) ? 0U : 1U;
        ++length;
    }
    field.Text.append(begin, length);
    m_position += length;
    m_recordBytes += length;
    m_column += characters;
}

void TCsvRecords::readPlain(TCsvField& field) {
    for (;;) {
        takeOrdinaryRun(field);
        const int byte = peek();
        if (byte == End || byte == '\n' || byte == '\r' || isSeparator(byte)) {
            return;
        }
        if (byte == '"') {
            fail("expected no quotation mark in a field that does not start with one (enclose "
                 "the field in quotation marks and double each mark inside it)");
        }
        append(field, get());
    }
}

bool TCsvRecords::endOfField() {
    const int byte = peek();
    if (byte != End && isSeparator(byte)) {
        get();
        return true;
    }
    if (byte == End || byte == '\n') {
        get();
        return false;
    }
    if (byte == '\r') {
        get();
        if (peek() != '\n') {
            fail("expected a line feed after the carriage return");
        }
        get();
        return false;
    }
    fail("expected \"" + std::string(1, m_separator == 0 ? ',' : m_separator) +
         "\" or the end of the line after the closing quotation mark");
}

} // namespace velmora
