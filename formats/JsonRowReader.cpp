// SPDX-License-Identifier: MIT
#include "JsonRowReader.h"

#include "ColumnNames.h"
#include "InputErrors.h"

#include <QByteArrayView>
#include <array>
#include <optional>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <string_view>

namespace velmora {

namespace {

// Numbers reach the handler as their own text; the explicit stack keeps deep nesting off the
// call stack; strings must be UTF-8; each parse ends after one row.
constexpr unsigned RowParseFlags =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag |
    rapidjson::kParseValidateEncodingFlag | rapidjson::kParseStopWhenDoneFlag;

// Names told about beyond this many are summed up in one last notice.
constexpr std::size_t MostNamesTold = 10;

// Longer names are cut in pointers, so a message about a field of any name stays short.
constexpr std::size_t LongestNameInPointer = 40;

// RFC 6901: "~" and "/" in a name are escaped. A long name is cut to its start and "…".
std::string PointerToken(std::string_view name) {
    std::string token;
    if (name.size() > LongestNameInPointer) {
        std::size_t cut = LongestNameInPointer;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        return PointerToken(name.substr(0, cut)) + "\u2026";
    }
    for (const char c : name) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token.push_back(c);
        }
    }
    return token;
}

std::string PlaceOfOffset(const QByteArray& bytes, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < static_cast<std::size_t>(bytes.size()); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<qsizetype>(i)]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// One row value's fields as the parser hands them over.
struct TRowFields {
    enum class TKind { Absent, String, Number, Other };
    struct TField {
        TKind Kind = TKind::Absent;
        std::string Text;
        std::string Pointer; // with the name as typed
    };
    std::array<TField, 4> Fields;
    bool IsObject = false;
};

// The events of one row value, collected into TRowFields. A fault stops the parse with the
// message kept in Error, so the reader throws it with the row's place.
class TRowHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TRowHandler> {
public:
    TRowHandler(TJsonRowReader& reader, const TReaderOptions& options, const TInputLimits& limits,
                std::string pointer)
        : m_reader(reader), m_options(options), m_limits(limits), m_pointer(std::move(pointer)) {}

    TRowFields Row;
    std::optional<EInputError> Error; // kept to be thrown once the parser has stopped

    bool StartObject() {
        Row.IsObject = Row.IsObject || m_depth == 0;
        ++m_depth;
        m_field = nullptr;
        return true;
    }
    bool EndObject(rapidjson::SizeType /*members*/) {
        --m_depth;
        return true;
    }
    bool StartArray() {
        ++m_depth;
        m_field = nullptr;
        return true;
    }
    bool EndArray(rapidjson::SizeType /*elements*/) {
        --m_depth;
        return true;
    }
    /// The known field whose value is being read, if any.
    const TRowFields::TField* Pending() const { return m_field; }

    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        if (m_depth != 1) {
            return true;
        }
        const std::string_view name(text, length);
        const std::string pointer = m_pointer + "/" + PointerToken(name);
        std::optional<TColumn> column = ColumnNamed(name);
        if (column == TColumn::Minimum && !m_options.AcceptMinimum) {
            column.reset();
        }
        m_field = nullptr;
        if (!column) {
            m_reader.LeaveAside(pointer, std::string(name));
            return true;
        }
        TRowFields::TField& field = Row.Fields[static_cast<std::size_t>(*column)];
        if (field.Kind != TRowFields::TKind::Absent) {
            Error = EInputError(pointer, "expected one " + std::string(ShortName(*column)) +
                                             " field, found a second (the first is " +
                                             field.Pointer + ")");
            return false;
        }
        field.Kind = TRowFields::TKind::Other;
        field.Pointer = pointer;
        m_field = &field;
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        return scalar(TRowFields::TKind::String, text, length);
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        return scalar(TRowFields::TKind::Number, text, length);
    }
    // true, false or null: a known field keeps the kind Other.
    bool Default() {
        m_field = nullptr;
        return true;
    }

private:
    bool scalar(TRowFields::TKind kind, const char* text, rapidjson::SizeType length) {
        if (m_depth == 1 && m_field != nullptr) {
            if (length > m_limits.FieldBytes) {
                Error = EInputError(m_field->Pointer, "expected a value of at most " +
                                                          SizeText(m_limits.FieldBytes) +
                                                          ", found a longer one");
                return false;
            }
            m_field->Kind = kind;
            m_field->Text.assign(text, length);
            m_field = nullptr;
        }
        return true;
    }
    TJsonRowReader& m_reader;
    const TReaderOptions& m_options;
    const TInputLimits& m_limits;
    std::string m_pointer;
    int m_depth = 0;
    TRowFields::TField* m_field = nullptr; // the known field whose value comes next
};

TDecimalNumber NumberOf(const TRowFields::TField& field) {
    if (field.Kind != TRowFields::TKind::String && field.Kind != TRowFields::TKind::Number) {
        throw EInputError(field.Pointer, "expected a number or a decimal string");
    }
    TNumberRefusal refusal;
    std::optional<TDecimalNumber> number = ParseDecimalNumber(field.Text, &refusal);
    if (!number) {
        throw EInputError(field.Pointer, "expected a number, " + refusal.Reason);
    }
    return std::move(*number);
}

// The text of the JSON number starting at `offset`, for a message about it.
std::string_view NumberAt(const QByteArray& bytes, std::size_t offset) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t end = text.find_first_not_of("+-.0123456789eE", offset);
    return text.substr(offset, (end == std::string_view::npos ? text.size() : end) - offset);
}

bool IsJsonBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

TJsonRowReader::TJsonRowReader(QByteArray bytes, TReaderOptions options, TReaderSetup setup)
    : m_bytes(std::move(bytes)), m_options(options), m_setup(std::move(setup)) {
    if (m_bytes.startsWith("\xEF\xBB\xBF")) {
        m_bytes.remove(0, 3);
    }
    skipBlanks();
    if (m_position < static_cast<std::size_t>(m_bytes.size()) &&
        m_bytes[static_cast<qsizetype>(m_position)] == '[') {
        ++m_position;
        return;
    }
    // Not an array: whether it is JSON at all decides the message.
    rapidjson::MemoryStream stream(m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()));
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::Reader reader;
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
            stream, ignore);
    if (result.IsError()) {
        failSyntax(result.Offset(), rapidjson::GetParseError_En(result.Code()));
    }
    throw EInputError("/", "expected an array of rows");
}

void TJsonRowReader::skipBlanks() {
    while (m_position < static_cast<std::size_t>(m_bytes.size()) &&
           IsJsonBlank(m_bytes[static_cast<qsizetype>(m_position)])) {
        ++m_position;
    }
}

void TJsonRowReader::failSyntax(std::size_t offset, const std::string& what) const {
    throw EInputError(PlaceOfOffset(m_bytes, offset), "expected valid JSON (" + what + ")");
}

void TJsonRowReader::LeaveAside(const std::string& pointer, const std::string& name) {
    if (!m_setup.Notice || m_leftAside.contains(name) || m_leftAside.size() > MostNamesTold) {
        return;
    }
    m_leftAside.insert(name);
    if (m_leftAside.size() > MostNamesTold) {
        m_setup.Notice(pointer + ": leaving aside this field and every further unknown one");
        return;
    }
    m_setup.Notice(pointer + ": leaving aside the field " + QuotedExcerpt(name) +
                   " wherever it appears");
}

bool TJsonRowReader::Next(TInputRow& row) {
    if (m_ended) {
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(m_bytes.size());
    skipBlanks();
    if (m_next == 0 && m_position < size && m_bytes[static_cast<qsizetype>(m_position)] == ']') {
        ++m_position;
        finish();
        return false;
    }
    const std::string pointer = "/" + std::to_string(m_next);
    // The stream starts at the row, so reading it costs the row's length alone.
    rapidjson::MemoryStream stream(m_bytes.constData() + m_position, size - m_position);
    TRowHandler handler(*this, m_options, m_setup.Limits, pointer);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<RowParseFlags>(stream, handler);
    if (handler.Error) {
        throw EInputError(*handler.Error);
    }
    if (result.Code() == rapidjson::kParseErrorNumberTooBig) {
        // Valid JSON all the same: refused with the sentence a decimal string of it gets.
        const std::size_t offset = m_position + result.Offset();
        TNumberRefusal refusal;
        ParseDecimalNumber(NumberAt(m_bytes, offset), &refusal);
        const TRowFields::TField* field = handler.Pending();
        throw EInputError(field != nullptr ? field->Pointer : PlaceOfOffset(m_bytes, offset),
                          "expected a number, " + refusal.Reason);
    }
    if (result.IsError()) {
        failSyntax(m_position + result.Offset(), rapidjson::GetParseError_En(result.Code()));
    }
    m_position += stream.Tell();
    skipBlanks();
    const char after = m_position < size ? m_bytes[static_cast<qsizetype>(m_position)] : '\0';
    if (after != ',' && after != ']') {
        failSyntax(m_position, "expected \",\" or \"]\" after a row");
    }
    ++m_position;
    if (!handler.Row.IsObject) {
        throw EInputError(pointer, "expected an object with description, balance and rate");
    }
    const auto& fields = handler.Row.Fields;
    for (const TColumn column : {TColumn::Description, TColumn::Balance, TColumn::Rate}) {
        if (fields[static_cast<std::size_t>(column)].Kind == TRowFields::TKind::Absent) {
            throw EInputError(pointer, "expected the field \"" + std::string(ShortName(column)) +
                                           "\", found none");
        }
    }
    const auto& description = fields[static_cast<std::size_t>(TColumn::Description)];
    if (description.Kind != TRowFields::TKind::String) {
        throw EInputError(description.Pointer, "expected a string");
    }
    // The parser checks the bytes as typed; an escape of half a surrogate pair gets past it.
    if (!QByteArrayView(description.Text.data(), static_cast<qsizetype>(description.Text.size()))
             .isValidUtf8()) {
        throw EInputError(description.Pointer,
                          "expected Unicode text, found half of a surrogate pair (\\uD800 to "
                          "\\uDFFF alone)");
    }
    row.Description = description.Text;
    row.Balance = NumberOf(fields[static_cast<std::size_t>(TColumn::Balance)]);
    row.Rate = NumberOf(fields[static_cast<std::size_t>(TColumn::Rate)]);
    row.Minimum.reset();
    row.MinimumPlace.clear();
    const auto& minimum = fields[static_cast<std::size_t>(TColumn::Minimum)];
    if (minimum.Kind != TRowFields::TKind::Absent) {
        row.Minimum = NumberOf(minimum);
        row.MinimumPlace = minimum.Pointer;
    }
    row.Place = pointer;
    row.BalancePlace = fields[static_cast<std::size_t>(TColumn::Balance)].Pointer;
    row.RatePlace = fields[static_cast<std::size_t>(TColumn::Rate)].Pointer;
    ++m_next;
    if (after == ']') {
        finish();
    }
    return true;
}

void TJsonRowReader::finish() {
    m_ended = true;
    skipBlanks();
    if (m_position < static_cast<std::size_t>(m_bytes.size())) {
        failSyntax(m_position, "expected the end of the input after the array");
    }
}

} // namespace velmora
