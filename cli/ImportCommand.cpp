// SPDX-License-Identifier: MIT
#include "CliErrors.h"
#include "Commands.h"
#include "WindowRowCheck.h"
#include "platform/Folders.h"
#include "storage/TOpenWindowLock.h"
#include "storage/ValuesFile.h"

namespace velmora {

// All rows are read and checked before the file is touched, so a refused input leaves the
// old file byte for byte; the save itself replaces the file whole or not at all. A row is
// refused unless the window shows and saves it as it was given.
void RunImport(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    TDebts debts;
    std::size_t count = 0;
    std::string firstExtra;
    TInputRow row;
    while (reader->Next(row)) {
        if (count < debts.size()) {
            CheckRowFitsTheWindow(row);
            debts[count] = TDebtRow{row.Description, row.Balance.Value, row.Rate.Value};
        } else if (firstExtra.empty()) {
            firstExtra = row.Place;
        }
        ++count;
    }
    if (count > debts.size()) {
        throw EInputError(options.Input.Name.toStdString(),
                          std::to_string(count) + " rows, more than the " +
                              std::to_string(debts.size()) +
                              " the window keeps; the first extra row is at " + firstExtra +
                              "; the values file is unchanged");
    }

    const QString path = DefaultValuesFilePath();
    // Held until the file is written, so that no window starts reading it meanwhile.
    std::unique_ptr<TOpenWindowLock> marks;
    if (!options.Flag("force")) {
        marks = TOpenWindowLock::ForImport(UserRuntimeFolder(), path);
        if (marks == nullptr) {
            throw EWindowOpen("a Velmora window of yours is open on " + path.toStdString() +
                              ", and its close would write its own rows over the imported "
                              "ones; close the window and import again, or give --force; "
                              "the values file is unchanged");
        }
    }
    const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
    TDebts previous;
    const TLoadedValues loaded =
        LoadValuesFile(*files, path, context.Settings.DecimalSeparator, previous);
    SaveValuesFile(*files, path, context.Settings.DecimalSeparator, debts, loaded.HasRunBefore);
}

} // namespace velmora
