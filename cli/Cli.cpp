// SPDX-License-Identifier: MIT
#include "Cli.h"

#include "CliErrors.h"
#include "Commands.h"
#include "core/MathError.h"
#include "core/ProgramIdentity.h"
#include "finance/FinanceError.h"
#include "storage/FileWriteError.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

std::string Usage() {
    std::string text = "Usage: velmora-cli COMMAND [OPTIONS] [INPUT]\n\n"
                       "The weighted average interest rate and the total balance of any number "
                       "of debts.\n\nCommands:\n";
    std::size_t width = 0;
    for (const TCommand& command : Commands()) {
        width = std::max(width, command.Syntax.Name.size() + 2);
    }
    for (const TCommand& command : Commands()) {
        std::string name(command.Syntax.Name);
        name.resize(width, ' ');
        // The first sentence of the description is the command's one-line summary.
        const std::string_view description = command.Syntax.Description;
        const std::size_t end = description.find(". ");
        text += "  " + name +
                std::string(end == std::string_view::npos ? description
                                                          : description.substr(0, end + 1)) +
                "\n";
    }
    text += "\nvelmora-cli COMMAND --help describes a command's options.\n";
    return text;
}

void Print(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

int Fail(std::FILE* errors, int status, const std::string& message) {
    Print(errors, "velmora-cli: " + message + "\n");
    return status;
}

int Dispatch(const QStringList& arguments, std::FILE* out, std::FILE* errors,
             const TRegionalSettings& settings, const TCalendarDate& today) {
    if (arguments.isEmpty()) {
        throw EUsageError("a command is needed\n" + Usage());
    }
    const std::string name = arguments.front().toStdString();
    TOutput output(out);
    if (name == "-h" || name == "--help" || name == "help") {
        output.Write(Usage());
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
        std::string help;
        std::optional<TCommandOptions> options =
            ParseCommandOptions(arguments.mid(1), command.Syntax, help);
        if (!options) {
            output.Write(help);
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
    throw EUsageError("unknown command \"" + name + "\"\n" + Usage());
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
