// SPDX-License-Identifier: GPL-3.0-or-later
// Not a check: with ZARVEL_SCREENSHOT=<file.png> set, saves the window in the scene ZARVEL_SCREENSHOT_SCENE names.
#include "chronicle_window.h"
#include "crafted_colony.h"
#include "played_colony.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QScopeGuard>

namespace zarvel::ui {
namespace {

// Scenes: "start" as the program opens; "play" (the default) after a new game, one year and a building chosen;
// "census" that and the census window; "every" every kind of cell on the map, a hospital under the pointer and
// the building dialog of a workers' settlement; "cues" a sawmill chosen by its key and the keyboard's frame on a
// cell where it may not stand; "chronicle" the chronicle window after a colony's 60 years (ZARVEL_SCREENSHOT_CHART
// its chart's number, ZARVEL_SCREENSHOT_WAIT milliseconds to keep it on the screen); "best" the best colonies' window.
// ZARVEL_SCREENSHOT_SHOW=GB1,Panel7,Panel9,PHelp also shows those; ZARVEL_SCREENSHOT_LANGUAGE=en takes it in English.
TEST_F(FormTest, Screenshot) {
    const QString path = qEnvironmentVariable("ZARVEL_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "set ZARVEL_SCREENSHOT to a PNG path to take one";
    const QString scene = qEnvironmentVariable("ZARVEL_SCREENSHOT_SCENE", QStringLiteral("play"));
    const bool english = qEnvironmentVariable("ZARVEL_SCREENSHOT_LANGUAGE") == "en";
    if (english) form->speak(Language::English);
    const auto speakBack = qScopeGuard([&] {
        if (english) form->speak(Language::Russian);
    });
    if (scene == "chronicle") {
        playColony(*form, 60);
        action("MChronicle")->trigger();
        auto* chronicle = w<ChronicleWindow>("WChronicle");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chronicle));
        if (const QString chart = qEnvironmentVariable("ZARVEL_SCREENSHOT_CHART"); !chart.isEmpty())
            w<QComboBox>("CBChart")->setCurrentIndex(chart.toInt());
        chronicle->move(form->frameGeometry().topRight());
        QTest::qWait(qEnvironmentVariableIntValue("ZARVEL_SCREENSHOT_WAIT") + 200);  // time for a shot of the screen
        ASSERT_TRUE(chronicle->grab().save(path)) << path.toStdString();
        return;
    }
    if (scene == "best") {
        action("MBest")->trigger();
        QWidget* best = w("FBest");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(best));
        ASSERT_TRUE(best->grab().save(path)) << path.toStdString();
        return;
    }
    if (scene != "start") newGame();
    if (scene == "play" || scene == "census") {
        click("BHod");
        click("imSchkola");  // a prompt in the memo
        hover("imHoom");
        form->game().ShowCensus();
        if (scene == "census") {
            click("imOtmena");
            click("BPerepis");
        }
    } else if (scene == "cues") {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->windowHandle(), Qt::Key_4);
        for (int i = 0; i < 4; ++i) QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QTest::keyClick(form->windowHandle(), Qt::Key_Down);
    } else if (scene == "every") {
        craftEveryKind(form->game());
        click("imPole", mapPoint(cellOfKind(ckRabpos)));
        hover("imPole", mapPoint(cellOfKind(ckBolnica)));
    }
    for (const QString& name : qEnvironmentVariable("ZARVEL_SCREENSHOT_SHOW").split(',', Qt::SkipEmptyParts))
        w(name.toLatin1().constData())->show();
    ASSERT_TRUE(form->grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace zarvel::ui
