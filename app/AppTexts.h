// SPDX-License-Identifier: MIT
#pragma once

#include "core/ProgramIdentity.h"
#include "storage/UnusableFileReason.h"

#include <QString>
#include <string_view>

namespace velmora {

/// One of the program's identity texts as a string of the window system.
inline QString ProgramText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The application title: the caption of the main window and of the standard error box.
inline QString ApplicationTitle() {
    return ProgramText(ProgramTitle);
}

/// Milliseconds the pointer rests on a control before its tooltip opens, and that it stays.
inline constexpr int TooltipShowPause = 400;
inline constexpr int TooltipHidePause = 4000;

/// The help topic the first run opens: the welcome page of the help file.
inline constexpr int FirstRunHelpContext = 10000;

/// Shown when a calculation cannot give a valid result. The line breaks are written line
/// feed first, then carriage return, as they always have been in this message.
inline QString MathErrorMessage() {
    return QStringLiteral("Valid results cannot be calculated using\n\rthe variables you have "
                          "entered.\n\r\n\rPlease try again with reasonable values.");
}

/// Shown for every other error; `supportMailbox` is appended directly.
inline QString UnidentifiedErrorMessage(const QString& supportMailbox) {
    return QStringLiteral("An unidentified error has occurred.\r\n\r\nIf you wish contact "
                          "Halvorn Software    \r\n\r\nat:  ") +
           supportMailbox;
}

/// Shown at close instead of saving when the values file found at start-up could not be used:
/// saving would have replaced values the person never saw.
inline QString ValuesNotSavedMessage(const QString& path, TFileReadStatus status,
                                     TUnreadableCause cause) {
    const QString reason =
        status == TFileReadStatus::TooLarge
            ? QStringLiteral("It is larger than any values file Velmora writes, so it was "
                             "not read.")
            : QStringLiteral("It is not a file Velmora can read: ") +
                  QString::fromStdString(UnusableFileReason(status, cause)) + u'.';
    return QStringLiteral("The debts on the screen were not saved.\n\nWhen Velmora started, "
                          "it could not use its values file:\n") +
           path + QStringLiteral("\n\n") + reason +
           QStringLiteral("\n\nThe file was left as it is, so nothing in it is lost.");
}

} // namespace velmora
