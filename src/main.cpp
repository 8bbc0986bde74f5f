// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line, the application, the one window, and its message loop.
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "application.h"
#include "command_line.h"
#include "languages.h"
#include "qtext.h"
#include "zarvel_form.h"

namespace {
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

// Help, the version and errors go to the terminal; the exit code for the shell, or -1 to play.
int answerOnTerminal(const zarvel::ui::CommandLine& line) {
    using Ask = zarvel::ui::CommandLine::Ask;
    if (line.ask == Ask::Play) return -1;
    std::fputs(line.answer.toLocal8Bit().constData(), line.ask == Ask::Error ? stderr : stdout);
    return line.ask == Ask::Error ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    zarvel::ui::setApplicationIdentity();
    zarvel::setLanguage(zarvel::ui::rememberedLanguage());  // the terminal's answers too
    // Help and the version need no display; anything else waits until Qt has taken its own options.
    const zarvel::ui::CommandLine early = zarvel::ui::readCommandLine(argumentsOf(argc, argv));
    if (early.ask == zarvel::ui::CommandLine::Ask::Help || early.ask == zarvel::ui::CommandLine::Ask::Version)
        return answerOnTerminal(early);
    zarvel::ui::ZarvelApplication app(argc, argv);
    const zarvel::ui::CommandLine line = zarvel::ui::readCommandLine(QCoreApplication::arguments());
    if (const int code = answerOnTerminal(line); code >= 0) return code;
    try {
        QApplication::setApplicationDisplayName(zarvel::ui::qstr(zarvel::texts().title));
        zarvel::ui::TFZarvel form;  // registers the pictures, the icon among them
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/zarvel.xpm")));
        form.show();
        if (!line.file.isEmpty()) QTimer::singleShot(0, &form, [&] { form.openGameFile(line.file); });
        return QApplication::exec();
    } catch (const std::exception& e) {
        zarvel::ui::ZarvelApplication::showException(QString::fromUtf8(e.what()));
    } catch (...) {
        zarvel::ui::ZarvelApplication::showException(QString());
    }
    return 1;
}
