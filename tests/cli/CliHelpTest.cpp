// SPDX-License-Identifier: MIT
#include "CliProcess.h"
#include "cli/BashCompletion.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"

#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

void ExpectLinesWithin(const std::string& text, std::size_t width) {
    for (const std::string& line : Lines(text)) {
        EXPECT_LE(line.size(), width) << "\"" << line << "\" in:\n" << text;
    }
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class TCommandHelpTest : public TCliProcessTest,
                         public ::testing::WithParamInterface<const TCommand*> {};

TEST_P(TCommandHelpTest, NamesTheProgramAndEveryOption) {
    const TCommandSyntax& syntax = GetParam()->Syntax;
    const TCliRun help = run({Text(syntax.Name), QStringLiteral("--help")});
    ASSERT_EQ(help.Status, 0) << help.Errors;
    EXPECT_TRUE(help.Out.starts_with("Usage: velmora-cli " + std::string(syntax.Name) + " "))
        << help.Out;
    for (const TValueOption& option : syntax.ValueOptions) {
        EXPECT_NE(
            help.Out.find("--" + std::string(option.Name) + " " + std::string(option.ValueName)),
            std::string::npos)
            << option.Name << " in:\n"
            << help.Out;
    }
    for (const TFlagOption& option : syntax.FlagOptions) {
        EXPECT_NE(help.Out.find("--" + std::string(option.Name)), std::string::npos) << help.Out;
    }
    EXPECT_EQ(help.Out.find("--format") != std::string::npos, !syntax.OutputFormats.empty());
    // What --from offers is what the command reads.
    EXPECT_EQ(std::regex_search(help.Out, std::regex(R"(\bini\b)")), syntax.ReadsValuesFile)
        << help.Out;
}

TEST_P(TCommandHelpTest, WrapsToTheWidthGiven) {
    const TCommandSyntax& syntax = GetParam()->Syntax;
    // Not a terminal and no COLUMNS: 80.
    const TCliRun standard = run({Text(syntax.Name), QStringLiteral("--help")});
    ExpectLinesWithin(standard.Out, 80);
    setColumns(QStringLiteral("50"));
    const TCliRun narrow = run({Text(syntax.Name), QStringLiteral("--help")});
    ExpectLinesWithin(narrow.Out, 50);
    setColumns(QStringLiteral("200"));
    const TCliRun wide = run({Text(syntax.Name), QStringLiteral("--help")});
    // The description is one paragraph: on a wide terminal it takes fewer lines.
    EXPECT_LT(Lines(wide.Out).size(), Lines(standard.Out).size());
    ExpectLinesWithin(wide.Out, 200);
}

std::vector<const TCommand*> AllCommands() {
    std::vector<const TCommand*> commands;
    for (const TCommand& command : Commands()) {
        commands.push_back(&command);
    }
    return commands;
}

INSTANTIATE_TEST_SUITE_P(Commands, TCommandHelpTest, ::testing::ValuesIn(AllCommands()),
                         [](const auto& row) { return std::string(row.param->Syntax.Name); });

TEST_F(TCliProcessTest, ProgramHelpWrapsAndNamesEveryCommand) {
    const TCliRun help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.Status, 0);
    ExpectLinesWithin(help.Out, 80);
    for (const TCommand& command : Commands()) {
        EXPECT_NE(help.Out.find("\n  " + std::string(command.Syntax.Name) + " "), std::string::npos)
            << help.Out;
    }
    // A COLUMNS that is no width leaves the default.
    setColumns(QStringLiteral("wide"));
    EXPECT_EQ(run({QStringLiteral("--help")}).Out, help.Out);
}

// On a terminal without COLUMNS the help takes the terminal's width: `script` (util-linux)
// gives the program a terminal of 100 columns.
TEST(TerminalHelp, TakesTheTerminalsWidth) {
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("COLUMNS"));
    terminal.setProcessEnvironment(environment);
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("--quiet"), QStringLiteral("--return"),
                    QStringLiteral("--command"),
                    QStringLiteral("stty cols 100 && exec \"$0\" payoff --help")
                        .replace(QStringLiteral("$0"), QStringLiteral(VELMORA_CLI_PROGRAM)),
                    QStringLiteral("/dev/null")});
    terminal.closeWriteChannel();
    ASSERT_TRUE(terminal.waitForFinished(-1));
    ASSERT_EQ(terminal.exitCode(), 0) << terminal.readAllStandardError().toStdString();
    std::size_t longest = 0;
    for (std::string line : Lines(terminal.readAllStandardOutput().toStdString())) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        longest = std::max(longest, line.size());
    }
    EXPECT_GT(longest, 80U);
    EXPECT_LE(longest, 100U);
}

struct TWidthCase {
    std::string_view Name;
    std::optional<std::string> Columns;
    std::optional<int> Terminal;
    std::size_t Width;
};

const TWidthCase WidthCases[] = {
    {"NeitherGivesTheDefault", std::nullopt, std::nullopt, 80},
    {"ColumnsBeforeTheTerminal", "50", 120, 50},
    {"TheTerminalWithoutColumns", std::nullopt, 132, 132},
    {"ColumnsThatIsNoNumber", "wide", 100, 100},
    {"ColumnsWithATrailingSign", "50x", std::nullopt, 80},
    {"TooNarrowIsIgnored", "19", 19, 80},
    {"TheNarrowestTaken", "20", std::nullopt, 20},
    {"ATerminalOfNoWidth", std::nullopt, 0, 80},
};

class THelpWidthTest : public ::testing::TestWithParam<TWidthCase> {};

TEST_P(THelpWidthTest, FollowsColumnsThenTheTerminal) {
    const TWidthCase& c = GetParam();
    EXPECT_EQ(HelpWidth(c.Columns, c.Terminal), c.Width);
}

INSTANTIATE_TEST_SUITE_P(Cases, THelpWidthTest, ::testing::ValuesIn(WidthCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(HelpWrapping, BreaksAtBlanksAndKeepsALongWordWhole) {
    EXPECT_EQ(Wrapped("one two three four", 9, 2, 0), "one two\n  three\n  four\n");
    EXPECT_EQ(Wrapped("a https://example.invalid/long b", 10, 0, 0),
              "a\nhttps://example.invalid/long\nb\n");
    // Width counts characters, not bytes.
    EXPECT_EQ(Wrapped("ééé ééé", 7, 0, 0), "ééé ééé\n");
}

// Bash loads the script the program prints and answers as it would at a prompt.
class TBashCompletionTest : public TCliProcessTest {
protected:
    void SetUp() override {
        TCliProcessTest::SetUp();
        const TCliRun script = run({QStringLiteral("--completion"), QStringLiteral("bash")});
        ASSERT_EQ(script.Status, 0) << script.Errors;
        m_script = pathOf(QStringLiteral("velmora-cli.bash"));
        WriteBytes(m_script, script.Out);
    }

    // The words bash offers after `words` (the last one being completed).
    std::set<std::string> offered(const QStringList& words) const {
        QProcess bash;
        QStringList arguments{QStringLiteral("-c"),
                              QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
                                             "COMP_CWORD=$(($# - 1)); _velmora_cli; "
                                             "printf '%s\\n' \"${COMPREPLY[@]}\""),
                              QStringLiteral("bash"), m_script};
        arguments << words;
        bash.start(QStringLiteral("bash"), arguments);
        bash.waitForFinished(-1);
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
        std::set<std::string> result;
        for (const std::string& line : Lines(bash.readAllStandardOutput().toStdString())) {
            if (!line.empty()) {
                result.insert(line);
            }
        }
        return result;
    }

    static std::set<std::string> Set(std::span<const std::string_view> words) {
        return {words.begin(), words.end()};
    }

    QString m_script;
};

TEST_F(TBashCompletionTest, OffersEveryCommandAndProgramOption) {
    std::set<std::string> expected = Set(ProgramOptions());
    for (const TCommand& command : Commands()) {
        expected.insert(std::string(command.Syntax.Name));
    }
    EXPECT_EQ(offered({QStringLiteral("velmora-cli"), QString()}), expected);
}

TEST_F(TBashCompletionTest, OffersEachCommandsOptionsAndTheirValues) {
    for (const TCommand& command : Commands()) {
        const TCommandSyntax& syntax = command.Syntax;
        const QString name = Text(syntax.Name);
        std::set<std::string> options{"--help", "--from", "--separator"};
        if (!syntax.OutputFormats.empty()) {
            options.insert("--format");
            EXPECT_EQ(offered({QStringLiteral("velmora-cli"), name, QStringLiteral("--format"),
                               QString()}),
                      Set(syntax.OutputFormats))
                << syntax.Name;
        }
        EXPECT_EQ(
            offered({QStringLiteral("velmora-cli"), name, QStringLiteral("--from"), QString()}),
            Set(InputFormatNames(syntax)))
            << syntax.Name;
        EXPECT_EQ(offered({QStringLiteral("velmora-cli"), name, QStringLiteral("--separator"),
                           QString()}),
                  Set(CsvSeparatorNames()))
            << syntax.Name;
        for (const TValueOption& option : syntax.ValueOptions) {
            options.insert("--" + std::string(option.Name));
            EXPECT_EQ(offered({QStringLiteral("velmora-cli"), name,
                               QStringLiteral("--") + Text(option.Name), QString()}),
                      Set(option.Choices))
                << syntax.Name << " --" << option.Name;
        }
        for (const TFlagOption& option : syntax.FlagOptions) {
            options.insert("--" + std::string(option.Name));
        }
        EXPECT_EQ(offered({QStringLiteral("velmora-cli"), name, QStringLiteral("--")}), options)
            << syntax.Name;
    }
}

TEST_F(TBashCompletionTest, RegistersForTheProgramsName) {
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source \"$1\"; complete -p velmora-cli"),
                QStringLiteral("bash"), m_script});
    bash.waitForFinished(-1);
    EXPECT_EQ(bash.readAllStandardOutput().toStdString(),
              "complete -o default -F _velmora_cli velmora-cli\n");
}

} // namespace
} // namespace velmora
