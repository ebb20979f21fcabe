// SPDX-License-Identifier: MIT
#include "HelpText.h"

#include "core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace velmora {

namespace {

// Narrower than this, an option's description goes below its name.
constexpr std::size_t LeastDescriptionWidth = 30;
constexpr std::size_t LeastHelpWidth = 20;

struct THelpEntry {
    std::string Name; // "--budget AMOUNT"
    std::string Description;
};

std::string FormatsText(std::span<const std::string_view> formats) {
    return Alternatives(formats) + " (default " + std::string(formats.front()) + ")";
}

std::vector<THelpEntry> Entries(const TCommandSyntax& syntax) {
    std::vector<THelpEntry> entries{{"-h, --help", "Show this help."}};
    if (!syntax.OutputFormats.empty()) {
        entries.push_back(
            {"--format FORMAT", "Output format: " + FormatsText(syntax.OutputFormats) + "."});
    }
    entries.push_back(
        {"--from FORMAT",
         "Input format: " + Alternatives(InputFormatNames(syntax)) +
             (syntax.ReadsValuesFile ? " (ini: a values file)" : "") +
             "; by default taken from the file name's extension, else from the first bytes."});
    entries.push_back({"--separator SEP",
                       "The CSV field separator: \",\", \";\" or tab; by default "
                       "the first of them in the header line."});
    for (const TValueOption& option : syntax.ValueOptions) {
        entries.push_back({"--" + std::string(option.Name) + " " + std::string(option.ValueName),
                           std::string(option.Description)});
    }
    for (const TFlagOption& option : syntax.FlagOptions) {
        entries.push_back({"--" + std::string(option.Name), std::string(option.Description)});
    }
    if (syntax.InputRequired) {
        entries.push_back({"FILE", "The rows to read; - for standard input."});
    } else {
        entries.push_back({"INPUT", "The rows to read (default: the values file the window "
                                    "uses); - for standard input."});
    }
    return entries;
}

// The usage line's parts, each kept whole when the line is wrapped.
std::vector<std::string> UsageParts(const TCommandSyntax& syntax) {
    std::vector<std::string> parts{"Usage:", "velmora-cli", std::string(syntax.Name)};
    for (const TValueOption& option : syntax.ValueOptions) {
        const std::string shown =
            "--" + std::string(option.Name) + " " + std::string(option.ValueName);
        parts.push_back(option.Required ? shown : "[" + shown + "]");
    }
    for (const TFlagOption& option : syntax.FlagOptions) {
        parts.push_back("[--" + std::string(option.Name) + "]");
    }
    if (!syntax.OutputFormats.empty()) {
        parts.emplace_back("[--format FORMAT]");
    }
    parts.emplace_back("[--from FORMAT]");
    parts.emplace_back("[--separator SEP]");
    parts.emplace_back(syntax.InputRequired ? "FILE" : "[INPUT]");
    return parts;
}

std::string WrappedParts(std::span<const std::string> parts, std::size_t width, std::size_t indent,
                         std::size_t firstIndent) {
    std::string result(firstIndent, ' ');
    std::size_t column = firstIndent;
    bool lineEmpty = true;
    for (const std::string& part : parts) {
        const std::size_t length = Utf8CharacterCount(part);
        if (!lineEmpty && column + 1 + length > width) {
            result += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += ' ';
            ++column;
        }
        result += part;
        column += length;
        lineEmpty = false;
    }
    return result + "\n";
}

} // namespace

std::size_t HelpWidth(const std::optional<std::string>& columns,
                      std::optional<int> terminalColumns) {
    if (columns) {
        std::size_t width = 0;
        const char* end = columns->data() + columns->size();
        const auto [stop, error] = std::from_chars(columns->data(), end, width);
        if (error == std::errc() && stop == end && width >= LeastHelpWidth) {
            return width;
        }
    }
    if (terminalColumns && *terminalColumns >= static_cast<int>(LeastHelpWidth)) {
        return static_cast<std::size_t>(*terminalColumns);
    }
    return DefaultHelpWidth;
}

std::string Alternatives(std::span<const std::string_view> words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    }
    return text;
}

std::string Wrapped(std::string_view text, std::size_t width, std::size_t indent,
                    std::size_t firstIndent) {
    std::vector<std::string> words;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t stop = std::min(text.find(' ', at), text.size());
        words.emplace_back(text.substr(at, stop - at));
        at = stop;
    }
    return WrappedParts(words, width, indent, firstIndent);
}

std::string CommandHelp(const TCommandSyntax& syntax, std::size_t width) {
    const std::vector<THelpEntry> entries = Entries(syntax);
    std::size_t nameWidth = 0;
    for (const THelpEntry& entry : entries) {
        nameWidth = std::max(nameWidth, entry.Name.size());
    }
    // Names are indented by two and followed by two blanks; too narrow a terminal puts each
    // description below its name instead.
    const std::size_t column = 2 + nameWidth + 2;
    const bool besides = width >= column + LeastDescriptionWidth;
    std::string text = WrappedParts(UsageParts(syntax), width, 4, 0) + "\n" +
                       Wrapped(syntax.Description, width, 0, 0) + "\nOptions:\n";
    for (const THelpEntry& entry : entries) {
        if (entry.Name == "FILE" || entry.Name == "INPUT") {
            text += "\nArguments:\n";
        }
        std::string name = "  " + entry.Name;
        if (besides) {
            name.resize(column, ' ');
            text += name + Wrapped(entry.Description, width, column, column).substr(column);
        } else {
            text += name + "\n" + Wrapped(entry.Description, width, 6, 6);
        }
    }
    return text;
}

} // namespace velmora
