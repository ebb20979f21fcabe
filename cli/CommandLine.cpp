// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CliErrors.h"
#include "HelpText.h"

#include <QCommandLineParser>
#include <array>
#include <vector>

namespace velmora {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatList(std::span<const std::string_view> formats) {
    QStringList names;
    for (const std::string_view format : formats) {
        names << Text(format);
    }
    return names.join(u'|');
}

constexpr std::array<std::string_view, 3> AllInputFormats{"csv", "json", "ini"};

constexpr std::array<std::string_view, 3> SeparatorNames{",", ";", "tab"};

char SeparatorNamed(const QString& name) {
    if (name == QStringLiteral(",") || name == QStringLiteral(";")) {
        return name.front().toLatin1();
    }
    if (name == QStringLiteral("tab") || name == QStringLiteral("\t")) {
        return '\t';
    }
    throw EUsageError("unknown separator \"" + name.toStdString() +
                      "\"; expected \",\", \";\" or tab");
}

} // namespace

std::span<const std::string_view> CsvSeparatorNames() {
    return SeparatorNames;
}

std::span<const std::string_view> InputFormatNames(const TCommandSyntax& syntax) {
    return std::span(AllInputFormats).first(syntax.ReadsValuesFile ? 3 : 2);
}

std::optional<std::string> TCommandOptions::Value(std::string_view name) const {
    const auto found = Values.find(name);
    if (found == Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<TCommandOptions> ParseCommandOptions(const QStringList& arguments,
                                                   const TCommandSyntax& syntax) {
    // The help is written from the syntax (HelpText), not by the parser.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("format"));
    if (!syntax.OutputFormats.empty()) {
        parser.addOption(formatOption);
    }
    const QCommandLineOption fromOption(QStringLiteral("from"), QString(),
                                        QStringLiteral("format"));
    parser.addOption(fromOption);
    const QCommandLineOption separatorOption(QStringLiteral("separator"), QString(),
                                             QStringLiteral("separator"));
    parser.addOption(separatorOption);
    std::vector<QCommandLineOption> valueOptions;
    valueOptions.reserve(syntax.ValueOptions.size());
    for (const TValueOption& option : syntax.ValueOptions) {
        valueOptions.emplace_back(Text(option.Name), QString(), Text(option.ValueName));
        parser.addOption(valueOptions.back());
    }
    std::vector<QCommandLineOption> flagOptions;
    flagOptions.reserve(syntax.FlagOptions.size());
    for (const TFlagOption& option : syntax.FlagOptions) {
        flagOptions.emplace_back(Text(option.Name));
        parser.addOption(flagOptions.back());
    }

    QStringList all = arguments;
    all.prepend(QStringLiteral("velmora-cli"));
    if (!parser.parse(all)) {
        throw EUsageError(parser.errorText().toStdString());
    }
    if (parser.isSet(helpOption)) {
        return std::nullopt;
    }

    TCommandOptions options;
    if (!syntax.OutputFormats.empty()) {
        const std::string format = parser.isSet(formatOption)
                                       ? parser.value(formatOption).toStdString()
                                       : std::string(syntax.OutputFormats.front());
        bool known = false;
        for (const std::string_view name : syntax.OutputFormats) {
            known = known || name == format;
        }
        if (!known) {
            throw EUsageError("unknown output format \"" + format + "\"; expected " +
                              FormatList(syntax.OutputFormats).toStdString());
        }
        options.OutputFormat = format;
    }
    if (parser.isSet(fromOption)) {
        const std::string name = parser.value(fromOption).toStdString();
        const std::optional<TInputFormat> format = InputFormatNamed(name);
        if (!format) {
            throw EUsageError("unknown input format \"" + name + "\"; expected " +
                              Alternatives(InputFormatNames(syntax)));
        }
        options.Input.Format = *format;
    }
    if (parser.isSet(separatorOption)) {
        options.Input.Setup.Separator = SeparatorNamed(parser.value(separatorOption));
    }
    for (std::size_t i = 0; i < syntax.ValueOptions.size(); ++i) {
        const TValueOption& option = syntax.ValueOptions[i];
        if (parser.isSet(valueOptions[i])) {
            options.Values.emplace(option.Name, parser.value(valueOptions[i]).toStdString());
        } else if (option.Required) {
            throw EUsageError(std::string(syntax.Name) + " needs --" + std::string(option.Name) +
                              " " + std::string(option.ValueName));
        }
    }
    for (std::size_t i = 0; i < syntax.FlagOptions.size(); ++i) {
        if (parser.isSet(flagOptions[i])) {
            options.Flags.emplace(syntax.FlagOptions[i].Name);
        }
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        throw EUsageError("one input at most, found " + std::to_string(positional.size()));
    }
    if (syntax.InputRequired && positional.isEmpty()) {
        throw EUsageError(std::string(syntax.Name) + " needs the FILE to read");
    }
    if (!positional.isEmpty()) {
        options.Input.Name = positional.front();
        if (options.Input.Name.isEmpty()) {
            throw EUsageError("an empty input name");
        }
    }
    return options;
}

} // namespace velmora
