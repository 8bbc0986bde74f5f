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
    for (int i = 0; i < 1000; ++i) {
        const std::string action = soak.step();
        const std::string broken = soak.failure();
        ASSERT_TRUE(broken.empty()) << "after action " << i << " (" << action << "): " << broken;
    }
    EXPECT_GT(soak.turns(), 0);
    EXPECT_GT(soak.saves(), 0);
}

}  // namespace
}  // namespace zarvel::ui
