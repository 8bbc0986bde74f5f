// SPDX-License-Identifier: GPL-3.0-or-later
// The long soak of the window: `zarvel_window_soak ACTIONS SEED` plays that many random actions through the real form,
// with the chronicle open beside it.
#include <QAction>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "quiet_offscreen.h"
#include "ui_soak.h"
#include "user_folders.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const long long actions = argc > 1 ? std::atoll(argv[1]) : 20000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoll(argv[2])) : 1u;
    zarvel::ui::quietOffscreenWarnings();
    const zarvel::ui::TemporaryUserFolders folders;  // the autosaves after each year land there
    int qtArgc = 1;
    zarvel::ui::ZarvelApplication app(qtArgc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("no temporary directory for the saves\n");
        return 2;
    }
    zarvel::ui::TFZarvel form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::printf("the window never showed\n");
        return 2;
    }
    zarvel::ui::WindowSoak soak(form, seed, dir.filePath("soak.zrv"));
    form.findChild<QAction*>("MChronicle")->trigger();  // the chronicle follows the whole soak, beside the game
    const auto start = std::chrono::steady_clock::now();
    if (const std::string broken = zarvel::soakFor(soak, actions); !broken.empty()) {
        std::printf("seed %u: %s\n", seed, broken.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %u: %lld actions through the window, %lld years, %lld saves, whole after each (%.0f s)\n", seed,
                actions, soak.turns(), soak.saves(), seconds);
    return 0;
}
