// SPDX-License-Identifier: GPL-3.0-or-later
// What a move reports beyond the screen: a year ended, a colony that ended and how, a file opened or saved.
#include <gtest/gtest.h>

#include "fake_window.h"

namespace zarvel {
namespace {

TEST(Outcome, FilesAreReportedOnlyWhenTheMoveTookThem) {
    Fixture f;
    Game& g = f.g();
    g.apply({Act::NewGame});
    f.win.dialogAnswers = {std::string("a.zrv"), std::nullopt, std::string("a.zrv"), std::string("none.zrv")};
    struct Case {
        Act act;
        std::string saved, opened;
    } const cases[] = {
        {Act::Save, "a.zrv", ""},  // written
        {Act::Save, "", ""},       // cancelled
        {Act::Open, "", "a.zrv"},  // a whole colony
        {Act::Open, "", ""},       // refused: no such file
    };
    for (const Case& c : cases) {
        const Outcome o = g.apply({c.act});
        EXPECT_EQ(o.saved, c.saved);
        EXPECT_EQ(o.opened, c.opened);
        EXPECT_FALSE(o.yearEnded || o.newColony || o.ended);
    }
    f.win.failWrites = true;
    f.win.dialogAnswers = {std::string("b.zrv")};
    EXPECT_EQ(g.apply({Act::Save}).saved, "");
}

TEST(Outcome, AColonyEndsByANewGameOrByDyingOut) {
    Fixture f;
    Game& g = f.g();
    const Outcome first = g.apply({Act::NewGame});
    EXPECT_TRUE(first.newColony);
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(first.ended->year, 0);  // the empty start: the window enters no colony of year 0

    const Outcome year = g.apply({Act::EndYear});
    EXPECT_TRUE(year.yearEnded);
    EXPECT_FALSE(year.newColony || year.ended);
    const GameState after = g.colony.gs;

    const Outcome again = g.apply({Act::NewGame});
    ASSERT_TRUE(again.ended);
    EXPECT_EQ(again.ended->how, Ending::NewGame);
    EXPECT_EQ(again.ended->year, 1);
    EXPECT_EQ(again.ended->score, after.score);
    EXPECT_EQ(again.ended->population, after.population);

    g.apply({Act::EndYear});
    for (int32_t i = 0; i < g.colony.gs.population; ++i) g.colony.colonists[i].lifespan = 0;
    const Outcome death = g.apply({Act::EndYear});
    EXPECT_TRUE(death.yearEnded && death.newColony);
    ASSERT_TRUE(death.ended);
    EXPECT_EQ(death.ended->how, Ending::DiedOut);
    EXPECT_EQ(death.ended->year, 2);
    EXPECT_EQ(death.ended->population, 0);
    EXPECT_EQ(g.colony.gs.year, 0);  // the new colony is already there
}

}  // namespace
}  // namespace zarvel
