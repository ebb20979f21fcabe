// SPDX-License-Identifier: MIT
#include "CsvRecords.h"

#include "InputErrors.h"

namespace velmora {

namespace {

constexpr qint64 BlockSize = qint64{64} * 1024;

bool IsContinuationByte(int byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

TCsvRecords::TCsvRecords(QIODevice& device) : m_device(device) {}

void TCsvRecords::fill() {
    m_block.resize(static_cast<std::size_t>(BlockSize));
    const qint64 read = m_device.read(m_block.data(), BlockSize);
    if (read < 0) {
        throw EUnreadableInput("cannot read the input: " + m_device.errorString().toStdString());
    }
    m_block.resize(static_cast<std::size_t>(read));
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
    if (byte == '\n') {
        ++m_line;
        m_column = 1;
    } else if (!IsContinuationByte(byte)) {
        ++m_column;
    }
    return byte;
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
    for (;;) {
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
        field.Text.push_back(static_cast<char>(byte));
    }
}

void TCsvRecords::readPlain(TCsvField& field) {
    for (;;) {
        const int byte = peek();
        if (byte == End || byte == ',' || byte == '\n' || byte == '\r') {
            return;
        }
        if (byte == '"') {
            fail("expected no quotation mark in a field that does not start with one (enclose "
                 "the field in quotation marks and double each mark inside it)");
        }
        field.Text.push_back(static_cast<char>(get()));
    }
}

bool TCsvRecords::endOfField() {
    const int byte = peek();
    if (byte == ',') {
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
    fail("expected \",\" or the end of the line after the closing quotation mark");
}

} // namespace velmora
