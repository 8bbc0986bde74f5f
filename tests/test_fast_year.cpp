// SPDX-License-Identifier: GPL-3.0-or-later
// The year that recounts once against the year as the rules tell it, on random colonies: every number the same.
#include <gtest/gtest.h>

#include <random>

#include "catalogue.h"
#include "chronicle.h"
#include "fake_window.h"
#include "reference_year.h"

namespace zarvel {
namespace {

// Fills a started game with a random colony: buildings of every kind near their end, workers that drifted,
// stale incomes, colonists of every age, trade and state.
void randomColony(Game& g, std::mt19937& rnd) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    g.apply({Act::NewGame});
    const int buildings = pick(0, 120);
    for (int i = 0; i < buildings; ++i) {
        const int x = pick(0, 14), y = pick(0, 14);
        if (g.colony.map[x][y].kind != ckPusto) continue;
        const int32_t kind = pick(ckMogila, ckGorcentr);
        TBuilding t;
        t.kind = kind;
        t.lifetime = pick(1, 40);
        t.age = pick(0, 40);
        t.maxWorkers = 30;
        t.workers = pick(0, 4) == 0 ? 0 : pick(1, 30);
        t.places = pick(0, 40);
        t.income = {pick(-50, 900), pick(0, 50), pick(0, 50), pick(0, 50), pick(0, 50)};
        g.colony.gs.curX = x;
        g.colony.gs.curY = y;
        g.placeBuilding(t);
    }
    const int32_t people = pick(1, 800);
    for (int32_t i = 0; i < people; ++i) {
        TColonist& c = g.colony.colonists[i];
        c.male = static_cast<uint8_t>(pick(0, 1));
        c.name = c.male ? pick(0, 35) : pick(0, 16);
        c.age = pick(0, 110);
        c.lifespan = pick(40, 112);
        c.profession = pick(0, 11);
        c.working = c.profession >= prPahar && pick(0, 1);
    }
    g.colony.gs.population = people;
    g.colony.cemeteryBuilt = pick(0, 3) == 0;
    g.colony.gs.curX = pick(0, 14);
    g.colony.gs.curY = pick(0, 14);
    g.CountBuildings();
    g.CountWorkforce();
    g.CountProfessions();
    g.colony.gs.stock = {pick(0, 90000), pick(0, 900), pick(0, 900), pick(0, 900), pick(0, 900)};
    if (pick(0, 3) == 0) g.colony.gs.stock[rsFood] = 0;  // famine unless the year brings food
    if (pick(0, 4) == 0)                                 // no ground left for a cemetery or a hovel
        for (auto& column : g.colony.map)
            for (auto& cell : column)
                if (cell.kind == ckPusto) cell.kind = ckLes;
}

// The reference year does not pass the game's door, so it keeps no year to take back.
auto withoutEditMenu(auto text) {
    text.erase(Widget::MenuUndo);
    text.erase(Widget::MenuRedo);
    return text;
}

void expectSame(const Game& a, const FakeWindow& wa, const Game& b, const FakeWindow& wb) {
    ASSERT_EQ(a.colony.gs, b.colony.gs);  // the counters first: their difference is the clearest
    ASSERT_TRUE(a.colony == b.colony);
    ASSERT_EQ(wa.memo, wb.memo);
    ASSERT_EQ(withoutEditMenu(wa.text), withoutEditMenu(wb.text));
    ASSERT_EQ(wa.cells, wb.cells);
    ASSERT_EQ(wa.messages, wb.messages);
}

TEST(FastYear, EqualsTheYearAsTheRulesTellIt) {
    std::mt19937 rnd(2024);
    for (int colony = 0; colony < 80; ++colony) {
        Fixture fast(1), slow(1);
        randomColony(fast.g(), rnd);
        slow.g().colony = fast.g().colony;
        const uint32_t seed = static_cast<uint32_t>(rnd());
        fast.g().seed(seed);
        slow.g().seed(seed);
        fast.win.cells.clear();
        for (int turn = 0; turn < 3; ++turn) {
            fast.g().apply({Act::EndYear});
            reference::year(slow.g(), slow.win);
            ASSERT_NO_FATAL_FAILURE(expectSame(fast.g(), fast.win, slow.g(), slow.win))
                << "colony " << colony << " turn " << turn;
        }
    }
}

// The report the chronicle asks for is written beside the year: the tables, the memo and every draw stay the same.
TEST(FastYear, AReportedYearEqualsAnUnreportedOne) {
    std::mt19937 rnd(77);
    for (int colony = 0; colony < 60; ++colony) {
        Fixture reported(1), quiet(1);
        randomColony(reported.g(), rnd);
        quiet.g().colony = reported.g().colony;
        const uint32_t seed = static_cast<uint32_t>(rnd());
        reported.g().seed(seed);
        quiet.g().seed(seed);
        reported.win.cells.clear();
        quiet.win.cells.clear();
        for (int turn = 0; turn < 3; ++turn) {
            YearReport report;
            reported.g().session.report = &report;
            reported.g().apply({Act::EndYear});
            reported.g().session.report = nullptr;
            quiet.g().apply({Act::EndYear});
            ASSERT_NO_FATAL_FAILURE(expectSame(reported.g(), reported.win, quiet.g(), quiet.win))
                << "colony " << colony << " turn " << turn;
            ASSERT_EQ(reported.g().Rnd(1 << 30), quiet.g().Rnd(1 << 30));
        }
    }
}

TEST(FastYear, EveryoneDueAtOnce) {
    Fixture fast(3), slow(3);
    std::mt19937 rnd(5);
    randomColony(fast.g(), rnd);
    for (int32_t i = 0; i < fast.g().colony.gs.population; ++i) fast.g().colony.colonists[i].age = 500;
    slow.g().colony = fast.g().colony;
    fast.g().seed(9);
    slow.g().seed(9);
    fast.win.cells.clear();
    fast.g().apply({Act::EndYear});
    reference::year(slow.g(), slow.win);
    expectSame(fast.g(), fast.win, slow.g(), slow.win);
    EXPECT_EQ(fast.win.messages.size(), 1u);
}

}  // namespace
}  // namespace zarvel
