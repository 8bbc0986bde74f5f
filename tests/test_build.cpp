// SPDX-License-Identifier: GPL-3.0-or-later
// Construction: choosing a kind, placing it, demolition, fortification, cancel, the cell report and removal.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "catalogue.h"
#include "expected_catalogue.h"
#include "fake_window.h"

namespace zarvel {
namespace {

using Lines = std::vector<std::string>;
using Cell = std::pair<int32_t, int32_t>;

// Checks how buildings come and go by driving a real game through its actions and comparing the
// memo, the map, the building list, the stock and the session. A test lays out ground, buildings
// and people directly, arms an action, then clicks a cell; the click either completes the action,
// refuses it, or reports on the cell. The memo is compared whole in most places, so the tests also
// pin down whether a message replaces the earlier lines or joins them. Expected prices and prompts
// come from a separate expected catalogue, while the placement rules are written out in a table
// here.
const std::string kBusy = "Сначало закончите начатое действие или отмените его...";
const std::string kNoResources = "У нас не хватает ресурсов на эту постройку :(";
const std::string kCannotBuild = "Здесь нельзя строить!";
const std::string kCancelled = "Действие отменено!";
// Large enough that the stock does not get in the way of the placement tests; a test about prices
// sets its own amounts.
const Resources kRich = {1000000, 100000, 100000, 100000, 100000};

// A started game on an empty map with a rich stock; buildings are put straight into the tables.
struct Site : Fixture {
    // A reference to the fixture's game, bound after the base is built, so the constructor body
    // can already use it.
    Game& game = g();
    Site() { game.colony.gs.stock = kRich; }

    // Sets the hovered cell directly, without going through pixels, and then chooses it. The
    // hovered cell becomes the current one, curX and curY, only if the game accepts the click,
    // which is why several tests look at those two afterwards.
    void click(int32_t x, int32_t y) {
        game.colony.gs.hoverX = x;
        game.colony.gs.hoverY = y;
        game.apply({Act::ChooseCell});
    }
    // Changes the kind alone and leaves the cell's building index as it was. That suits terrain;
    // given a building's kind, it makes a cell with no record of its own behind it.
    void ground(int32_t x, int32_t y, int32_t kind) { game.colony.map[x][y].kind = kind; }
    // A building with its catalogue starting values (a cemetery or hovel with a bare record); returns its index.
    int32_t put(int32_t x, int32_t y, int32_t kind, int32_t workers = 0) {
        // Goes past the placement rules and the price, so a test can set a house far from any
        // field. The recount keeps the per-kind counters in step with the list. The returned index
        // holds until a building earlier in the list is removed.
        const int32_t i = place(game, x, y, startingBuilding(kind, workers));
        game.CountBuildings();
        return i;
    }
    // Colonists as (profession, working) pairs, each with a lifespan of 70.
    void people(const std::vector<std::pair<int32_t, int32_t>>& list) {
        // The list becomes the whole population, in the order given, and that order matters to
        // tests that check who is released first. Each slot is reset before it is filled, so
        // nothing from the started game shows through, and both recounts must follow because the
        // counters are not derived on reading.
        game.colony.gs.population = static_cast<int32_t>(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            game.colony.colonists[i] = TColonist{};
            game.colony.colonists[i].profession = list[i].first;
            game.colony.colonists[i].working = list[i].second;
            game.colony.colonists[i].lifespan = 70;
        }
        game.CountProfessions();
        game.CountWorkforce();
    }
    // Finds the record through the map, so it still works after a removal has shifted the list.
    // The cell must hold a building: a cleared cell keeps index 0, which would quietly give the
    // first building instead.
    TBuilding& at(int32_t x, int32_t y) {
        return game.colony.buildings[static_cast<size_t>(game.colony.map[x][y].building)];
    }
};

// Takes the first stock by value, so the caller's copy is untouched. Nothing is clamped, and a
// price above the stock would show as a negative amount.
Resources minus(Resources a, const Resources& b) {
    for (int r = 0; r < kResources; ++r) a[r] -= b[r];
    return a;
}

// ---- selection ----

TEST(Selection, ExactStockArmsTheKindAndOneShortRefuses) {
    // Every kind is tried with exactly its price in stock, which shows that the comparison lets
    // equality through. The cursor is set to two different numbers, 4 and 9, so a swap of x and y
    // in the pending record would be caught.
    for (const ExpectedKind& row : kExpectedKinds) {
        SCOPED_TRACE(row.kind);
        Site s;
        s.game.colony.gs.curX = 4;
        s.game.colony.gs.curY = 9;
        s.game.colony.gs.stock = row.cost;
        s.game.apply({Act::SelectKind, row.kind});
        EXPECT_EQ(s.win.memo, Lines{row.prompt});
        EXPECT_TRUE(s.game.session.armed == Armed::Build);
        EXPECT_EQ(s.game.session.pendingKind, row.kind);
        EXPECT_EQ(s.game.session.pendingCost, row.cost);
        EXPECT_EQ(s.game.session.pending,
                  (TBuilding{row.kind, row.places, row.lifetime, 0, 4, 9, row.maxWorkers, 0, row.income}));
        EXPECT_EQ(s.game.colony.gs.stock, row.cost);  // nothing paid yet

        // One short in any resource, including a zero-cost one gone negative, refuses and disarms.
        for (int r = 0; r < kResources; ++r) {
            SCOPED_TRACE(r);
            // The stock is refilled for every resource so that just one is short at a time. The
            // first round begins with the kind still armed from the success above, and so it is
            // the round that shows a refusal disarming; the later ones begin with nothing armed.
            s.game.colony.gs.stock = row.cost;
            --s.game.colony.gs.stock[r];
            s.game.apply({Act::SelectKind, row.kind});
            EXPECT_EQ(s.win.memo, Lines{kNoResources});
            EXPECT_FALSE(s.game.session.armed == Armed::Build);
        }
    }
}

// Choosing a second kind while one is armed is allowed and drops the first, so the click at (7, 7)
// pays for a field and not for a house as well. In the second half the school is armed, but the
// refused town centre must not leave it so: the click at (3, 3) builds nothing, and the field
// remains the only building.
TEST(Selection, AnotherButtonReplacesTheKindAndAnUnaffordableOneDisarms) {
    Site s;
    s.game.apply({Act::SelectKind, ckHoom});
    s.game.apply({Act::SelectKind, ckPol});
    EXPECT_EQ(s.win.memo, Lines{expectedKind(ckPol).prompt});
    s.click(7, 7);
    EXPECT_EQ(s.game.colony.map[7][7].kind, ckPol);
    EXPECT_EQ(s.game.colony.gs.stock, minus(kRich, expectedKind(ckPol).cost));

    s.game.apply({Act::SelectKind, ckSchkola});
    s.game.colony.gs.stock[rsJelezo] = 0;
    s.game.apply({Act::SelectKind, ckGorcentr});
    EXPECT_EQ(s.win.memo, Lines{kNoResources});
    s.click(3, 3);
    EXPECT_EQ(s.game.colony.map[3][3].kind, ckPusto);
    EXPECT_EQ(s.game.colony.buildingCount, 1);
}

TEST(Selection, ButtonsRefuseWhileAnotherActionIsUnderWay) {
    // The states are written straight into the session, so each row tests one obstacle by itself,
    // whether an armed action or an open panel.
    const std::pair<Armed, Panel> underWay[] = {{Armed::Demolish, Panel::None},
                                                {Armed::Fortify, Panel::None},
                                                {Armed::None, Panel::BuildingDialog},
                                                {Armed::None, Panel::Census},
                                                {Armed::Build, Panel::None}};
    for (auto [armed, panel] : underWay) {
        Site s;
        s.game.session.armed = armed;
        s.game.session.panel = panel;
        // The row with a kind armed skips this part, because there another building button
        // replaces the choice instead of being refused.
        if (armed != Armed::Build) {
            s.game.apply({Act::SelectKind, ckHoom});
            EXPECT_EQ(s.win.memo, Lines{kBusy});
            EXPECT_EQ(s.game.session.armed, armed);
        }
        // The arming buttons also refuse while a kind waits for its place.
        s.game.apply({Act::ArmDemolish});
        EXPECT_EQ(s.win.memo, Lines{kBusy});
        s.game.apply({Act::ArmFortify});
        EXPECT_EQ(s.win.memo, Lines{kBusy});
        // A refusal must leave the action under way as it was, neither disarming it nor closing
        // the panel.
        EXPECT_EQ(s.game.session.armed, armed);
        EXPECT_EQ(s.game.session.panel, panel);
    }
}

// ---- placement ----

struct RuleCase {
    // One attempt to build: what surrounds the cell, how many people there are, and what should
    // come of it.
    const char* name;
    int32_t kind;
    int32_t x, y;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> around;  // x, y, kind
    int32_t population;
    // Decides which half of the checks applies: a met rule must build, charge and disarm, while an
    // unmet one must change nothing and stay armed.
    bool placed;
    // The full memo after the click. It replaces the prompt in both outcomes, so a single line is
    // expected.
    std::string line;
};

const std::string kHouseNo =
    "Дом надо строить возле поля или городского центра! Наши жители очень любят такие места! :)";
const std::string kHouseYes = "Дом построен, а значит наши колонисты не станут БОМЖами! :)";
const std::string kGranaryNo = "Сооружайте закрома возле домов, так надежней!";
const std::string kSawmillNo = "В этом месте нет леса для заготовки... постройте поближе к лесу!";
const std::string kQuarryNo = "Каменоломню нужно строить в горном районе.";
const std::string kLodgeNo = "Зверья в лесу больше! Так что лучше строить сторожку возле леса.";
// The limit is strict: the table refuses 60 people and accepts 61, and for the town centre it
// refuses 200 and accepts 201.
const std::string kWorkshopNo = "Надо строить на свободном месте и наше население должно быть более 60 человек!!!";
const std::string kHospitalNo =
    "Больници могут быть только рядом с городским центром! Нет городского центра, нет и больниц! Вот! :)";
const std::string kMineNo = "Шахту можно построить только слева или справа от гор!";
const std::string kMineYes = "Шахта построена!";
const std::string kSettlementNo = "Рабочий поселок нужно строить в горном районе.";
const std::string kFisheryNo = "Чтобы ловить рыбу, поблизости должно быть озеро!";
const std::string kCentreNo = "Надо строить на свободном месте и наше население должно быть более двухсот человек!!!";

// Most rules come as a pair, one case that meets the rule and one that just misses it. Neighbours
// count along the sides and not the corners: a field at (6, 5) serves a house at (5, 5), one at
// (6, 6) does not. A mine looks only left and right. Cells on the map's edge appear on purpose,
// since there a neighbour lookup could run off the map.
const std::vector<RuleCase> kRules = {
    {"house by a field", ckHoom, 5, 5, {{6, 5, ckPol}}, 25, true, kHouseYes},
    {"house by the centre", ckHoom, 5, 5, {{5, 4, ckGorcentr}}, 25, true, kHouseYes},
    {"house, field diagonal", ckHoom, 5, 5, {{6, 6, ckPol}, {4, 4, ckGorcentr}}, 25, false, kHouseNo},
    {"house, top left corner", ckHoom, 0, 0, {{0, 1, ckPol}}, 25, true, kHouseYes},
    {"house, bottom right corner alone", ckHoom, 14, 14, {}, 25, false, kHouseNo},
    {"field among mountains",
     ckPol,
     5,
     5,
     {{4, 5, ckGory}, {6, 5, ckGory}, {5, 4, ckGory}, {5, 6, ckGory}},
     25,
     true,
     "Поле распахано! Теперь отправьте на него работать свободных пахарей!"},
    {"granary by a house",
     ckZakroma,
     5,
     5,
     {{4, 5, ckHoom}},
     25,
     true,
     "Закрома построены! Будет где хранить урожай! :)"},
    {"granary by a field", ckZakroma, 5, 5, {{4, 5, ckPol}}, 25, false, kGranaryNo},
    {"sawmill by forest",
     ckLesopilka,
     5,
     5,
     {{5, 6, ckLes}},
     25,
     true,
     "Лесопилка сооружена! Отправьте лесорубов на заготовку древесины, нам еще так много предстоит построить!"},
    {"sawmill by mountains", ckLesopilka, 5, 5, {{5, 6, ckGory}}, 25, false, kSawmillNo},
    {"quarry by mountains",
     ckKamenolomny,
     14,
     0,
     {{14, 1, ckGory}},
     25,
     true,
     "У нас есть каменоломня, отправьте туда работать камнетесов."},
    {"quarry by forest", ckKamenolomny, 5, 5, {{5, 4, ckLes}}, 25, false, kQuarryNo},
    {"lodge by forest",
     ckStorojka,
     0,
     14,
     {{1, 14, ckLes}},
     25,
     true,
     "Теперь наши охотники могут приносить нам добычу и шкуры! :)"},
    {"lodge by a lake", ckStorojka, 5, 5, {{6, 5, ckOzero}}, 25, false, kLodgeNo},
    {"workshop, 61 people",
     ckMasterskay,
     5,
     5,
     {},
     61,
     true,
     "Вот это да-а-а! Мастерская! Теперь наши здания будут дольше служить, вот только туда бы работать послать "
     "мастеров?! ;)"},
    {"workshop, 60 people", ckMasterskay, 5, 5, {}, 60, false, kWorkshopNo},
    {"school anywhere",
     ckSchkola,
     14,
     0,
     {},
     0,
     true,
     "У нас есть школа! Теперь наши колонисты смогут переучиваться на другие специальности."},
    {"hospital by the centre",
     ckBolnica,
     5,
     5,
     {{6, 5, ckGorcentr}},
     25,
     true,
     "У нас появилась больница! Очень хорошо для общества! :)"},
    {"hospital, no centre", ckBolnica, 5, 5, {{6, 5, ckHoom}}, 25, false, kHospitalNo},
    {"mine, mountains left", ckSchahta, 1, 7, {{0, 7, ckGory}}, 25, true, kMineYes},
    {"mine, mountains right at the edge", ckSchahta, 13, 3, {{14, 3, ckGory}}, 25, true, kMineYes},
    {"mine, left column, mountains right", ckSchahta, 0, 3, {{1, 3, ckGory}}, 25, true, kMineYes},
    {"mine, mountains above and below", ckSchahta, 5, 5, {{5, 4, ckGory}, {5, 6, ckGory}}, 25, false, kMineNo},
    {"mine, left column, mountains above", ckSchahta, 0, 5, {{0, 4, ckGory}}, 25, false, kMineNo},
    {"settlement by mountains",
     ckRabpos,
     5,
     5,
     {{5, 4, ckGory}},
     25,
     true,
     "Рабочий поселок готов! Часть наших колонистов могут жить теперь там!"},
    {"settlement by a lake", ckRabpos, 5, 5, {{5, 4, ckOzero}}, 25, false, kSettlementNo},
    {"fishery by a lake", ckRybackay, 14, 7, {{13, 7, ckOzero}}, 25, true, "Рыбацкая построена!"},
    {"fishery, lake diagonal", ckRybackay, 14, 7, {{13, 6, ckOzero}}, 25, false, kFisheryNo},
    {"centre, 201 people",
     ckGorcentr,
     5,
     5,
     {},
     201,
     true,
     "Ну-у-у! Теперь у нас есть город! Вместимость наших домов возрасла на 10 мест"},
    {"centre, 200 people", ckGorcentr, 5, 5, {}, 200, false, kCentreNo},
};

// The case's neighbours around its cell, its population, and its kind selected.
void selectFor(Site& s, const RuleCase& c) {
    // Buildings need a record in the list as well as a mark on the map, while terrain needs the
    // mark alone, so the kind decides which helper lays the neighbour.
    for (const auto& [x, y, kind] : c.around) {
        if (kind >= ckHoom)
            s.put(x, y, kind);
        else
            s.ground(x, y, kind);
    }
    // Only the counter is set, and no colonists are added to the table; this is enough for the
    // rules that ask for a number of people.
    s.game.colony.gs.population = c.population;
    s.game.apply({Act::SelectKind, c.kind});
}

TEST(Placement, EachKindsRuleMetAndNotMet) {
    for (const auto& c : kRules) {
        SCOPED_TRACE(c.name);
        Site s;
        selectFor(s, c);
        // Read before the click, because a successful placement resets the pending kind to 0.
        const int32_t kind = s.game.session.pendingKind;
        // The count before the click is also the index the new building should get, as it is added
        // at the end: with one neighbour already listed, the new one has index 1 and the count
        // becomes 2.
        const int32_t before = s.game.colony.buildingCount;
        s.click(c.x, c.y);
        EXPECT_EQ(s.win.memo, Lines{c.line});
        EXPECT_EQ(s.game.colony.gs.curX, c.x);
        EXPECT_EQ(s.game.colony.gs.curY, c.y);
        if (c.placed) {
            EXPECT_EQ(s.game.colony.map[c.x][c.y].kind, kind);
            EXPECT_EQ(s.game.colony.map[c.x][c.y].building, before);
            EXPECT_EQ(s.game.colony.buildingCount, before + 1);
            EXPECT_EQ(s.game.colony.buildings[before].x, c.x);
            EXPECT_EQ(s.game.colony.buildings[before].y, c.y);
            EXPECT_EQ(s.win.kindDrawnAt(c.x, c.y), kind);
            EXPECT_EQ(s.game.colony.gs.stock, minus(kRich, catalogueByKind(kind)->cost));
            EXPECT_FALSE(s.game.session.armed == Armed::Build);
            EXPECT_EQ(s.game.session.pendingKind, 0);
        } else {
            EXPECT_EQ(s.game.colony.map[c.x][c.y].kind, ckPusto);
            EXPECT_EQ(s.game.colony.buildingCount, before);
            EXPECT_EQ(s.game.colony.gs.stock, kRich);
            // A refused place keeps the kind armed, so the player can try another cell without
            // choosing again.
            EXPECT_TRUE(s.game.session.armed == Armed::Build);
        }
    }
}

// The question before the click answers as the click would, and asking it changes nothing.
TEST(Placement, MayStandAgreesWithTheClickAndChangesNothing) {
    for (const auto& c : kRules) {
        SCOPED_TRACE(c.name);
        Site s;
        selectFor(s, c);
        // Whole copies are kept, so that a change to any compared part of the colony or the
        // session would show, and not just one to the asked cell.
        const Colony colony = s.game.colony;
        const Session session = s.game.session;
        const PlaceCue cue = s.game.mayStand(c.kind, c.x, c.y);
        EXPECT_TRUE(s.game.colony == colony);
        EXPECT_TRUE(s.game.session == session) << "nothing armed changed, no number drawn";
        EXPECT_EQ(cue.fits, c.placed);
        // The reason is empty when the building fits; otherwise it is the very line the click
        // would write to the memo.
        EXPECT_EQ(std::string(cue.reason), c.placed ? "" : c.line);
    }
}

TEST(Placement, MayStandNamesTheOccupiedCellTheSecondCentreAndAnEmptiedStock) {
    Site s;
    s.ground(2, 2, ckLes);
    // 300 people satisfy the centre's limit of more than 200, so the refusal below can come only
    // from the centre already there.
    s.game.colony.gs.population = 300;
    s.put(8, 8, ckGorcentr);
    const PlaceCue occupied = s.game.mayStand(ckPol, 2, 2);
    EXPECT_FALSE(occupied.fits);
    EXPECT_EQ(occupied.reason, kCannotBuild);
    EXPECT_EQ(s.game.mayStand(ckGorcentr, 0, 0).reason, "Городской центр может быть только один!");
    EXPECT_FALSE(s.game.mayStand(ckGorcentr, 0, 0).fits);
    EXPECT_TRUE(s.game.mayStand(ckPol, 0, 0).fits);
    // The field fitted at (0, 0) a moment ago with the rich stock, so the changed stock is the
    // sole cause of the refusal that follows.
    s.game.colony.gs.stock = {19999, 300, 80, 60, 0};
    EXPECT_FALSE(s.game.mayStand(ckPol, 0, 0).fits);
    EXPECT_EQ(s.game.mayStand(ckPol, 0, 0).reason, kNoResources);
    EXPECT_EQ(s.game.mayStand(ckPol, 2, 2).reason, kCannotBuild) << "the cell is told before the price";
}

// A house is tried on a mountain three times, then on an occupied cell, then on a free cell with
// no field beside it, and at last where it may go. The stock is compared before and after the
// success, so a charge on any refusal, or a second charge, would show.
TEST(Placement, RefusalsCostNothingAndTheCostIsTakenOnce) {
    Site s;
    s.ground(2, 2, ckGory);
    s.put(9, 9, ckPol);
    s.game.apply({Act::SelectKind, ckHoom});
    for (int i = 0; i < 3; ++i) s.click(2, 2);
    s.click(9, 9);
    // The refusal for an occupied cell is added under the prompt, once for each click, while the
    // broken house rule below replaces the whole memo.
    EXPECT_EQ(s.win.memo, (Lines{expectedKind(ckHoom).prompt, kCannotBuild, kCannotBuild, kCannotBuild, kCannotBuild}));
    s.click(0, 0);
    EXPECT_EQ(s.win.memo, Lines{kHouseNo});
    EXPECT_EQ(s.game.colony.gs.stock, kRich);

    // This cell touches the field at (9, 9), so the house that has been armed since the start can
    // now be placed.
    s.click(9, 10);
    EXPECT_EQ(s.game.colony.map[9][10].kind, ckHoom);
    EXPECT_EQ(s.at(9, 10).places, 20);
    EXPECT_EQ(s.game.colony.gs.nHoom, 1);
    // Build mode is over: the next click reports on the cell and builds nothing.
    s.click(9, 8);
    EXPECT_EQ(s.win.memo, Lines{"Здесть пока ничего нет."});
    // This cell touches the field too, so a house that was still armed would have been allowed
    // here; the empty cell shows that the mode itself has ended.
    EXPECT_EQ(s.game.colony.map[9][8].kind, ckPusto);
    EXPECT_EQ(s.game.colony.gs.stock, minus(kRich, expectedKind(ckHoom).cost));
}

TEST(Placement, TownCentreAddsTenPlacesToHousesOnlyAndThereIsOnlyOne) {
    Site s;
    s.game.colony.gs.population = 201;
    s.put(0, 1, ckPol);
    // Four kinds are listed before the centre comes, so that the bonus can be seen to reach the
    // house, 20 to 30, and to pass by the hovel, the settlement and the fishery.
    const int32_t oldHouse = s.put(0, 0, ckHoom);
    const int32_t hovel = s.put(3, 3, ckLachuga);
    const int32_t settlement = s.put(5, 5, ckRabpos);
    const int32_t fishery = s.put(7, 7, ckRybackay);
    s.game.apply({Act::SelectKind, ckGorcentr});
    s.click(10, 10);
    EXPECT_EQ(s.game.colony.gs.nGorcentr, 1);
    EXPECT_EQ(s.game.colony.buildings[oldHouse].places, 30);
    EXPECT_EQ(s.game.colony.buildings[hovel].places, 0);
    EXPECT_EQ(s.game.colony.buildings[settlement].places, 15);
    EXPECT_EQ(s.game.colony.buildings[fishery].places, 5);
    EXPECT_EQ(s.at(10, 10).places, 40);

    s.game.apply({Act::SelectKind, ckHoom});
    s.click(10, 11);
    // A house built after the centre gets the bonus at once: 20 of its own and 10 more.
    EXPECT_EQ(s.at(10, 11).places, 30);

    const Resources stock = s.game.colony.gs.stock;
    s.game.apply({Act::SelectKind, ckGorcentr});
    s.click(12, 12);
    // The second centre can be chosen, and is turned down at the click. Unlike the other refused
    // places, this one also cancels the choice, as no other cell could help, hence the two lines
    // and the disarmed state.
    EXPECT_EQ(s.win.memo, (Lines{"Городской центр может быть только один!", kCancelled}));
    EXPECT_FALSE(s.game.session.armed == Armed::Build);
    EXPECT_EQ(s.game.colony.gs.stock, stock);
    s.click(12, 12);
    EXPECT_EQ(s.win.memo, Lines{"Здесть пока ничего нет."});
    EXPECT_EQ(s.game.colony.map[12][12].kind, ckPusto);

    // Taking the centre away takes the ten places back from every house, older or newer.
    s.game.session.armed = Armed::Demolish;
    s.click(10, 10);
    // The index taken at the start is still good here, because the house was listed before the
    // centre and the gap closes behind it.
    EXPECT_EQ(s.game.colony.buildings[oldHouse].places, 20);
    EXPECT_EQ(s.at(10, 11).places, 20);
    EXPECT_EQ(s.game.colony.gs.nGorcentr, 0);
}

TEST(Placement, ClicksAreIgnoredWhileTheDialogOrCensusIsOpen) {
    for (Panel open : {Panel::BuildingDialog, Panel::Census}) {
        Site s;
        s.game.apply({Act::SelectKind, ckPol});
        s.game.colony.gs.curX = 3;
        s.game.colony.gs.curY = 4;
        // The panel is opened after the kind is chosen, since with a panel open the choice itself
        // would be refused. The cursor is put at (3, 4) so that a click wrongly taken at (8, 8)
        // would be seen to move it.
        s.game.session.panel = open;
        s.click(8, 8);
        EXPECT_EQ(s.game.colony.gs.curX, 3);
        EXPECT_EQ(s.game.colony.gs.curY, 4);
        EXPECT_EQ(s.game.colony.map[8][8].kind, ckPusto);
        EXPECT_EQ(s.win.memo, Lines{expectedKind(ckPol).prompt});
    }
}

// ---- cancel, demolition, fortification ----

TEST(Cancel, ClearsArmedActionsOnly) {
    Site s;
    // With nothing armed a cancel must do nothing, and a line already in the memo shows whether it
    // was cleared or written over.
    s.win.memo = {"старое"};
    s.game.apply({Act::Cancel});
    EXPECT_EQ(s.win.memo, Lines{"старое"});

    s.game.apply({Act::SelectKind, ckHoom});
    // The two panels differ: an open census blocks the cancel and the kind stays armed, while an
    // open building dialog lets it through and stays open itself.
    s.game.session.panel = Panel::Census;
    s.game.apply({Act::Cancel});
    EXPECT_TRUE(s.game.session.armed == Armed::Build);
    EXPECT_EQ(s.win.memo, Lines{expectedKind(ckHoom).prompt});

    s.game.session.panel = Panel::BuildingDialog;
    s.game.apply({Act::Cancel});
    EXPECT_EQ(s.win.memo, Lines{kCancelled});
    EXPECT_FALSE(s.game.session.armed == Armed::Build);
    EXPECT_TRUE(s.game.session.panel == Panel::BuildingDialog);

    s.game.session.panel = Panel::None;
    s.game.apply({Act::ArmFortify});
    s.game.apply({Act::Cancel});
    EXPECT_FALSE(s.game.session.armed == Armed::Fortify);
    s.game.apply({Act::ArmDemolish});
    s.game.apply({Act::Cancel});
    EXPECT_FALSE(s.game.session.armed == Armed::Demolish);
    EXPECT_EQ(s.win.memo, Lines{kCancelled});
    // The price is taken on success and not on arming, so cancelling has nothing to give back.
    EXPECT_EQ(s.game.colony.gs.stock, kRich);
}

TEST(Demolition, RefusedOnTerrainCemeteryAndHovelThenRemovesUnderThePrompt) {
    Site s;
    s.ground(1, 1, ckLes);
    s.put(2, 2, ckMogila);
    s.put(3, 3, ckLachuga);
    s.put(4, 4, ckSchkola);
    s.game.apply({Act::ArmDemolish});
    // An empty cell, a forest, a cemetery and a hovel. The last two do have records in the list,
    // so the refusal must go by kind and not merely by the presence of a building.
    for (auto [x, y] : std::vector<Cell>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}) {
        s.click(x, y);
        EXPECT_EQ(s.win.memo, Lines{"Здесь мы ничего не можем разрушить!"});
        EXPECT_TRUE(s.game.session.armed == Armed::Demolish);
    }
    EXPECT_EQ(s.game.colony.buildingCount, 3);

    // Cancelling and arming again brings the prompt back in place of the last refusal, so the next
    // check can see the removal line added beneath it.
    s.game.apply({Act::Cancel});
    s.game.apply({Act::ArmDemolish});
    s.click(4, 4);
    EXPECT_EQ(s.win.memo,
              (Lines{"Теперь щелкните по сооружению, которое Вы хотите разрушить!", "Разрушена постройка: ШКОЛА."}));
    EXPECT_FALSE(s.game.session.armed == Armed::Demolish);
    EXPECT_EQ(s.game.colony.map[4][4].kind, ckPusto);
    // Demolition costs nothing and returns nothing of the price.
    EXPECT_EQ(s.game.colony.gs.stock, kRich);
}

TEST(Fortification, ArmsOnExactStockTakesTwoHundredIronAndAddsThirtyYears) {
    Site s;
    const int32_t house = s.put(0, 1, ckHoom);
    // With some age on the house, the checks below can tell a longer lifetime from an age set back
    // to zero.
    s.game.colony.buildings[house].age = 20;
    // Arming asks for 250 iron although the work takes 200, so 249 is refused here, and further
    // down 250 is accepted and leaves 50.
    s.game.colony.gs.stock = {10000, 3000, 2000, 500, 249};
    s.game.apply({Act::ArmFortify});
    EXPECT_EQ(s.win.memo, Lines{"У нас недостаточно ресурсов! :("});
    EXPECT_FALSE(s.game.session.armed == Armed::Fortify);

    s.game.colony.gs.stock = {10000, 3000, 2000, 500, 250};
    s.game.apply({Act::ArmFortify});
    EXPECT_EQ(s.win.memo, Lines{"Теперь щелкните по сооружению, которое Вы хотите укрепить!"});
    EXPECT_TRUE(s.game.session.armed == Armed::Fortify);
    EXPECT_EQ(s.game.session.pendingCost, (Resources{10000, 3000, 2000, 500, 200}));

    s.ground(5, 5, ckGory);
    s.put(6, 6, ckLachuga);
    for (auto [x, y] : std::vector<Cell>{{5, 5}, {6, 6}, {7, 7}}) {
        s.click(x, y);
        EXPECT_EQ(s.win.memo, Lines{"Здесь мы ничего не можем укрепить!"});
        EXPECT_TRUE(s.game.session.armed == Armed::Fortify);
    }
    s.click(0, 1);
    EXPECT_EQ(s.win.memo, Lines{"Постройка была удачно укреплена! :)"});
    EXPECT_FALSE(s.game.session.armed == Armed::Fortify);
    EXPECT_EQ(s.game.colony.gs.stock, (Resources{0, 0, 0, 0, 50}));
    // The house starts with a lifetime of 23, so 30 more years make 53, and the second
    // fortification below makes 83: the years add up when it is repeated.
    EXPECT_EQ(s.game.colony.buildings[house].lifetime, 53);
    EXPECT_EQ(s.game.colony.buildings[house].age, 20);

    s.game.colony.gs.stock = kRich;
    s.game.apply({Act::ArmFortify});
    s.click(0, 1);
    EXPECT_EQ(s.game.colony.buildings[house].lifetime, 83);
}

// ---- removal ----

TEST(Removal, ClosesTheGapAndCellsStillPointAtTheirBuildings) {
    // The buildings get indices 0 to 4 from left to right. Removing the field at index 2 moves the
    // house from 3 to 2 and the centre from 4 to 3, and the cells of both must be renumbered,
    // while the granary before the gap keeps index 1.
    Site s;
    s.put(0, 0, ckSchkola);
    s.put(1, 0, ckZakroma);
    s.put(2, 0, ckPol);
    s.put(3, 0, ckHoom);
    s.put(4, 0, ckGorcentr);
    // An unusual number of places marks this house, so the report after the removal proves that
    // its cell leads to the same record and not to a neighbour's.
    s.game.colony.buildings[3].places = 27;
    s.game.apply({Act::ArmDemolish});
    s.click(2, 0);
    EXPECT_EQ(s.game.colony.buildingCount, 4);
    EXPECT_EQ(s.game.colony.map[2][0].kind, ckPusto);
    // A cleared cell loses its index as well as its kind, so no old number is left pointing at the
    // building that moved into the gap.
    EXPECT_EQ(s.game.colony.map[2][0].building, 0);
    EXPECT_EQ(s.win.kindDrawnAt(2, 0), ckPusto);
    EXPECT_EQ(s.game.colony.gs.nPol, 0);
    EXPECT_EQ(s.game.colony.buildings[2].kind, ckHoom);
    EXPECT_EQ(s.game.colony.buildings[3].kind, ckGorcentr);
    EXPECT_EQ(s.game.colony.map[3][0].building, 2);
    EXPECT_EQ(s.game.colony.map[4][0].building, 3);
    EXPECT_EQ(s.game.colony.map[1][0].building, 1);

    s.click(3, 0);
    EXPECT_EQ(s.win.memo, (Lines{"ДОМ: (квадрат 4:1)", "Могут жить: 27 человек", "Прослужит: 23 лет"}));
    s.click(4, 0);
    EXPECT_EQ(s.win.memo[0], "ГОРОДСКОЙ ЦЕНТР: (квадрат 5:1)");
}

TEST(Removal, ReleasesTheFirstWorkingColonistsOfTheTrade) {
    Site s;
    // Five farmers, four of them at work, are mixed with a working woodcutter and a child, so the
    // release has to check both the trade and the working mark as it walks the list.
    s.people({{prPahar, 1}, {prPahar, 0}, {prLesorub, 1}, {prPahar, 1}, {prRebenok, 0}, {prPahar, 1}, {prPahar, 1}});
    s.put(0, 0, ckPol, 3);
    s.put(1, 0, ckPol, 1);
    s.game.colony.gs.curX = 0;
    s.game.colony.gs.curY = 0;
    s.game.removeCurrentBuilding();
    // The first field has 3 workers, so the working farmers at 0, 3 and 5 are freed. The farmer at
    // 6 still works for the other field, and the woodcutter at 2 is left alone.
    const int32_t working[] = {0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.game.colony.colonists[i].working, working[i]) << i;
    EXPECT_EQ(s.game.colony.colonists[0].profession, prPahar);
    EXPECT_EQ(s.game.colony.gs.workers, 2);
    // The four idle are farmers 0, 1, 3 and 5; the child counts neither as a worker nor as idle.
    EXPECT_EQ(s.game.colony.gs.idle, 4);

    // Fewer at work than the building counts: all that are found go, and the walk ends at the list's end.
    s.game.colony.buildings[0].workers = 40;
    // Only x is changed, as the cursor is already in row 0. The second field has moved to index 0,
    // which is why its worker count was set there.
    s.game.colony.gs.curX = 1;
    s.game.removeCurrentBuilding();
    EXPECT_EQ(s.game.colony.colonists[6].working, 0);
    EXPECT_EQ(s.game.colony.colonists[2].working, 1);
    EXPECT_EQ(s.game.colony.gs.workers, 1);
}

TEST(Removal, WorkshopTakesBackItsYearsAndHospitalItsLives) {
    Site s;
    // Five craftsmen and three doctors at work, plus one person without work, so that the two
    // amounts taken back differ and cannot be confused.
    s.people({{prMaster, 1},
              {prVrach, 1},
              {prMaster, 1},
              {prMaster, 1},
              {prVrach, 1},
              {prMaster, 1},
              {prMaster, 1},
              {prVrach, 1},
              {prNahlebnik, 0}});
    const int32_t house = s.put(0, 0, ckHoom);
    s.put(1, 0, ckMasterskay, 5);
    s.put(2, 0, ckBolnica, 3);
    s.game.colony.buildings[house].age = 20;

    s.game.apply({Act::ArmDemolish});
    s.click(1, 0);
    EXPECT_EQ(s.win.memo.back(), "Разрушена постройка: МАСТЕРСКАЯ.");
    // Each of the five craftsmen had stood for one year, so the house falls from 23 to 18. That is
    // below its age of 20, and yet it remains: demolition does not itself clear buildings that
    // have outlived their time.
    EXPECT_EQ(s.game.colony.buildings[house].lifetime, 18);
    // The hospital is looked up through the map, because removing the workshop moved it one place
    // down the list.
    EXPECT_EQ(s.at(2, 0).lifetime, 67);
    EXPECT_EQ(s.game.colony.gs.nMasterskay, 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.game.colony.colonists[i].lifespan, 70) << i;

    s.game.apply({Act::ArmDemolish});
    s.click(2, 0);
    EXPECT_EQ(s.win.memo.back(), "Разрушена постройка: БОЛЬНИЦА.");
    for (int i = 0; i < 9; ++i) {
        // Three doctors take three years from everyone, 70 to 67, including the last person, who
        // never worked there.
        EXPECT_EQ(s.game.colony.colonists[i].lifespan, 67) << i;
        EXPECT_EQ(s.game.colony.colonists[i].working, 0) << i;
    }
    // The hospital touches people and not buildings, so the house keeps the 18 years the workshop
    // left it.
    EXPECT_EQ(s.game.colony.buildings[house].lifetime, 18);
    EXPECT_EQ(s.game.colony.gs.workers, 0);
}

TEST(Removal, AppendsTheLineForACollapsingHovel) {
    Site s;
    s.put(6, 6, ckLachuga);
    // A line from an earlier collapse must survive, as one year may bring down several buildings
    // and the player should be able to read about each of them.
    s.win.memo = {"Разрушена постройка: ДОМ."};
    s.game.colony.gs.curX = 6;
    s.game.colony.gs.curY = 6;
    s.game.removeCurrentBuilding();
    EXPECT_EQ(s.win.memo, (Lines{"Разрушена постройка: ДОМ.", "Разрушена постройка: ЛАЧУГА. Это хорошо! :)"}));
    EXPECT_EQ(s.game.colony.buildingCount, 0);
    EXPECT_EQ(s.game.colony.gs.nLachuga, 0);
}

TEST(Removal, NeverFollowsACellPastTheBuildingList) {
    // An opened file may hold any index; such a cell is treated as holding nothing.
    Site s;
    s.put(0, 0, ckHoom);
    s.ground(5, 5, ckSchkola);
    // The list holds one building, so index 7 is beyond its end. The cell's kind says school, and
    // going by the kind alone would lead to a record that is not in use.
    s.game.colony.map[5][5].building = 7;
    s.click(5, 5);
    EXPECT_TRUE(s.win.memo.empty());
    EXPECT_FALSE(s.game.session.panel == Panel::BuildingDialog);
    s.game.apply({Act::ArmDemolish});
    s.click(5, 5);
    EXPECT_EQ(s.win.memo, Lines{"Здесь мы ничего не можем разрушить!"});
    s.game.colony.gs.curX = 5;
    s.game.colony.gs.curY = 5;
    // Called directly, without the demolition check in front, to show that removal guards against
    // a bad index by itself: the count stays 1 and the house is untouched.
    s.game.removeCurrentBuilding();
    EXPECT_EQ(s.game.colony.buildingCount, 1);
    EXPECT_EQ(s.game.colony.map[0][0].kind, ckHoom);

    // A pointer position off the map is no cell at all.
    s.game.apply({Act::Cancel});
    s.game.colony.gs.curX = 0;
    s.game.colony.gs.curY = 0;
    // The map's cells run from 0 to 14 both ways, so here x is one too far and y is one too low.
    // The cursor was set to (0, 0) just before, and it must stay there.
    s.click(15, -1);
    EXPECT_EQ(s.game.colony.gs.curX, 0);
    EXPECT_EQ(s.game.colony.gs.curY, 0);
}

// ---- the cell report and the dialog ----

TEST(CellReport, TerrainAndBuildingsWithoutWorkersTalkInTheMemo) {
    // A cell to click and the whole memo expected from it; the age matters only to the buildings
    // that report their remaining years.
    struct Case {
        int32_t kind;
        int32_t x, y, age;
        Lines lines;
    };
    // Squares are told from one, so the cell (6, 13) reads 7:14. The years left are the lifetime
    // less the age, without a floor: a house of 23 years shows 3 at age 20 and -2 at age 25.
    const std::vector<Case> cases = {
        {ckPusto, 0, 0, 0, {"Здесть пока ничего нет."}},
        {ckGory, 1, 0, 0, {"Здесь находятся горы, источник камня и железа."}},
        {ckLes, 2, 0, 0, {"Лес дает нам древисину, шкуры и еду!"}},
        {ckOzero, 3, 0, 0, {"Озеро - это прекрасное место для отдыха... и рыбки наловить можно!"}},
        {ckMogila, 4, 0, 0, {"Кладбище - пристанище мертвых! Без него, ну никак нельзя."}},
        {ckLachuga,
         5,
         0,
         0,
         {"Лачуги сооружают себе БОМЖи не спрашивая никого можно или нет! И нет надежды их выгнать от сюда... :("}},
        {ckHoom, 0, 0, 20, {"ДОМ: (квадрат 1:1)", "Могут жить: 20 человек", "Прослужит: 3 лет"}},
        {ckHoom, 14, 0, 25, {"ДОМ: (квадрат 15:1)", "Могут жить: 20 человек", "Прослужит: -2 лет"}},
        {ckZakroma, 6, 13, 2, {"ЗАКРОМА: (квадрат 7:14)", "Служит для хранения урожая.", "Прослужит: 50 лет"}},
        {ckSchkola,
         0,
         14,
         0,
         {"ШКОЛА: (квадрат 1:15)",
          "Когда построена школа, Вы можете переучивать колонистов на другие специальности, ну-у, естественно, за "
          "'скромную плату' :)",
          "Прослужит: 86 лет"}},
        {ckGorcentr,
         9,
         4,
         0,
         {"ГОРОДСКОЙ ЦЕНТР: (квадрат 10:5)", "Дает дополнительно 40 мест жилья! и увеличивает кол. мест в ДОМАХ!",
          "Прослужит: 150 лет"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        Site s;
        // From the cemetery's kind upward a case needs a record in the list, and the age can be
        // set only there; terrain below it is just a mark on the map.
        if (c.kind >= ckMogila) {
            const int32_t b = s.put(c.x, c.y, c.kind);
            s.game.colony.buildings[b].age = c.age;
        } else {
            s.ground(c.x, c.y, c.kind);
        }
        // A stale line is put in first, so the exact comparison also proves that the report clears
        // the memo.
        s.win.memo = {"старое"};
        s.click(c.x, c.y);
        EXPECT_EQ(s.win.memo, c.lines);
        EXPECT_FALSE(s.game.session.panel == Panel::BuildingDialog);
        EXPECT_EQ(s.game.colony.gs.curX, c.x);
        EXPECT_EQ(s.game.colony.gs.curY, c.y);
    }
}

TEST(CellReport, WorkplacesOpenTheDialog) {
    const int32_t workplaces[] = {ckPol,     ckLesopilka, ckKamenolomny, ckStorojka, ckMasterskay,
                                  ckBolnica, ckSchahta,   ckRabpos,      ckRybackay};
    for (int32_t kind : workplaces) {
        SCOPED_TRACE(kind);
        Site s;
        s.put(2, 4, kind);
        s.win.memo = {"старое"};
        // The dialog is hidden beforehand, so finding it visible afterwards can only be the work
        // of the click.
        s.win.visible[Widget::Dialog] = false;
        s.click(2, 4);
        EXPECT_TRUE(s.game.session.panel == Panel::BuildingDialog);
        EXPECT_TRUE(s.win.visible[Widget::Dialog]);
        EXPECT_TRUE(s.win.visible[Widget::DialogWorkersPart]);
        const std::string header(kindTexts(*catalogueByKind(kind)).header);
        // The header text ends just before the coordinates, and the cell (2, 4) completes it as
        // 3:5 with the closing bracket.
        EXPECT_EQ(s.win[Widget::Dialog], header + "3:5)");
        if (kind == ckBolnica)
            EXPECT_EQ(s.win.memo, (Lines{"Больница служит для увеличения продолжительности жизни наших колонистов!",
                                         "Каждый работающий врач повышает продолжительность жизни на один год!!! :)"}));
        else
            EXPECT_TRUE(s.win.memo.empty());

        // With the dialog open another cell neither reports nor becomes current.
        s.click(9, 9);
        EXPECT_EQ(s.game.colony.gs.curX, 2);
        EXPECT_EQ(s.game.colony.gs.curY, 4);
    }
    // The loop takes its headers from the game's own texts, so one title is written out in full
    // here to check the words themselves.
    Site s;
    s.put(2, 4, ckPol);
    s.click(2, 4);
    EXPECT_EQ(s.win[Widget::Dialog], "ПОЛЕ: (квадрат 3:5)");
}

}  // namespace
}  // namespace zarvel
