// SPDX-License-Identifier: MIT
#include "Cli.h"
#include "platform/BrokenPipe.h"
#include "platform/ConsoleStreams.h"
#include "platform/RegionalSettingsSource.h"

#include <QDate>

int main(int argc, char* argv[]) {
    velmora::ReportBrokenPipeAsWriteError();
    velmora::UseBinaryStandardStreams();
    const QDate today = QDate::currentDate();
    return velmora::RunCli(velmora::ProgramArguments(argc, argv), stdout, stderr,
                           velmora::ReadRegionalSettings(""),
                           {today.year(), today.month(), today.day()});
}
