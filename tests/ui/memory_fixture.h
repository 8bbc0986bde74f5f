// SPDX-License-Identifier: GPL-3.0-or-later
// A shown window whose data folder and settings are a fresh temporary folder, with helpers for its files.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <memory>
#include <vector>

#include "autosave.h"
#include "savefile.h"
#include "ui_fixture.h"
#include "ui_soak.h"
#include "user_folders.h"

namespace zarvel::ui {

// The folders come first, so that the window already finds them.
struct FreshFolders {
    TemporaryUserFolders folders;
};

struct MemoryTest : FreshFolders, FormTest {
    Game& g() { return form->game(); }
    void turn() { Pointer(*form).click(w("BHod")); }

    static std::vector<uint8_t> bytesOf(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray all = f.readAll();
        return {all.begin(), all.end()};
    }
    static void writeText(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The texts of the modal boxes that `act` brings up, each answered; `file` answers a file dialog.
    static QStringList boxesOf(const std::function<void()>& act, const QString& file = {}) {
        ModalAnswerer answers;
        answers.file = file;
        act();
        return answers.messages;
    }

    // A second session of the program, in the same folders.
    std::unique_ptr<TFZarvel> restart() {
        form->close();
        form.reset();
        auto next = std::make_unique<TFZarvel>();
        next->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(next.get()));
        return next;
    }
};

}  // namespace zarvel::ui
