// Not a check: with ZARVEL_SCREENSHOT=<file.png> set, saves the window in the scene ZARVEL_SCREENSHOT_SCENE names.
#include "crafted_colony.h"
#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// Scenes: "start" as the program opens; "play" (the default) after a new game, one year and a building chosen;
// "census" that and the census window; "every" every kind of cell on the map, a hospital under the pointer and
// the building dialog of a workers' settlement; "cues" a sawmill chosen by its key and the keyboard's frame on a
// cell where it may not stand. ZARVEL_SCREENSHOT_SHOW=GB1,Panel7,Panel9,PHelp also shows those;
// ZARVEL_SCREENSHOT_LANGUAGE=en takes it in English.
TEST_F(FormTest, Screenshot) {
    const QString path = qEnvironmentVariable("ZARVEL_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "set ZARVEL_SCREENSHOT to a PNG path to take one";
    const QString scene = qEnvironmentVariable("ZARVEL_SCREENSHOT_SCENE", QStringLiteral("play"));
    if (qEnvironmentVariable("ZARVEL_SCREENSHOT_LANGUAGE") == "en") form->speak(Language::English);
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
    const bool saved = form->grab().save(path);
    form->speak(Language::Russian);
    ASSERT_TRUE(saved) << path.toStdString();
}

}  // namespace
}  // namespace zarvel::ui
