// SPDX-License-Identifier: MIT
// Opens a help file in the help window the way the program's first start does, to look at it:
//   help_harness [--context <number>] [--screenshot <file.png>] [<help file>]
// Without a help file it opens qelvin.chm beside this program. With --screenshot it saves a
// picture of the help window once it has been drawn, then ends.
#include "platform/help/THelpWindow.h"
#include "platform/help/TLinuxHelpService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption context(QStringLiteral("context"),
                                     QStringLiteral("Help context number to open."),
                                     QStringLiteral("number"), QStringLiteral("10000"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and end."),
                                        QStringLiteral("file"));
    parser.addOptions({context, screenshot});
    parser.addPositionalArgument(QStringLiteral("help-file"), QStringLiteral("The .chm file."));
    parser.addHelpOption();
    parser.process(application);

    const QString helpFile = parser.positionalArguments().value(
        0, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qelvin.chm")));
    velmora::TLinuxHelpService service;
    service.ShowContext(helpFile, parser.value(context).toInt());
    velmora::THelpWindow* window = service.Window();
    window->setAttribute(Qt::WA_QuitOnClose, true);

    if (parser.isSet(screenshot)) {
        QTimer::singleShot(800, window, [&] {
            const bool saved = window->grab().save(parser.value(screenshot));
            std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save",
                         qPrintable(parser.value(screenshot)));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
