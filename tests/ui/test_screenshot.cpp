// Not a check: with ZARVEL_SCREENSHOT=<file.png> set, saves the window after a new game, one year and a building chosen.
#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// ZARVEL_SCREENSHOT_SHOW=GB1,Panel7,Panel9,PHelp also shows those panels over the map.
TEST_F(FormTest, Screenshot) {
    const QString path = qEnvironmentVariable("ZARVEL_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "set ZARVEL_SCREENSHOT to a PNG path to take one";
    newGame();
    click("BHod");
    click("imSchkola");  // a prompt in the memo
    hover("imHoom");
    form->game().ShowCensus();
    for (const QString& name : qEnvironmentVariable("ZARVEL_SCREENSHOT_SHOW").split(',', Qt::SkipEmptyParts))
        w(name.toLatin1().constData())->show();
    ASSERT_TRUE(form->grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace zarvel::ui
