// SPDX-License-Identifier: GPL-3.0-or-later
// The UI tests' entry: GoogleTest inside the game's own application object, with settings in a folder of its own.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "application.h"
#include "command_line.h"
#include "quiet_offscreen.h"
#include "user_folders.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zarvel::ui::quietOffscreenWarnings();
    zarvel::ui::setApplicationIdentity();
    const zarvel::ui::TemporaryUserFolders folders;  // every autosave and setting of the run stays in it
    zarvel::ui::ZarvelApplication app(argc, argv);
    const QTemporaryDir settings;  // never the player's own choices
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
