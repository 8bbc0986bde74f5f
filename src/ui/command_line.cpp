// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with QCommandLineParser, and the names the program goes by.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "qtext.h"

namespace zarvel::ui {

// Names the application and turns its arguments into one CommandLine: play, help, version or an
// error. readCommandLine returns at the first case that fits, in this order: a parse error, help,
// version, more than one file. It only prepares the answer and leaves printing and exiting to the
// caller. The version answer reads what setApplicationIdentity stored, so that must have run
// before.
void setApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("zarvel"));
    QCoreApplication::setApplicationName(QStringLiteral("zarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("zarvel"));
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);

    CommandLine line;
    const auto fail = [&](const QString& why) {
        line.ask = CommandLine::Ask::Error;
        line.answer = qstr(texts().commandLineError).arg(why);
        return line;
    };
    // parse only reports failure, where process would print its own message and end the program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return fail(parser.errorText());
        // The parser gives names without dashes: x is shown as -x and foo as --foo.
        const QString dashes = unknown.constFirst().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return fail(qstr(texts().unknownOption).arg(dashes + unknown.constFirst()));
    }
    if (parser.isSet(help)) {
        line.ask = CommandLine::Ask::Help;
        line.answer = qstr(texts().commandLineHelp);  // our own words: the parser's help would be English
        return line;
    }
    if (parser.isSet(version)) {
        line.ask = CommandLine::Ask::Version;
        line.answer = QStringLiteral("zarvel %1\n").arg(QCoreApplication::applicationVersion());
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return fail(qstr(texts().oneFileOnly));
    // Resolved against the current directory now, so a later change of directory cannot alter
    // which file is meant.
    if (!files.isEmpty()) line.file = QFileInfo(files.constFirst()).absoluteFilePath();
    return line;
}

}  // namespace zarvel::ui
