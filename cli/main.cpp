// SPDX-License-Identifier: MIT
#include "Cli.h"
#include "platform/BrokenPipe.h"
#include "platform/RegionalSettingsSource.h"

#include <QDate>
#include <QString>
#include <QStringList>

int main(int argc, char* argv[]) {
    velmora::ReportBrokenPipeAsWriteError();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QDate today = QDate::currentDate();
    return velmora::RunCli(arguments, stdout, stderr, velmora::ReadRegionalSettings(""),
                           {today.year(), today.month(), today.day()});
}
