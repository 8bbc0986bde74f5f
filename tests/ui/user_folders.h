// SPDX-License-Identifier: GPL-3.0-or-later
// Data and settings folders of the tests' own, so that no test reads or writes the player's.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zarvel::ui {

// While alive, the game's data folder and settings live in a fresh temporary folder; then the previous ones.
class TemporaryUserFolders {
public:
    TemporaryUserFolders() : oldData_(qgetenv("XDG_DATA_HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~TemporaryUserFolders() {
        restore("XDG_DATA_HOME", oldData_);
        restore("XDG_CONFIG_HOME", oldConfig_);
    }
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;
    bool ok() const { return dir_.isValid(); }

private:
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QTemporaryDir dir_;
    QByteArray oldData_, oldConfig_;
};

}  // namespace zarvel::ui
