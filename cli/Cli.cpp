// SPDX-License-Identifier: MIT
#include "Cli.h"

#include "BashCompletion.h"
#include "CliErrors.h"
#include "Commands.h"
#include "HelpText.h"
#include "core/MathError.h"
#include "core/ProgramIdentity.h"
#include "finance/FinanceError.h"
#include "platform/ConsoleStreams.h"
#include "platform/TerminalWidth.h"
#include "storage/FileWriteError.h"

#include <QByteArray>
#include <algorithm>
#include <string>

namespace velmora {

namespace {

std::string Usage(std::size_t width) {
    std::string text = "Usage: velmora-cli COMMAND [OPTIONS] [INPUT]\n\n" +
                       Wrapped("The weighted average interest rate and the total balance of any "
                               "number of debts, a consolidation loan's rate and a payoff plan.",
                               width, 0, 0) +
                       "\nCommands:\n";
    std::size_t column = 0;
    for (const TCommand& command : Commands()) {
        column = std::max(column, 2 + command.Syntax.Name.size() + 2);
    }
    for (const TCommand& command : Commands()) {
        std::string name = "  " + std::string(command.Syntax.Name);
        name.resize(column, ' ');
        // The first sentence of the description is the command's one-line summary.
        const std::string_view description = command.Syntax.Description;
        const std::size_t end = description.find(". ");
        const std::string_view summary =
            end == std::string_view::npos ? description : description.substr(0, end + 1);
        text += name + Wrapped(summary, width, column, column).substr(column);
    }
    text += "\n" + Wrapped("velmora-cli COMMAND --help describes a command's options; "
                           "velmora-cli --completion bash prints the script that completes them "
                           "in bash.",
                           width, 0, 0);
    return text;
}

void Print(std::FILE* stream, const std::string& text) {
    std::fputs(TextForStream(stream, text).c_str(), stream);
    std::fflush(stream);
}

int Fail(std::FILE* errors, int status, const std::string& message) {
    Print(errors, "velmora-cli: " + message + "\n");
    return status;
}

std::size_t HelpWidthFor(std::FILE* out) {
    const QByteArray columns = qgetenv("COLUMNS");
    return HelpWidth(columns.isEmpty() ? std::nullopt : std::optional(columns.toStdString()),
                     TerminalColumns(out));
}

int Dispatch(const QStringList& arguments, std::FILE* out, std::FILE* errors,
             const TRegionalSettings& settings, const TCalendarDate& today) {
    if (arguments.isEmpty()) {
        throw EUsageError("a command is needed\n" + Usage(HelpWidthFor(errors)));
    }
    const std::string name = arguments.front().toStdString();
    TOutput output(out);
    if (name == "-h" || name == "--help" || name == "help") {
        output.Write(Usage(HelpWidthFor(out)));
        output.Finish();
        return ExitSuccess;
    }
    if (name == "--completion") {
        if (arguments.size() != 2 || arguments.at(1) != QLatin1StringView("bash")) {
            throw EUsageError("--completion takes one shell: bash");
        }
        output.Write(BashCompletionScript(Commands()));
        output.Finish();
        return ExitSuccess;
    }
    if (name == "--version") {
        output.Write("velmora-cli (" + std::string(ProgramName) + ") " +
                     std::string(ProgramVersion) + "\n");
        output.Finish();
        return ExitSuccess;
    }
    for (const TCommand& command : Commands()) {
        if (command.Syntax.Name != name) {
            continue;
        }
        std::optional<TCommandOptions> options =
            ParseCommandOptions(arguments.mid(1), command.Syntax);
        if (!options) {
            output.Write(CommandHelp(command.Syntax, HelpWidthFor(out)));
        } else {
            // What a reader leaves aside is told on standard error, the output stays clean.
            options->Input.Setup.Notice = [errors](const std::string& notice) {
                Print(errors, "velmora-cli: " + notice + "\n");
            };
            TCommandContext context{output, settings, today};
            command.Run(*options, context);
        }
        output.Finish();
        return ExitSuccess;
    }
    throw EUsageError("unknown command \"" + name + "\"\n" + Usage(HelpWidthFor(errors)));
}

} // namespace

int RunCli(const QStringList& arguments, std::FILE* out, std::FILE* errors,
           const TRegionalSettings& settings, const TCalendarDate& today) {
    try {
        return Dispatch(arguments, out, errors, settings, today);
    } catch (const EUsageError& error) {
        return Fail(errors, ExitUsage, error.what());
    } catch (const EInputError& error) {
        return Fail(errors, ExitBadInput, error.what());
    } catch (const EMathError& error) {
        return Fail(errors, ExitBadInput,
                    std::string("these rows cannot be calculated: ") + error.what());
    } catch (const EFinanceError& error) {
        // The consolidation and payoff figures refuse what they cannot be computed from.
        return Fail(errors, ExitBadInput, error.what());
    } catch (const EUnreadableInput& error) {
        return Fail(errors, ExitUnreadable, error.what());
    } catch (const EOutputError& error) {
        return Fail(errors, ExitOutputFailed, error.what());
    } catch (const EWindowOpen& error) {
        return Fail(errors, ExitWindowOpen, error.what());
    } catch (const EFileWriteError& error) {
        return Fail(errors, ExitOutputFailed,
                    std::string(error.what()) + "; the values file is as it was");
    } catch (const std::bad_alloc&) {
        return Fail(errors, ExitBadInput, "the input is too large for the memory available");
    } catch (const std::exception& error) {
        // Nothing else is expected to escape a command; if it does, it is reported, not a crash.
        return Fail(errors, ExitInternal, std::string("internal error: ") + error.what());
    }
}

} // namespace velmora
