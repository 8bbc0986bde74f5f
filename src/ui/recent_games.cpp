// SPDX-License-Identifier: GPL-3.0-or-later
// The recent list and the last folder in QSettings.
#include "recent_games.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zarvel::ui {

namespace {
const QString kRecentKey = QStringLiteral("recentGames");
const QString kFolderKey = QStringLiteral("lastFolder");

// The temporary settings object dies at the end of the statement, and its destructor writes the
// change out.
void storeRecent(const QStringList& paths) { userSettings()->setValue(kRecentKey, paths); }
}  // namespace

std::unique_ptr<QSettings> userSettings() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<QSettings>(config + QStringLiteral("/zarvel/zarvel.conf"), QSettings::IniFormat);
}

// Cut on reading as well, in case the file holds a longer list; a missing key gives an empty one.
QStringList recentGames() { return userSettings()->value(kRecentKey).toStringList().mid(0, kRecentGames); }

void rememberGame(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentGames();
    // Removing first moves a known game to the front instead of doubling it; a new one makes eight
    // into nine, and the cut below drops the oldest.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    storeRecent(paths.mid(0, kRecentGames));
}

void forgetGame(const QString& path) {
    QStringList paths = recentGames();
    // Compared as plain text, so the path must be spelled as recentGames() returned it.
    paths.removeAll(path);
    storeRecent(paths);
}

QString lastFolder() { return userSettings()->value(kFolderKey).toString(); }

void rememberFolderOf(const QString& file) { userSettings()->setValue(kFolderKey, QFileInfo(file).absolutePath()); }

}  // namespace zarvel::ui
