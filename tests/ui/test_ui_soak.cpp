// SPDX-License-Identifier: GPL-3.0-or-later
// A short random game played through the real window, checked whole after every action.
#include <QListWidget>
#include <QTemporaryDir>

#include "chronicle_window.h"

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

// The same with the chronicle open beside the game: it keeps a row for every year up to the one played, and shows it.
TEST_F(WindowSoakTest, TheChronicleOpenBesideARandomGameKeepsUpWithIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WindowSoak soak(*form, 22, dir.filePath("soak.zrv"));
    form->findChild<QAction*>("MChronicle")->trigger();
    auto* chronicle = form->findChild<ChronicleWindow*>("WChronicle");
    ASSERT_NE(chronicle, nullptr);
    auto* report = chronicle->findChild<QListWidget*>("LWReport");
    for (int i = 0; i < 600; ++i) {
        const std::string action = soak.step();
        const std::string broken = soak.failure();
        ASSERT_TRUE(broken.empty()) << "after action " << i << " (" << action << "): " << broken;
        const Chronicle& rows = form->chronicle();
        const int32_t year = form->game().colony.gs.year;
        ASSERT_TRUE(rows.empty() ? year == 0 : rows.back().year == year)
            << "after action " << i << " (" << action << ")";
        for (size_t r = 1; r < rows.size(); ++r) ASSERT_LT(rows[r - 1].year, rows[r].year);
        ASSERT_TRUE(chronicle->isVisible());
        if (action == "year" && year > 0) {
            ASSERT_EQ(report->item(0)->text().toStdString(), "Год " + std::to_string(year) + ".");
        }
    }
    EXPECT_GT(soak.turns(), 0);
}

}  // namespace
}  // namespace zarvel::ui
