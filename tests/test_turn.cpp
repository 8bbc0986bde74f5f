// SPDX-License-Identifier: GPL-3.0-or-later
// The year turn and the population rules: collapse, deaths and their lost work, trades, theft, famine, births.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue.h"
#include "fake_window.h"

namespace zarvel {
namespace {

// A colonist of this file's years: an age and a lifespan first.
TColonist aged(int32_t age, int32_t lifespan, int32_t profession = prPahar, int32_t working = 0, uint8_t male = 1) {
    // person takes trade and work first, so the arguments change places here. Most share one type,
    // and a swapped pair would still compile.
    return person(profession, working, age, male, 0, lifespan);
}

// A colony with a chosen list of colonists on an empty map; drift of lifespans is kept harmless by margins.
struct TestColony : Fixture {
    // NewGame runs first to give a colony in play, then its land and its 25 people are replaced.
    // Clearing the whole table matters, because a shorter list would otherwise leave old colonists
    // behind the new ones.
    explicit TestColony(std::vector<TColonist> people, uint32_t seed = 7) : Fixture(seed) {
        g().apply({Act::NewGame});
        for (auto& column : g().colony.map)
            for (auto& cell : column) cell.kind = ckPusto;
        g().colony.colonists.fill(TColonist{});
        for (size_t i = 0; i < people.size(); ++i) g().colony.colonists[i] = people[i];
        g().colony.gs.population = static_cast<int32_t>(people.size());
        g().CountWorkforce();
        g().CountProfessions();
        // The turn adds the income computed earlier, so it has to be worked out for these people
        // and not for the ones NewGame made.
        g().ComputeIncome();
    }
    // A negative lifetime keeps the one the building starts with. The counters are brought up to
    // date, but the income is not, so a test that sets income by hand may place buildings
    // afterwards.
    int32_t put(int32_t kind, int x, int y, int32_t workers = 0, int32_t lifetime = -1) {
        TBuilding t = startingBuilding(kind, workers);
        if (lifetime >= 0) t.lifetime = lifetime;
        const int32_t i = place(g(), x, y, t);
        g().CountBuildings();
        return i;
    }
    // Counts cells of the map and not records of the building table, so it also works for kinds of
    // bare ground.
    int count(int32_t kind) const {
        int n = 0;
        for (auto& column : game->colony.map)
            for (auto& cell : column) n += cell.kind == kind;
        return n;
    }
};

// All of them are idle men, so no births disturb the numbers of a test that uses them.
std::vector<TColonist> adults(int n, int32_t age = 30, int32_t lifespan = 90) {
    return std::vector<TColonist>(static_cast<size_t>(n), aged(age, lifespan));
}

TEST(YearTurn, AddsTheLastComputedIncomeAndAgesBuildingsButNotCemeteries) {
    TestColony c(adults(3));
    Game& g = c.g();
    const int32_t house = c.put(ckHoom, 1, 1);
    const int32_t grave = c.put(ckMogila, 5, 5);
    g.colony.gs.income = {1000, 10, 20, 30, 40};  // not what ComputeIncome would say
    g.colony.gs.stock = {50000, 100, 100, 100, 100};
    // No granary stands here, so the count is set by hand. At 20000 a granary the cap is 200000,
    // well above the 51000 expected; with a count of 0 the food would be cut to nothing.
    g.colony.gs.nZakroma = 10;
    g.apply({Act::EndYear});
    EXPECT_EQ(g.colony.gs.year, 1);
    EXPECT_EQ(g.colony.gs.stock, (Resources{51000, 110, 120, 130, 140}));
    EXPECT_EQ(g.colony.buildings[house].age, 1);
    EXPECT_EQ(g.colony.buildings[grave].age, 0);
}

TEST(YearTurn, EveryBuildingDueCollapsesIncludingTheFirst) {
    TestColony c(adults(3));
    Game& g = c.g();
    // A lifetime of 1 is reached as soon as the turn ages the building. The first and third of
    // four are due, so both the start of the table and a gap in its middle are tried.
    c.put(ckPol, 0, 0, 0, 1);
    c.put(ckHoom, 1, 0);
    c.put(ckSchkola, 2, 0, 0, 1);
    c.put(ckZakroma, 3, 0);
    g.apply({Act::EndYear});
    ASSERT_EQ(g.colony.buildingCount, 2);
    // The remaining records close up in order: the house moves from 1 to 0 and the granary from 3
    // to 1.
    EXPECT_EQ(g.colony.buildings[0].kind, ckHoom);
    EXPECT_EQ(g.colony.buildings[1].kind, ckZakroma);
    EXPECT_EQ(g.colony.map[0][0].kind, ckPusto);
    // The cell has to follow the move, as it pointed at record 3 before the turn.
    EXPECT_EQ(g.colony.map[3][0].building, 1);
    const auto& memo = c.win.memo;
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Разрушена постройка: ПОЛЕ."), 1);
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Разрушена постройка: ШКОЛА."), 1);
}

TEST(YearTurn, AgeingAndLifeExpectancy) {
    TestColony c({aged(10, 70), aged(20, 100), aged(30, 90)});
    Game& g = c.g();
    g.apply({Act::EndYear});
    EXPECT_EQ(g.colony.colonists[0].age, 11);
    EXPECT_EQ(g.colony.colonists[2].age, 31);
    // drift moves one lifespan down and one up by one: the extremes are 70±1 and 100±1
    EXPECT_GE(g.colony.gs.averageLife, 84);
    // The lifespans add up to 260 and the two drifts cancel out, so the whole-number average is
    // 260 / 3 = 86.
    EXPECT_LE(g.colony.gs.averageLife, 86);
}

TEST(YearTurn, NeighboursDueToDieBothDieAndTheFirstDeathPutsUpACemetery) {
    // The two due to die stand side by side. When the first is removed the second slides into its
    // place, and a loop that simply stepped on would skip it.
    TestColony c({aged(30, 90), aged(80, 50), aged(80, 50), aged(30, 90)});
    Game& g = c.g();
    g.apply({Act::EndYear});
    EXPECT_EQ(g.colony.gs.population, 2);
    EXPECT_EQ(g.colony.gs.died, 2);
    EXPECT_TRUE(g.colony.cemeteryBuilt);
    EXPECT_EQ(c.count(ckMogila), 1);
    ASSERT_EQ(g.colony.buildings[0].kind, ckMogila);
    EXPECT_EQ(g.colony.buildings[0].lifetime, 10000);
    EXPECT_EQ(c.win[Widget::Died], "Умерло    2");
    // Far past any lifespan here, so a second year brings another death. One colonist is left,
    // which keeps the colony from dying out and starting again.
    g.colony.colonists[0].age = 200;
    g.apply({Act::EndYear});
    EXPECT_EQ(c.count(ckMogila), 1);  // one cemetery a game
}

TEST(YearTurn, NoRoomForACemeteryEndsTheDeathStep) {
    TestColony c({aged(80, 50), aged(80, 50), aged(30, 90)});
    Game& g = c.g();
    // Mountains everywhere leave no cell for the cemetery that the first death asks for.
    for (auto& column : g.colony.map)
        for (auto& cell : column) cell.kind = ckGory;
    g.apply({Act::EndYear});
    // The flag is raised even though nothing was built, so the next year's death does not search
    // for ground again.
    EXPECT_TRUE(g.colony.cemeteryBuilt);
    EXPECT_EQ(g.colony.buildingCount, 0);
    EXPECT_EQ(g.colony.gs.died, 1);
    EXPECT_EQ(g.colony.gs.population, 2);  // the second due colonist lives until next year
    g.apply({Act::EndYear});
    // The count covers one year: it is 1 again for the second death, not 2.
    EXPECT_EQ(g.colony.gs.died, 1);
    EXPECT_EQ(g.colony.gs.population, 1);
}

TEST(YearTurn, TradesAtSixteenButNotForTheHomeless) {
    // After ageing they are 16, 16, 15 and 31, so only the first is a child who has come of age.
    TestColony c({aged(15, 90, prRebenok), aged(15, 90, prBomj), aged(14, 90, prRebenok), aged(30, 90)});
    Game& g = c.g();
    g.apply({Act::EndYear});
    EXPECT_GE(g.colony.colonists[0].profession, prPahar);
    EXPECT_LE(g.colony.colonists[0].profession, prOhotnik);
    EXPECT_EQ(g.colony.colonists[1].profession, prBomj);
    EXPECT_EQ(g.colony.colonists[2].profession, prRebenok);
    // The trade is drawn by chance, so the expected line is built from the one actually given.
    const std::string line = "У нас новый: " + std::string(texts().professionNames[g.colony.colonists[0].profession]);
    EXPECT_EQ(std::count(c.win.memo.begin(), c.win.memo.end(), line), 1);
    EXPECT_EQ(g.colony.gs.children, 1);
    EXPECT_EQ(g.colony.gs.homeless, 1);
}

TEST(YearTurn, StocksAreClampedAndTheScoreComesFromThem) {
    TestColony c(adults(10));
    Game& g = c.g();
    c.put(ckZakroma, 0, 0);
    g.colony.gs.stock = {15000, -50, 1000, 90, 30};
    // With no income the turn leaves the stocks as set, apart from the clamp that lifts -50 to 0.
    g.colony.gs.income = {0, 0, 0, 0, 0};
    g.apply({Act::EndYear});
    EXPECT_EQ(g.colony.gs.stock, (Resources{15000, 0, 1000, 90, 30}));
    // The 150 comes from 15000 food, the 40 from ten people, 0 from the second stock, then 20 from
    // 1000, 3 from 90 and 2 from 30: 215 in all.
    EXPECT_EQ(g.colony.gs.score, 150 + 10 * 4 + 0 + 20 + 3 + 2);
}

TEST(YearTurn, HomelessLowerTheScoreAndCanMakeItNegative) {
    std::vector<TColonist> people(10, aged(30, 90, prBomj));
    TestColony c(people);
    Game& g = c.g();
    // Empty stocks add nothing to the score, which leaves only the people and the homeless in it.
    g.colony.gs.stock = {0, 0, 0, 0, 0};
    g.colony.gs.income = {};
    g.apply({Act::EndYear});
    // homeless were counted before this year's births: each costs 15 points and brings 4
    EXPECT_EQ(g.colony.gs.score, g.colony.gs.population * 4 - 10 * 15);
    // With the ten people still there it is 40 - 150 = -110, and it must not be clamped to 0 as
    // the stocks are.
    EXPECT_LT(g.colony.gs.score, 0);
}

TEST(YearTurn, GranariesCapTheFood) {
    for (int granaries : {0, 1, 2}) {
        TestColony c(adults(2));
        Game& g = c.g();
        for (int i = 0; i < granaries; ++i) c.put(ckZakroma, i, 0);
        // More than the largest cap tried, 40000 for two granaries, so the cap decides the result
        // each time.
        g.colony.gs.stock = {70000, 0, 0, 0, 0};
        g.colony.gs.income = {};
        g.apply({Act::EndYear});
        EXPECT_EQ(g.colony.gs.stock[rsFood], 20000 * granaries);
    }
}

TEST(YearTurn, FamineShortensEveryLifeOnceAndSaysSoOnce) {
    TestColony c({aged(30, 90), aged(20, 80), aged(5, 70, prRebenok)});
    Game& g = c.g();
    g.colony.gs.stock = {100, 0, 0, 0, 0};
    // The turn brings food to 100 - 5000 = -4900, and that shortage is what sets off the famine.
    g.colony.gs.income = {-5000, 0, 0, 0, 0};
    int32_t before = 0;
    // Whose life drifts is left to chance, so the sum is compared and not each life. Famine takes
    // 4 years from each of the three, 12 together.
    for (int i = 0; i < 3; ++i) before += g.colony.colonists[i].lifespan;
    g.apply({Act::EndYear});
    int32_t after = 0;
    for (int i = 0; i < 3; ++i) after += g.colony.colonists[i].lifespan;
    EXPECT_EQ(after, before - 12);  // the drift's -1 and +1 cancel out
    // One line for the colony, not one for each of the three hungry colonists.
    EXPECT_EQ(std::count(c.win.memo.begin(), c.win.memo.end(), "В колонии ГОЛОД!"), 1);
    EXPECT_EQ(g.colony.gs.stock[rsFood], 0);
}

TEST(YearTurn, BirthsNeedMoreThanOneWomanWhoIsAdultAndIdle) {
    struct Case {
        std::vector<TColonist> women;
        int32_t maxBorn;
    };
    // Meets every condition for a birth: grown up, not at work and a woman. The rows below spoil
    // one or more of these.
    const TColonist idleWoman = aged(25, 90, prPahar, 0, 0);
    const Case cases[] = {
        {{}, 0},
        {{idleWoman}, 0},
        {{idleWoman, idleWoman}, 0},  // n is -1 or 0
        {{idleWoman, aged(25, 90, prPahar, 1, 0), aged(18, 90, prRebenok, 0, 0)}, 0},
        {{idleWoman, idleWoman, idleWoman, idleWoman, idleWoman}, 3},
    };
    for (const auto& cs : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            std::vector<TColonist> people = cs.women;
            people.push_back(aged(30, 90));  // men never count
            TestColony c(people, seed);
            Game& g = c.g();
            const int32_t before = g.colony.gs.population;
            g.colony.gs.stock = {100000, 0, 0, 0, 0};
            g.apply({Act::EndYear});
            // The draw may be -1, but the reported number must not be.
            ASSERT_GE(g.colony.gs.born, 0);
            ASSERT_LE(g.colony.gs.born, cs.maxBorn);
            ASSERT_EQ(g.colony.gs.population, before + g.colony.gs.born);
            // Newborns are added at the end of the table, so they start at the old population. Age
            // 0 shows that they come after the ageing of that turn.
            for (int32_t i = before; i < g.colony.gs.population; ++i) ASSERT_EQ(g.colony.colonists[i].age, 0);
        }
}

TEST(YearTurn, NoBirthsAtTheColonistLimit) {
    // Lifespans of 200 keep everyone alive through the three turns, as deaths would free places
    // and allow births. One place is still free here, yet nobody is born.
    std::vector<TColonist> people(kMaxColonists - 1, aged(30, 200, prPahar, 0, 0));
    TestColony c(people);
    Game& g = c.g();
    g.colony.gs.stock = {100000000, 0, 0, 0, 0};
    for (int turn = 0; turn < 3; ++turn) {
        g.apply({Act::EndYear});
        ASSERT_EQ(g.colony.gs.born, 0);
        ASSERT_EQ(g.colony.gs.population, kMaxColonists - 1);
    }
}

TEST(YearTurn, TwoHomelessStealInStepsOfTwo) {
    bool stolen = false;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        TestColony c({aged(30, 90, prBomj), aged(30, 90, prBomj)}, seed);
        Game& g = c.g();
        g.colony.gs.stock = {10000, 10000, 10000, 10000, 10000};
        g.colony.gs.income = {240, 0, 0, 0, 0};  // what the two eat, so only theft changes the food
        // Without a granary the food would be cut to 0, which would look like a theft.
        c.put(ckZakroma, 0, 0);
        g.apply({Act::EndYear});
        const Resources& s = g.colony.gs.stock;
        // The most that two homeless can take of each stock: 299 * 2 * 2 = 1196 food, down to 76
        // of the last one.
        const Resources most = {299 * 2 * 2, 199 * 2 * 2, 99 * 2 * 2, 69 * 2 * 2, 19 * 2 * 2};
        for (int r = 0; r < kResources; ++r) {
            // Food is compared after the year's income, 10000 + 240.
            const int32_t before = r == rsFood ? 10240 : 10000;
            ASSERT_EQ((before - s[r]) % 2, 0);
            ASSERT_LE(before - s[r], most[r]);
            stolen |= s[r] != before;
        }
    }
    // A turn without theft would satisfy every bound above, so at least one seed must show a loss.
    EXPECT_TRUE(stolen);
}

TEST(YearTurn, ExtinctionShowsTheMessageThenStartsAfresh) {
    TestColony c({aged(90, 50)});
    Game& g = c.g();
    // A year other than 0, so the 0 expected below can only come from a fresh start.
    g.colony.gs.year = 41;
    g.apply({Act::EndYear});
    ASSERT_EQ(c.win.messages, std::vector<std::string>{"Ваша колония ВЫМЕРЛА! :("});
    EXPECT_EQ(g.colony.gs.year, 0);
    EXPECT_EQ(g.colony.gs.population, 25);
    EXPECT_EQ(c.win[Widget::Year], "ГОД: 0");
}

TEST(YearTurn, AWaitingSelectionAndAnArmedPriceSurviveTheTurnsOwnPlacements) {
    // The first one's death makes the turn place a cemetery while a house is still waiting to be
    // placed. The second one keeps the colony alive, as a new game would follow otherwise.
    TestColony c({aged(80, 50), aged(30, 90, prBomj)});
    Game& g = c.g();
    const CatalogueRow& house = *catalogueByKind(ckHoom);
    g.session.pending = TBuilding{ckHoom, 20, 23, 0, 4, 4, 0, 0, {}};
    g.session.pendingKind = ckHoom;
    g.session.pendingCost = house.cost;
    g.session.armed = Armed::Build;
    // A copy taken before the turn, to compare every field of the waiting building afterwards.
    const TBuilding pending = g.session.pending;
    g.apply({Act::EndYear});
    EXPECT_EQ(c.count(ckMogila), 1);
    EXPECT_EQ(g.session.pending, pending);
    EXPECT_EQ(g.session.pendingKind, ckHoom);
    EXPECT_EQ(g.session.pendingCost, house.cost);
    EXPECT_TRUE(g.session.armed == Armed::Build);
}

TEST(Population, AWorkingPloughmansDeathTakesAWorkerFromEveryField) {
    TestColony c({aged(30, 90), aged(30, 90, prPahar, 1), aged(30, 90)});
    Game& g = c.g();
    const int32_t a = c.put(ckPol, 1, 1, 3);
    const int32_t empty = c.put(ckPol, 2, 2, 0);
    const int32_t b = c.put(ckPol, 3, 3, 5);
    // A cell without a field, so the position checked at the end can only come from the death.
    g.colony.gs.curX = 0;
    g.colony.gs.curY = 0;
    g.KillColonist(1);
    EXPECT_EQ(g.colony.buildings[a].workers, 2);
    // A field without workers stays at 0 and does not go to -1.
    EXPECT_EQ(g.colony.buildings[empty].workers, 0);
    EXPECT_EQ(g.colony.buildings[b].workers, 4);
    // Income follows the new worker count at once: 2 workers bring 1000 and 4 bring 2000.
    EXPECT_EQ(g.colony.buildings[a].income[rsFood], 1000);
    EXPECT_EQ(g.colony.buildings[b].income[rsFood], 2000);
    // The current cell serves as the cursor of the walk over the fields, so it is left on the last
    // of them.
    EXPECT_EQ(g.colony.gs.curX, 3);
    EXPECT_EQ(g.colony.gs.curY, 3);
    EXPECT_EQ(g.colony.gs.population, 2);
}

TEST(Population, AnIdleColonistsDeathChangesNoBuilding) {
    TestColony c({aged(30, 90), aged(30, 90)});
    Game& g = c.g();
    c.put(ckPol, 1, 1, 3);
    g.KillColonist(0);
    EXPECT_EQ(g.colony.buildings[0].workers, 3);
    EXPECT_EQ(g.colony.gs.population, 1);
}

TEST(Population, MastersAndDoctorsTakeTheirYearsWithThem) {
    // The order matters: once the master is gone everyone moves up one place, so the doctor is
    // then at 0 and the two idle ones after that.
    TestColony c({aged(30, 90, prMaster, 1), aged(30, 90, prVrach, 1), aged(30, 90), aged(30, 60)});
    Game& g = c.g();
    const int32_t workshop = c.put(ckMasterskay, 1, 1, 1);
    const int32_t hovel = c.put(ckLachuga, 2, 2);
    const int32_t hospital = c.put(ckBolnica, 3, 3, 1);
    g.KillColonist(0);
    EXPECT_EQ(g.colony.buildings[workshop].lifetime, 44);
    // The hovel has no master of its own, yet it loses lifetime too: the loss is not confined to
    // the workshop.
    EXPECT_EQ(g.colony.buildings[hovel].lifetime, 99);
    EXPECT_EQ(g.colony.buildings[workshop].workers, 0);
    g.KillColonist(0);  // the doctor, now first
    EXPECT_EQ(g.colony.buildings[hospital].workers, 0);
    // Each survivor loses one year, 90 to 89 and 60 to 59.
    EXPECT_EQ(g.colony.colonists[0].lifespan, 89);
    EXPECT_EQ(g.colony.colonists[1].lifespan, 59);
    EXPECT_EQ(g.colony.gs.population, 2);
}

TEST(Population, ADoctorsDeathCanMakeTheNextColonistDueAtOnce) {
    TestColony c({aged(30, 90), aged(81, 80, prVrach, 1), aged(80, 82), aged(30, 90)});
    Game& g = c.g();
    c.put(ckBolnica, 3, 3, 1);
    // after ageing the third is 81 with a lifespan of 82±1; the doctor's death takes one more year
    g.colony.colonists[2].lifespan = 82;
    g.apply({Act::EndYear});
    // drift may lengthen the third's life by one: then it survives; otherwise it dies after the doctor
    bool survivorIsThird = false;
    // The others are 31 after ageing, so an age of 81 can only be the third colonist.
    for (int32_t i = 0; i < g.colony.gs.population; ++i) survivorIsThird |= g.colony.colonists[i].age == 81;
    // Undrifted, 82 less the doctor's year is 81, which the age of 81 has reached, so two die.
    // Drifted up to 83 it ends at 82, and only the doctor dies.
    EXPECT_EQ(g.colony.gs.died, survivorIsThird ? 1 : 2);
}

TEST(Population, NewbornsBeyondThePlacesAreHomelessWithHovels) {
    // Two houses hold 40, so 38 adults leave two places for the four newborns.
    TestColony c(adults(38));
    Game& g = c.g();
    c.put(ckHoom, 0, 0);
    c.put(ckHoom, 1, 0);
    ASSERT_EQ(g.colony.gs.workers + g.colony.gs.idle, 38);
    // An unusual number, so the lifetime of the hovel below can be traced to the average life.
    g.colony.gs.averageLife = 77;
    g.AddNewborns(4);
    EXPECT_EQ(g.colony.gs.born, 4);
    ASSERT_EQ(g.colony.gs.population, 42);
    EXPECT_EQ(g.colony.colonists[38].profession, prRebenok);
    EXPECT_EQ(g.colony.colonists[39].profession, prRebenok);
    EXPECT_EQ(g.colony.colonists[40].profession, prBomj);
    EXPECT_EQ(g.colony.colonists[41].profession, prBomj);
    EXPECT_EQ(c.count(ckLachuga), 2);
    EXPECT_EQ(g.colony.gs.nLachuga, 2);
    EXPECT_EQ(g.colony.buildings[2].lifetime, 77);
    EXPECT_EQ(g.colony.map[g.colony.gs.curX][g.colony.gs.curY].kind, ckLachuga);  // the current cell is the last hovel
}

TEST(Population, NobodyBornForMinusOneOrZero) {
    // The yearly draw can give -1, so AddNewborns has to treat it like 0 and not count backwards.
    for (int32_t n : {-1, 0}) {
        TestColony c(adults(5));
        c.g().AddNewborns(n);
        EXPECT_EQ(c.g().colony.gs.population, 5);
        EXPECT_EQ(c.g().colony.gs.born, 0);
        EXPECT_EQ(c.g().colony.buildingCount, 0);
    }
}

TEST(Population, AFailedSearchForGroundLeavesChanceAndTheCurrentCellAsIfEveryDrawWasMade) {
    TestColony c(adults(3));
    Game& g = c.g();
    for (auto& column : g.colony.map)
        for (auto& cell : column) cell.kind = ckLes;
    // Seeded after the setup, which has already used up draws, so that this game and the twin
    // start from the same point.
    g.seed(77);
    g.AddNewborns(1);
    FakeWindow w;
    Game twin(w, 77);
    // One step of the generator for each draw, whatever its range: 3 + 2 * 99 = 201. The next two
    // draws are then the hundredth and last cell tried.
    for (int i = 0; i < 3 + 198; ++i) twin.Rnd(50);  // the newborn's sex, name, lifespan, then 99 cells
    EXPECT_EQ(g.colony.gs.curX, twin.Rnd(15));
    EXPECT_EQ(g.colony.gs.curY, twin.Rnd(15));
    // Both games have made 203 draws by now, so an equal next number shows that the search neither
    // stopped early nor drew too often.
    EXPECT_EQ(g.Rnd(1000000), twin.Rnd(1000000));
}

TEST(Population, AFullMapLeavesAHomelessNewbornWithoutAHovel) {
    TestColony c(adults(3));
    Game& g = c.g();
    for (auto& column : g.colony.map)
        for (auto& cell : column) cell.kind = ckLes;
    // No house stands, so both newborns are homeless and each needs a cell that the forest does
    // not leave.
    g.AddNewborns(2);
    EXPECT_EQ(g.colony.gs.population, 5);
    EXPECT_EQ(g.colony.colonists[4].profession, prBomj);
    EXPECT_EQ(g.colony.buildingCount, 0);
    EXPECT_EQ(g.colony.gs.nLachuga, 0);
}

}  // namespace
}  // namespace zarvel
