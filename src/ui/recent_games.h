// SPDX-License-Identifier: GPL-3.0-or-later
// The games saved or opened lately, and the folder the file dialogs start in, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace zarvel::ui {

// The settings file, found anew on each call so that a changed configuration folder is seen.
std::unique_ptr<QSettings> userSettings();

constexpr int kRecentGames = 8;

QStringList recentGames();               // absolute paths, newest first
void rememberGame(const QString& path);  // to the front, once, the oldest dropped past the limit
void forgetGame(const QString& path);

QString lastFolder();  // empty before any dialog was accepted
void rememberFolderOf(const QString& file);

}  // namespace zarvel::ui
