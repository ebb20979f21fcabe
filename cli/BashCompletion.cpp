// SPDX-License-Identifier: MIT
#include "BashCompletion.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 3> ProgramOptionNames{"--help", "--version", "--completion"};
constexpr std::array<std::string_view, 1> CompletionShells{"bash"};

std::string Words(std::span<const std::string_view> words) {
    std::string text;
    for (const std::string_view word : words) {
        text += (text.empty() ? "" : " ") + std::string(word);
    }
    return text;
}

std::string OptionWords(const TCommandSyntax& syntax) {
    std::string words = "--help";
    if (!syntax.OutputFormats.empty()) {
        words += " --format";
    }
    words += " --from --separator";
    for (const TValueOption& option : syntax.ValueOptions) {
        words += " --" + std::string(option.Name);
    }
    for (const TFlagOption& option : syntax.FlagOptions) {
        words += " --" + std::string(option.Name);
    }
    return words;
}

// One case of the script: after `option` of `command`, the words it takes.
std::string ValueCase(std::string_view command, std::string_view option, const std::string& words) {
    return "        " + std::string(command) + ":--" + std::string(option) +
           ") COMPREPLY=($(compgen -W \"" + words + "\" -- \"$cur\")); return ;;\n";
}

} // namespace

std::span<const std::string_view> ProgramOptions() {
    return ProgramOptionNames;
}

std::string BashCompletionScript(std::span<const TCommand> commands) {
    std::string names;
    for (const TCommand& command : commands) {
        names += std::string(command.Syntax.Name) + " ";
    }
    std::string values;
    std::string options;
    for (const TCommand& command : commands) {
        const TCommandSyntax& syntax = command.Syntax;
        if (!syntax.OutputFormats.empty()) {
            values += ValueCase(syntax.Name, "format", Words(syntax.OutputFormats));
        }
        values += ValueCase(syntax.Name, "from", Words(InputFormatNames(syntax)));
        values += ValueCase(syntax.Name, "separator", Words(CsvSeparatorNames()));
        for (const TValueOption& option : syntax.ValueOptions) {
            // An amount or a date has no list: nothing is offered rather than a file name.
            values += option.Choices.empty()
                          ? "        " + std::string(syntax.Name) + ":--" +
                                std::string(option.Name) + ") COMPREPLY=(); return ;;\n"
                          : ValueCase(syntax.Name, option.Name, Words(option.Choices));
        }
        options +=
            "        " + std::string(syntax.Name) + ") words=\"" + OptionWords(syntax) + "\" ;;\n";
    }
    return "# bash completion for velmora-cli, written by velmora-cli --completion bash from its "
           "own\n# table of commands and options.\n"
           "_velmora_cli() {\n"
           "    local cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
           "    local prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
           "    local words\n"
           "    COMPREPLY=()\n"
           "    if [[ $COMP_CWORD -eq 1 ]]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           names + Words(ProgramOptionNames) +
           "\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case \"${COMP_WORDS[1]}:$prev\" in\n" +
           ValueCase("--completion", "completion", Words(CompletionShells)) + values +
           "    esac\n"
           "    case \"${COMP_WORDS[1]}\" in\n" +
           options +
           "        *) return ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o default -F _velmora_cli velmora-cli\n";
}

} // namespace velmora
