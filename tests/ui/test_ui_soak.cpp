// A short random game played through the real window, checked whole after every action.
#include <QTemporaryDir>

#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

using WindowSoakTest = FormTest;

TEST_F(WindowSoakTest, AThousandRandomActionsThroughTheWindowLeaveTheGameWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WindowSoak soak(*form, 21, dir.filePath("soak.zrv"));
    ASSERT_EQ(soakFor(soak, 1000), "");
    EXPECT_GT(soak.turns(), 0);
    EXPECT_GT(soak.saves(), 0);
}

}  // namespace
}  // namespace zarvel::ui
