// SPDX-License-Identifier: GPL-3.0-or-later
// Reset, chance, start-up, the map's geometry, a new colony, the counters and the status panels.
#include <gtest/gtest.h>

#include "catalogue.h"
#include "fake_window.h"

namespace zarvel {
namespace {

// Drives the game through a fake window and compares its tables, session fields and shown texts
// with exact values. Most tests take a fresh Fixture, write straight into g.colony or g.session,
// run one rule or apply one action, then read the result back from the game and from f.win.
// Buildings are usually put down through this helper, which returns the index of the new record
// and leaves its cell as the current one. Placing a building does not touch the building counters,
// so a test that wants them calls CountBuildings afterwards.
int32_t put(Game& g, int32_t kind, int x, int y, int32_t workers = 0) {
    return place(g, x, y, startingBuilding(kind, workers));
}

// The bound is exclusive: Rnd(15) gives 0 to 14, which is exactly the range of a map coordinate.
// Bounds 0 and 1 both leave 0 as the single answer.
TEST(Rnd, StaysInRange) {
    Fixture f;
    EXPECT_EQ(f.g().Rnd(0), 0);
    EXPECT_EQ(f.g().Rnd(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = f.g().Rnd(15);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 14);
    }
}

// advance(n) has to leave the generator in the very state that n calls of next() would, including
// n = 0, where nothing may move. Comparing one more draw afterwards shows that both also go on
// alike.
TEST(Rnd, SkippingDrawsEqualsMakingThem) {
    for (uint64_t n : {0ull, 1ull, 2ull, 198ull, 1000ull, 123457ull}) {
        Pcg32 made(99), skipped(99);
        for (uint64_t i = 0; i < n; ++i) made.next();
        skipped.advance(n);
        EXPECT_TRUE(made == skipped) << n;
        EXPECT_EQ(made.next(), skipped.next());
    }
}

TEST(GameState, FieldsInFileOrder) {
    GameState s;
    int32_t i = 0;
    // Each field receives its own visiting number, so the checks below read as positions. The five
    // stock values take 2 to 6 and the five incomes 7 to 11, which is why the last income is 11.
    // Inserting or moving a field shifts the numbers after it.
    forEachField(s, [&](int32_t& v) { v = i++; });
    EXPECT_EQ(i, kGameStateFields);
    EXPECT_EQ(s.score, 1);
    EXPECT_EQ(s.stock[rsFood], 2);
    EXPECT_EQ(s.income[rsJelezo], 11);
    EXPECT_EQ(s.hoverX, 12);
    EXPECT_EQ(s.curX, 14);
    EXPECT_EQ(s.censusIndex, 16);
    EXPECT_EQ(s.population, 17);
    EXPECT_EQ(s.averageLife, 24);
    EXPECT_EQ(s.nHoom, 25);
    EXPECT_EQ(s.nGorcentr, 36);
    EXPECT_EQ(s.nLachuga, 37);
    EXPECT_EQ(s.nReserved, 38);
    EXPECT_EQ(s.nRybackay, 39);
    // The nine profession counters fill positions 40 to 48 without a gap.
    EXPECT_EQ(s.nByProfession[0], 40);
    EXPECT_EQ(s.nByProfession[8], 48);
}

// The name number means nothing without the sex: male chooses the list first, then name is the
// index in it. Number 0 of the male list is also what a default colonist gives, so that record is
// male with name 0.
TEST(Names, AColonistIsCalledFromTheListOfHisSex) {
    struct Case {
        int32_t male, name;
        const char* called;
    } const cases[] = {{1, 0, "Бандобрас"}, {1, 35, "Трандуил"}, {0, 16, "Селестина"}};
    for (const Case& c : cases) {
        TColonist colonist;
        colonist.male = static_cast<uint8_t>(c.male);
        colonist.name = c.name;
        EXPECT_EQ(colonistName(colonist), c.called);
    }
    EXPECT_EQ(colonistName(TColonist{}), "Бандобрас");  // a cleared entry
}

TEST(StartUp, ClearsTheGameAndDisablesPlay) {
    Fixture f;
    Game& g = f.g();
    EXPECT_EQ(f.win[Widget::Year], "Зарвель 2");
    EXPECT_EQ(f.win[Widget::Food], "");
    EXPECT_EQ(f.win[Widget::Population], "");
    EXPECT_TRUE(f.win.gridDrawn);
    // The grid is drawn at start-up but no cell is; cells are first drawn by NewGame.
    EXPECT_EQ(f.win.drawCalls, 0);
    for (auto name : {Widget::Right, Widget::Tools, Widget::LeftTop, Widget::LeftMiddle, Widget::Map, Widget::EndYear})
        EXPECT_FALSE(f.win.enabled.at(name)) << name;
    EXPECT_EQ(g.colony.gs.curX, 1);
    EXPECT_EQ(g.colony.gs.curY, 1);
    EXPECT_EQ(g.colony.buildings[0].lifetime, -1);
    // The map has 225 cells, so 224 is the index of the last record when every cell is built on.
    // Checking both ends shows that the clearing reaches beyond the records in use.
    EXPECT_EQ(g.colony.buildings[224].lifetime, -1);
    EXPECT_EQ(g.colony.colonists[9999].male, 1);
}

// The test makes nearly everything dirty first, then separates what ResetGame wipes from what
// outlives a game: the hover cell, the building template in session.pending and the census filter.
TEST(ResetGame, ClearsOneGameButKeepsHoverTemplateAndFilter) {
    Fixture f;
    Game& g = f.g();
    g.apply({Act::NewGame});
    g.colony.gs.hoverX = 7;
    g.colony.gs.hoverY = 9;
    // CountBuildings leaves nReserved alone, so the reset has to clear this one itself.
    g.colony.gs.nReserved = 5;
    g.session.pending.kind = ckHoom;
    g.session.censusFilter = {true, false, false, false, false, false, false, false, false, false};
    // This also moves the current cell to (2, 2), so finding it at (1, 1) later proves that the
    // reset moved it back.
    put(g, ckPol, 2, 2, 1);
    g.session.armed = Armed::Fortify;
    g.session.panel = Panel::Census;
    g.colony.cemeteryBuilt = true;
    g.session.pendingKind = ckPol;
    g.session.pendingCost = {1, 2, 3, 4, 5};

    g.ResetGame();

    // A default GameState with four fields filled in is compared as a whole, so a counter that
    // survives the reset fails the test even though it is not named here.
    GameState expected;
    expected.hoverX = 7;
    expected.hoverY = 9;
    expected.curX = 1;
    expected.curY = 1;
    EXPECT_EQ(g.colony.gs, expected);
    EXPECT_EQ(g.colony.map[2][2].kind, ckPusto);
    EXPECT_EQ(g.colony.map[2][2].building, 0);
    EXPECT_EQ(g.colony.buildingCount, 0);
    EXPECT_EQ(g.colony.buildings[0], TBuilding{});
    EXPECT_EQ(g.colony.colonists[0], TColonist{});
    EXPECT_EQ(g.session.pendingKind, 0);
    EXPECT_EQ(g.session.pendingCost, Resources{});
    EXPECT_EQ(g.session.armed, Armed::None);
    EXPECT_EQ(g.session.panel, Panel::None);
    EXPECT_FALSE(g.colony.cemeteryBuilt);
    EXPECT_EQ(g.session.pending.kind, ckHoom);
    EXPECT_TRUE(g.session.censusFilter[0]);
}

// A turn shows the frame and then advances the phase. The phase may rest at 4 and goes back only
// on the next turn: calls one to four show 0, 1, 2, 3 and leave 1, 2, 3, 4; the fifth shows 0 and
// leaves 1; the sixth shows 1 and leaves 2.
TEST(Sun, FramesCycleThroughFour) {
    Fixture f;
    Game& g = f.g();
    const std::array<int, 6> frames = {0, 1, 2, 3, 0, 1};
    for (size_t i = 0; i < frames.size(); ++i) {
        g.turnSun();
        EXPECT_EQ(f.win.sunFrame[Widget::Sun], frames[i]);
        if (i < 4) {
            EXPECT_EQ(g.session.sunPhase, static_cast<int32_t>(i + 1));
        }
    }
    EXPECT_EQ(g.session.sunPhase, 2);
    // The second sun keeps its own phase, so it begins at frame 0 although the first has already
    // turned six times.
    g.turnSecondSun();
    EXPECT_EQ(f.win.sunFrame[Widget::SecondSun], 0);
    EXPECT_EQ(g.session.sunPhase_2, 1);
}

TEST(Help, ShowsAndHides) {
    Fixture f;
    f.g().apply({Act::ShowHelp});
    EXPECT_TRUE(f.win.visible[Widget::Help]);
    // ShowHelp is not a toggle: a second request leaves the window open, and CloseHelp is what
    // hides it.
    f.g().apply({Act::ShowHelp});
    EXPECT_TRUE(f.win.visible[Widget::Help]);
    f.g().apply({Act::CloseHelp});
    EXPECT_FALSE(f.win.visible[Widget::Help]);
}

TEST(PlacePending, UsesTheCurrentCellNotTheTemplatesCoordinates) {
    Fixture f;
    Game& g = f.g();
    g.session.pending = TBuilding{};
    g.session.pending.kind = ckSchkola;
    g.session.pending.lifetime = 86;
    g.session.pending.x = 9;
    g.session.pending.y = 9;
    // Column 14 with row 0 is a corner where swapped coordinates would show at once, and it
    // differs from the template's (9, 9) in both.
    g.colony.gs.curX = 14;
    g.colony.gs.curY = 0;
    g.PlacePending();
    EXPECT_EQ(g.colony.buildingCount, 1);
    EXPECT_EQ(g.colony.buildings[0].x, 14);
    EXPECT_EQ(g.colony.buildings[0].y, 0);
    EXPECT_EQ(g.colony.map[14][0].kind, ckSchkola);
    // An empty cell also holds building 0, so the index alone cannot tell a first building from
    // bare ground; the kind has to be read with it.
    EXPECT_EQ(g.colony.map[14][0].building, 0);
    EXPECT_EQ(f.win.kindDrawnAt(14, 0), ckSchkola);
    EXPECT_EQ(g.colony.gs.nSchkola, 0);  // placing counts nothing
}

TEST(NewGame, StartsTheColony) {
    Fixture f;
    Game& g = f.g();
    // Values left from before: the hover cell and the filter must survive the new game, while the
    // armed tool and the open dialog must not.
    g.colony.gs.hoverX = 4;
    g.session.armed = Armed::Build;
    g.session.panel = Panel::BuildingDialog;
    g.session.censusFilter = {false, false, true, false, false, false, false, false, false, false};
    g.apply({Act::NewGame});

    EXPECT_EQ(g.colony.gs.population, 25);
    EXPECT_EQ(g.colony.gs.idle, 25);
    EXPECT_EQ(g.colony.gs.workers, 0);
    EXPECT_EQ(g.colony.gs.children, 0);
    EXPECT_EQ(g.colony.gs.homeless, 0);
    EXPECT_EQ(g.colony.buildingCount, 0);
    EXPECT_EQ(g.colony.gs.year, 0);
    EXPECT_EQ(g.colony.gs.score, 0);
    EXPECT_EQ(g.colony.gs.averageLife, 80);
    EXPECT_EQ(g.colony.gs.stock, (Resources{40000, 2000, 800, 390, 60}));
    // Nobody works yet, so the income is only what is eaten: 25 colonists at 100 food each make
    // -2500.
    EXPECT_EQ(g.colony.gs.income, (Resources{-2500, 0, 0, 0, 0}));
    EXPECT_EQ(g.colony.gs.hoverX, 4);
    EXPECT_TRUE(g.session.censusFilter[2]);
    EXPECT_FALSE(g.session.armed == Armed::Build || g.session.panel == Panel::BuildingDialog);

    // Trades are a fixed list by table position, while age and lifespan are only held to a range.
    const std::array<int32_t, 25> trades = {3, 3, 11, 3, 3, 3, 4, 4, 4, 4,  4,  4, 5,
                                            5, 5, 5,  5, 6, 6, 4, 6, 6, 11, 11, 3};
    for (int i = 0; i < 25; ++i) {
        const TColonist& c = g.colony.colonists[i];
        EXPECT_EQ(c.profession, trades[i]) << i;
        EXPECT_GE(c.age, 19);
        EXPECT_LE(c.age, 25);
        EXPECT_GE(c.lifespan, 60);
        EXPECT_LE(c.lifespan, 109);
        EXPECT_EQ(c.working, 0);
    }
    // Slot i counts profession i + 3. The list above has six 3s, seven 4s, five 5s, four 6s and
    // three 11s, so slots 0 to 3 and slot 8 are filled.
    EXPECT_EQ(g.colony.gs.nByProfession, (std::array<int32_t, 9>{6, 7, 5, 4, 0, 0, 0, 0, 3}));

    for (auto name : {Widget::Right, Widget::Tools, Widget::LeftTop, Widget::LeftMiddle, Widget::Map, Widget::EndYear})
        EXPECT_TRUE(f.win.enabled.at(name)) << name;
    EXPECT_FALSE(f.win.visible.at(Widget::Dialog));
    EXPECT_FALSE(f.win.visible.at(Widget::Census));
    // 15 x 15 cells give 225 draws, so the new map is drawn once and not repeated.
    EXPECT_EQ(f.win.drawCalls, 225);
    EXPECT_EQ(f.win[Widget::Year], "ГОД: 0");
    EXPECT_EQ(f.win[Widget::Food], "40000+[-2500]");
    EXPECT_EQ(f.win[Widget::Wood], "2000+[0]");
    EXPECT_EQ(f.win[Widget::Iron], "60+[0]");
    EXPECT_EQ(f.win[Widget::Population], "Численность колонии    25");
    EXPECT_EQ(f.win[Widget::Workers], "Работающих    0");
    EXPECT_EQ(f.win[Widget::Idle], "Свободных    25");
    EXPECT_EQ(f.win[Widget::Children], "Детей    0");
    EXPECT_EQ(f.win[Widget::Homeless], "БОМЖей    0");
    EXPECT_EQ(f.win[Widget::Born], "Родилось    0");
    EXPECT_EQ(f.win[Widget::Died], "Умерло    0");
    EXPECT_EQ(f.win[Widget::Life], "Ср.прод.жизни    80 лет");
    EXPECT_EQ(f.win[Widget::FieldCount], "0");
    EXPECT_EQ(f.win[Widget::Score], "Счет: 0");
}

// Repeats the map's making over 300 seeds and compares the terrain with numbers drawn separately
// from an equal generator.
TEST(NewGame, TerrainFollowsItsDraws) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        FakeWindow win;
        Game g(win, seed);
        Game twin(win, seed);  // the same chance, to know the draws
        // The declarators are evaluated from left to right, so the draws come in the order
        // mountains, forests, lakes, and changing that order breaks the comparison. The ranges are
        // 4 to 9, 4 to 11 and 1 to 4.
        const int32_t m = twin.Rnd(6) + 4, forests = twin.Rnd(8) + 4, lakes = twin.Rnd(4) + 1;
        // The twin is never started, so the match also relies on start() leaving the next three
        // draws as they were.
        g.start();
        g.apply({Act::NewGame});
        int count[4] = {};
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y) {
                // Checked before the count below, because a kind above ckOzero would index past
                // the four counters.
                ASSERT_LE(g.colony.map[x][y].kind, ckOzero);
                ++count[g.colony.map[x][y].kind];
                ASSERT_EQ(win.kindDrawnAt(x, y), g.colony.map[x][y].kind);
            }
        // The mountain draw is only an upper limit, with at least one cell kept. Forests and lakes
        // must come out exactly, so no later terrain may cover them.
        ASSERT_GE(count[ckGory], 1);
        ASSERT_LE(count[ckGory], m);
        ASSERT_EQ(count[ckLes], forests) << seed;
        ASSERT_EQ(count[ckOzero], lakes) << seed;
        for (int i = 0; i < 25; ++i)
            if (g.colony.colonists[i].male == 0) {
                ASSERT_LE(g.colony.colonists[i].name, 16);
            }
    }
}

TEST(Income, ProductionByWorkersOnTheCurrentCell) {
    struct Case {
        int32_t kind;
        int32_t workers;
        Resources income;
    };
    // Yields are per worker: a ckPol gives 500 food, so 3 workers make 1500. ckRybackay also has a
    // fixed part of 5, 5, 3 and 1 that needs no workers, and each worker adds 400 food.
    const Case cases[] = {
        {ckPol, 3, {1500, 0, 0, 0, 0}},       {ckLesopilka, 2, {0, 40, 0, 0, 0}}, {ckKamenolomny, 2, {0, 0, 30, 0, 0}},
        {ckStorojka, 2, {1000, 0, 0, 20, 0}}, {ckSchahta, 0, {0, 0, 0, 0, 0}},    {ckRabpos, 4, {0, 0, 40, 0, 28}},
        {ckRybackay, 0, {0, 5, 5, 3, 1}},     {ckRybackay, 2, {800, 5, 5, 3, 1}}, {ckSchkola, 5, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Fixture f;
        Game& g = f.g();
        const int32_t b = put(g, c.kind, 5, 5, c.workers);
        g.ComputeIncome();
        EXPECT_EQ(g.colony.buildings[b].income, c.income) << texts().cellKindNames[c.kind];
        // The fixture has no population and so nothing is eaten; the colony's income equals that
        // of its single building.
        EXPECT_EQ(g.colony.gs.income, c.income) << texts().cellKindNames[c.kind];
    }
}

// ComputeIncome recalculates only the record under the current cell and takes the stored income of
// the others. Four workers written into the record therefore bring nothing until the cell is
// current again, and then 4 x 500 = 2000.
TEST(Income, ABuildingOffTheCurrentCellKeepsItsOldIncome) {
    Fixture f;
    Game& g = f.g();
    const int32_t field = put(g, ckPol, 2, 2, 0);
    g.colony.buildings[field].workers = 4;
    g.colony.gs.curX = 0;  // empty ground
    g.colony.gs.curY = 0;
    g.ComputeIncome();
    EXPECT_EQ(g.colony.buildings[field].income[rsFood], 0);
    g.colony.gs.curX = 2;
    g.colony.gs.curY = 2;
    g.ComputeIncome();
    EXPECT_EQ(g.colony.buildings[field].income[rsFood], 2000);
}

TEST(Income, FoodEatenByGroupAsLastCounted) {
    Fixture f;
    Game& g = f.g();
    // The colonist table is left alone and only the counters are set, so the meal is worked out
    // from them and not by a recount.
    g.colony.gs.population = 31;
    g.colony.gs.homeless = 2;
    g.colony.gs.children = 4;
    g.ComputeIncome();
    // 31 - 2 - 4 = 25 others eat 100 each, 2500 in all; the homeless and the children together add
    // 440.
    EXPECT_EQ(g.colony.gs.income[rsFood], -(2500 + 240 + 200));
}

TEST(Counters, CountingRules) {
    Fixture f;
    Game& g = f.g();
    const std::array<TColonist, 6> people = {{
        {0, 1, 80, 3, prRebenok, 0},
        {0, 1, 80, 30, prNahlebnik, 0},
        {0, 0, 80, 30, prBomj, 0},
        {0, 1, 80, 30, prPahar, 0},
        {0, 1, 80, 30, prPahar, 1},
        {0, 0, 80, 15, prRebenok, 1},  // a working child counts twice, as the rules read
    }};
    for (size_t i = 0; i < people.size(); ++i) g.colony.colonists[i] = people[i];
    g.colony.gs.population = static_cast<int32_t>(people.size());
    g.CountWorkforce();
    EXPECT_EQ(g.colony.gs.children, 2);
    EXPECT_EQ(g.colony.gs.homeless, 1);
    // The idle one is the prPahar without work. The prNahlebnik colonist falls into none of the
    // four counters, so their sum is 6 only because the working child is in two of them.
    EXPECT_EQ(g.colony.gs.idle, 1);
    EXPECT_EQ(g.colony.gs.workers, 2);
    g.CountProfessions();
    // Counting again must not add to the earlier result: children stay at 2 and homeless at 1.
    EXPECT_EQ(g.colony.gs.children, 2);
    EXPECT_EQ(g.colony.gs.homeless, 1);
    // Both prPahar colonists count here, whether they work or not.
    EXPECT_EQ(g.colony.gs.nByProfession[0], 2);

    put(g, ckMogila, 0, 0);
    put(g, ckLachuga, 1, 0);
    put(g, ckRybackay, 2, 0);
    put(g, ckGorcentr, 3, 0);
    g.colony.gs.nReserved = 7;
    g.CountBuildings();
    EXPECT_EQ(g.colony.gs.nLachuga, 1);
    EXPECT_EQ(g.colony.gs.nRybackay, 1);
    EXPECT_EQ(g.colony.gs.nGorcentr, 1);
    EXPECT_EQ(g.colony.gs.nReserved, 7);
}

TEST(Status, NegativeNumbersKeepTheirSign) {
    Fixture f;
    Game& g = f.g();
    g.apply({Act::NewGame});
    g.colony.gs.stock = {500, -7, 0, 0, 0};
    // With nobody to feed, the building's stored income is the whole of the colony's income.
    g.colony.gs.population = 0;
    g.colony.gs.children = 0;
    g.colony.gs.homeless = 0;
    put(g, ckStorojka, 4, 4);
    g.colony.buildings[0].income = {-140 + 0, 0, 0, 0, 0};
    // Moves the current cell off the building; otherwise its income would be recalculated for 0
    // workers and the -140 would be lost.
    g.colony.gs.curX = 0;
    g.ShowStatus();
    EXPECT_EQ(f.win[Widget::Food], "500+[-140]");
    EXPECT_EQ(f.win[Widget::Wood], "-7+[0]");
    const std::string once = f.win[Widget::Food];
    // Showing the status adds the incomes up afresh, so a second call must not double them.
    g.ShowStatus();
    EXPECT_EQ(f.win[Widget::Food], once);
}

}  // namespace
}  // namespace zarvel
