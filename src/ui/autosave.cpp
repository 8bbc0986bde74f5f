// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the game in progress beside the user's other data.
#include "autosave.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "file_io.h"
#include "savefile.h"

namespace zarvel::ui {

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

bool makeDataFolder() { return QDir().mkpath(dataFolder()); }

QString autosavePath() { return dataFolder() + QStringLiteral("/autosave.zrv"); }

bool hasAutosave() { return QFileInfo(autosavePath()).isFile(); }

bool writeAutosave(const Colony& colony) {
    return makeDataFolder() && writeFileSafely(autosavePath(), encodeColony(colony));
}

}  // namespace zarvel::ui
