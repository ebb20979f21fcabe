// SPDX-License-Identifier: MIT
// Opens a help file in the help window the way the program's first start does, to look at it:
//   help_harness [--context <number>] [--index <keyword> | --search <words>]
//                [--screenshot <file.png>] [<help file>]
// Without a help file it opens qelvin.chm beside this program. --index and --search type into
// the Index or Search tab and press Enter (for a search, also on the first topic found). With
// --screenshot it saves a picture of the help window once it has been drawn, then ends.
#include "platform/linux/help/THelpWindow.h"
#include "platform/linux/help/TLinuxHelpService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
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
    const QCommandLineOption index(QStringLiteral("index"),
                                   QStringLiteral("Keyword to type into the Index tab."),
                                   QStringLiteral("keyword"));
    const QCommandLineOption search(QStringLiteral("search"),
                                    QStringLiteral("Words to type into the Search tab."),
                                    QStringLiteral("words"));
    parser.addOptions({context, index, search, screenshot});
    parser.addPositionalArgument(QStringLiteral("help-file"), QStringLiteral("The .chm file."));
    parser.addHelpOption();
    parser.process(application);

    const QString helpFile = parser.positionalArguments().value(
        0, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qelvin.chm")));
    velmora::TLinuxHelpService service;
    service.ShowContext(helpFile, parser.value(context).toInt());
    velmora::THelpWindow* window = service.Window();
    window->setAttribute(Qt::WA_QuitOnClose, true);

    const auto type = [window](int tab, const char* field, const QString& text) {
        window->findChild<QTabWidget*>(QStringLiteral("helpNavigation"))->setCurrentIndex(tab);
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    if (parser.isSet(index)) {
        type(1, "helpIndexKeyword", parser.value(index));
    }
    if (parser.isSet(search)) {
        type(2, "helpSearchText", parser.value(search));
        QTest::keyClick(window->findChild<QListWidget*>(QStringLiteral("helpSearchResults")),
                        Qt::Key_Return);
    }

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
