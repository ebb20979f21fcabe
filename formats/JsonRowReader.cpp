// SPDX-License-Identifier: MIT
#include "JsonRowReader.h"

#include "InputErrors.h"
#include "core/FieldValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <string_view>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 4> FieldNames{"description", "balance", "rate", "minimum"};

// RFC 6901: "~" and "/" in a name are escaped.
std::string PointerToken(const QString& name) {
    std::string token;
    for (const char c : name.toStdString()) {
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

std::string PlaceOfOffset(const QByteArray& bytes, qsizetype offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

TDecimalNumber NumberOf(const QJsonValue& value, const std::string& pointer) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::fabs(number) > FieldRangeLimit) {
            throw EInputError(pointer, "expected a number no larger than the 1.7E308 a field of "
                                       "the window takes");
        }
        return DecimalNumberOf(number);
    }
    if (value.isString()) {
        TNumberRefusal refusal;
        std::optional<TDecimalNumber> number =
            ParseDecimalNumber(value.toString().toStdString(), &refusal);
        if (!number) {
            throw EInputError(pointer, "expected a number, " + refusal.Reason);
        }
        return std::move(*number);
    }
    throw EInputError(pointer, "expected a number or a decimal string");
}

} // namespace

TJsonRowReader::TJsonRowReader(const QByteArray& bytes, TReaderOptions options)
    : m_options(options) {
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        throw EInputError(PlaceOfOffset(text, error.offset),
                          "expected valid JSON (" + error.errorString().toStdString() + ")");
    }
    if (!document.isArray()) {
        throw EInputError("/", "expected an array of rows");
    }
    m_rows = document.array();
}

bool TJsonRowReader::Next(TInputRow& row) {
    if (m_next >= m_rows.size()) {
        return false;
    }
    const qsizetype index = m_next++;
    const std::string pointer = "/" + std::to_string(index);
    const QJsonValue value = m_rows.at(index);
    if (!value.isObject()) {
        throw EInputError(pointer, "expected an object with description, balance and rate");
    }
    const QJsonObject object = value.toObject();
    const std::size_t known = m_options.AcceptMinimum ? 4 : 3;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        bool isKnown = false;
        for (std::size_t i = 0; i < known; ++i) {
            isKnown = isKnown || name == FieldNames[i];
        }
        if (!isKnown) {
            throw EInputError(pointer + "/" + PointerToken(it.key()),
                              "expected only the fields description, balance and rate" +
                                  std::string(m_options.AcceptMinimum ? " (and minimum)" : "") +
                                  ", found an unknown field");
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!object.contains(QLatin1StringView(FieldNames[i].data(),
                                               static_cast<qsizetype>(FieldNames[i].size())))) {
            throw EInputError(pointer, "expected the field \"" + std::string(FieldNames[i]) +
                                           "\", found none");
        }
    }
    const QJsonValue description = object.value(QLatin1StringView("description"));
    if (!description.isString()) {
        throw EInputError(pointer + "/description", "expected a string");
    }
    row.Description = description.toString().toStdString();
    row.Balance = NumberOf(object.value(QLatin1StringView("balance")), pointer + "/balance");
    row.Rate = NumberOf(object.value(QLatin1StringView("rate")), pointer + "/rate");
    row.Minimum.reset();
    row.MinimumPlace.clear();
    if (m_options.AcceptMinimum && object.contains(QLatin1StringView("minimum"))) {
        row.MinimumPlace = pointer + "/minimum";
        row.Minimum = NumberOf(object.value(QLatin1StringView("minimum")), row.MinimumPlace);
    }
    row.Place = pointer;
    row.BalancePlace = pointer + "/balance";
    row.RatePlace = pointer + "/rate";
    return true;
}

} // namespace velmora
