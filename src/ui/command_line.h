// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name for the desktop and its command line: `zarvel [FILE.zrv]`, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

namespace zarvel::ui {

// Names the program to the desktop, the data folder and the settings; before anything reads them.
void setApplicationIdentity();

struct CommandLine {
    enum class Ask { Play, Help, Version, Error };
    Ask ask = Ask::Play;
    QString file;    // absolute; empty when none was given
    QString answer;  // what --help, --version or an error print on the terminal
};

// `arguments` as the program received them, its own name first.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace zarvel::ui
