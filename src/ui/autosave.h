// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for continuing: the user's data folder, the file in it, and the one write that fills it.
#pragma once

#include <QString>

namespace zarvel {
struct Colony;
}

namespace zarvel::ui {

QString dataFolder();    // the user's data folder for the game
bool makeDataFolder();   // before the first file goes in
QString autosavePath();  // autosave.zrv in it
bool hasAutosave();

// The bytes a save would write, through the same safe write; the colony and the window are not touched.
// False when it failed, and then an earlier autosave is still whole.
bool writeAutosave(const Colony& colony);

}  // namespace zarvel::ui
