// SPDX-License-Identifier: MIT
#include "CsvWriter.h"

namespace velmora {

std::string CsvField(std::string_view text) {
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
    }
    field += '"';
    return field;
}

std::string CsvRecord(std::initializer_list<std::string_view> fields, std::string_view lineEnd) {
    std::string record;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            record += ',';
        }
        record += CsvField(field);
        first = false;
    }
    record += lineEnd;
    return record;
}

} // namespace velmora
