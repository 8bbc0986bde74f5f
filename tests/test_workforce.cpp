// SPDX-License-Identifier: GPL-3.0-or-later
// Hiring and firing in the building dialog, the census window, retraining and dismissal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "fake_window.h"

namespace zarvel {
namespace {

// Sets up buildings and colonists by hand, sends one act through Game::apply and checks the
// records, the memo and the labels of the fake window. The selected cell decides which building
// hiring and firing act on, and censusIndex decides whom retraining and dismissal act on, so tests
// set one or the other first. A building's worker count and the colonists' working flags are kept
// apart, and many cases make them disagree on purpose. Clearing w.text before an act shows whether
// it refreshed the window at all.
class Workforce : public ::testing::Test {
protected:
    Fixture f;
    Game& g = f.g();
    FakeWindow& w = f.win;

    // Every test starts from a founded colony; those that depend on exact people or buildings
    // replace them.
    void SetUp() override { g.apply({Act::NewGame}); }

    // Puts a building of the kind on (x, y) and returns its index.
    int32_t build(int32_t kind, int x, int y, int32_t workers = 0, int32_t maxWorkers = 80, int32_t lifetime = 50) {
        // Written straight into the colony, with no price and no refresh. The workers given are
        // only a number in the record: no colonist is marked as working, so a test that wants the
        // two to agree must say so in people().
        TBuilding b;
        b.kind = kind;
        b.workers = workers;
        b.maxWorkers = maxWorkers;
        b.lifetime = lifetime;
        return putRecord(g.colony, x, y, b);
    }
    // Selects the building, as a click on its cell does.
    TBuilding& select(int32_t i) {
        // Sets only the selected cell. No dialog opens and the panel stays as it was, yet Hire,
        // Fire and ShowBuildingDialog find the building through these two fields.
        g.colony.gs.curX = g.colony.buildings[i].x;
        g.colony.gs.curY = g.colony.buildings[i].y;
        return g.colony.buildings[i];
    }
    // The list becomes the whole living population, numbered from 0 in the order given. Records
    // further on may still exist but count as nobody.
    void people(std::initializer_list<TColonist> list) { settle(g, list); }
    // Retraining looks at the number of schools, so the count is set and no school is put on the
    // map. The stock pays for 20 retrainings before the food runs out, at 500 each.
    void richWithSchool() {
        g.colony.gs.stock = {10000, 1000, 1000, 1000, 1000};
        g.colony.gs.nSchkola = 1;
    }
};

// ---- the building dialog ----

TEST_F(Workforce, DialogShowsTheBuildingAtTheSelectedCell) {
    const int32_t i = build(ckPol, 4, 7, 3, 80, 96);
    // Five different amounts, in the order food, wood, stone, hides, iron, so that two labels
    // swapped by mistake would show.
    g.colony.buildings[i].income = {1500, 1, 2, 3, -4};
    select(i);
    g.ShowBuildingDialog();
    EXPECT_EQ(w[Widget::DialogPlaces], "Мест для жилья: 0");
    // The years left are lifetime less age: 96 - 0 here, and 96 - 100 = -4 once the age is changed
    // below.
    EXPECT_EQ(w[Widget::DialogLifetime], "Прослужить: 96 лет");
    EXPECT_EQ(w[Widget::DialogMaxWorkers], "Максимальное кол.рабочих: 80");
    EXPECT_EQ(w[Widget::DialogWorking], "3");
    EXPECT_EQ(w[Widget::DialogFood], " Еды   1500");
    EXPECT_EQ(w[Widget::DialogWood], " Древесины   1");
    EXPECT_EQ(w[Widget::DialogStone], " Камней   2");
    EXPECT_EQ(w[Widget::DialogHides], " Шкур   3");
    EXPECT_EQ(w[Widget::DialogIron], " Железа   -4");

    g.colony.buildings[i].age = 100;  // the years left are shown as computed, even below zero
    g.colony.buildings[i].places = 20;
    g.ShowBuildingDialog();
    EXPECT_EQ(w[Widget::DialogLifetime], "Прослужить: -4 лет");
    EXPECT_EQ(w[Widget::DialogPlaces], "Мест для жилья: 20");
}

TEST_F(Workforce, HiringTakesTheFirstIdleColonistOfTheTrade) {
    const int32_t field = build(ckPol, 2, 2, 5);  // five workers, but no ploughman marked working: drifted counts
    // Colonist 0 has the wrong trade and colonist 1 is already working, so the first who qualifies
    // is number 2; number 3 must stay idle.
    people({person(prRybak), person(prPahar, 1), person(prPahar), person(prPahar)});
    select(field);
    g.apply({Act::Hire});
    EXPECT_EQ(g.colony.buildings[field].workers, 6);
    EXPECT_EQ(g.colony.colonists[2].working, 1);
    EXPECT_EQ(g.colony.colonists[3].working, 0);
    EXPECT_EQ(g.colony.colonists[0].working, 0);
    // Idle and working are counted from the colonists, not from the buildings: 0 and 3 are free, 1
    // and 2 work, although the field alone claims six workers.
    EXPECT_EQ(g.colony.gs.idle, 2);
    EXPECT_EQ(g.colony.gs.workers, 2);
    EXPECT_EQ(w[Widget::DialogWorking], "6");
    // Six workers at 500 food each.
    EXPECT_EQ(w[Widget::DialogFood], " Еды   3000");  // the income was recomputed before the dialog was drawn
    EXPECT_EQ(w[Widget::Idle], "Свободных    2");
    EXPECT_TRUE(w.memo.empty());
}

TEST_F(Workforce, HiringRefusals) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t workers, maxWorkers;
        std::initializer_list<TColonist> colonists;
        std::string message;
    };
    const std::string noPeople = "В нашей колонии больше нет людей, которых Вы моглибы послать на работу! :(";
    // The order of the checks shows in the first and third rows: a full building with nobody idle
    // reports the lack of people, and only when somebody is free does it report the full places.
    // Children and the homeless do not count as free. The remaining rows have a free colonist of
    // another trade, and the message names the trade the building needs.
    const Case cases[] = {
        {"nobody idle, full building", ckPol, 80, 80, {person(prPahar, 1)}, noPeople},
        {"only children and homeless", ckPol, 0, 80, {person(prRebenok, 0, 5), person(prBomj)}, noPeople},
        {"full", ckPol, 80, 80, {person(prPahar)}, "Здесь все рабочие места заняты!"},
        {"field", ckPol, 0, 80, {person(prRybak)}, "В нашей колонии больше нет не занятых пахарей!"},
        {"sawmill", ckLesopilka, 0, 12, {person(prPahar)}, "В нашей колонии больше нет не занятых лесорубов!"},
        {"quarry", ckKamenolomny, 0, 12, {person(prPahar)}, "В нашей колонии больше нет не занятых камнетесов!"},
        {"lodge", ckStorojka, 0, 12, {person(prPahar)}, "В нашей колонии больше нет не занятых охотников!"},
        {"workshop", ckMasterskay, 0, 15, {person(prPahar)}, "В нашей колонии больше нет не занятых мастеров!"},
        {"hospital", ckBolnica, 0, 30, {person(prPahar)}, "В нашей колонии больше нет не занятых врачей!"},
        {"mine", ckSchahta, 0, 12, {person(prPahar)}, "В нашей колонии больше нет не занятых шахтеров!"},
        {"settlement", ckRabpos, 0, 17, {person(prPahar)}, "В нашей колонии больше нет не занятых рабочих!"},
        {"fishery",
         ckRybackay,
         0,
         10,
         {person(prPahar), person(prRybak, 1)},
         "В нашей колонии больше нет не занятых рыбаков!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the buildings of the round before, which would otherwise share cell (3, 3) with
        // the new one.
        g.colony.buildingCount = 0;
        const int32_t i = build(c.kind, 3, 3, c.workers, c.maxWorkers);
        people(c.colonists);
        select(i);
        const auto colonists = g.colony.colonists;
        const auto buildings = g.colony.buildings;
        // The line already there must survive: a refusal adds to the memo and does not replace it.
        w.memo = {"earlier line"};
        w.text.clear();
        g.apply({Act::Hire});
        EXPECT_EQ(w.memo, (std::vector<std::string>{"earlier line", c.message}));
        EXPECT_TRUE(g.colony.colonists == colonists);
        EXPECT_TRUE(g.colony.buildings == buildings);
        EXPECT_TRUE(w.text.empty());  // a refusal skips the recount and the refresh
    }
}

TEST_F(Workforce, FiringAtZeroIsRefused) {
    const int32_t field = build(ckPol, 1, 1, 0);
    // A ploughman is working somewhere, but the building's own count is 0 and that alone decides
    // the refusal; his flag must not change.
    people({person(prPahar, 1)});
    select(field);
    w.memo = {"earlier line"};
    g.apply({Act::Fire});
    EXPECT_EQ(w.memo, (std::vector<std::string>{"earlier line", "Больше некого увольнять..."}));
    EXPECT_EQ(g.colony.buildings[field].workers, 0);
    EXPECT_EQ(g.colony.colonists[0].working, 1);
}

TEST_F(Workforce, FiringTakesTheFirstWorkingColonistOfTheTrade) {
    // The first working ploughman may have been hired into the other field.
    const int32_t a = build(ckPol, 1, 1, 1);
    const int32_t b = build(ckPol, 8, 8, 1);
    // The woodcutter comes first and is passed over because of his trade. Colonist 1 is the first
    // working ploughman and loses his job, whichever field is selected.
    people({person(prLesorub, 1), person(prPahar, 1), person(prPahar, 1)});
    select(a);
    g.apply({Act::Fire});
    EXPECT_EQ(g.colony.buildings[a].workers, 0);
    EXPECT_EQ(g.colony.buildings[b].workers, 1);
    EXPECT_EQ(g.colony.colonists[0].working, 1);
    EXPECT_EQ(g.colony.colonists[1].working, 0);
    EXPECT_EQ(g.colony.colonists[2].working, 1);
    EXPECT_EQ(g.colony.gs.idle, 1);
    EXPECT_EQ(w[Widget::DialogWorking], "0");
    EXPECT_EQ(w[Widget::DialogFood], " Еды   0");

    // Drifted counts: a worker with nobody marked working still leaves, and no colonist changes.
    select(b);
    // The building still counts one worker while no ploughman is marked. Fire lowers the count all
    // the same and must not take the working woodcutter instead.
    g.colony.colonists[2].working = 0;
    g.apply({Act::Fire});
    EXPECT_EQ(g.colony.buildings[b].workers, 0);
    EXPECT_EQ(g.colony.colonists[0].working, 1);
}

TEST_F(Workforce, MastersLengthenEveryBuildingsLife) {
    const int32_t shop = build(ckMasterskay, 5, 5, 0, 15, 45);
    const int32_t grave = build(ckMogila, 0, 0, 0, 0, 80);
    const int32_t hovel = build(ckLachuga, 0, 1, 0, 0, 60);
    people({person(prMaster)});
    select(shop);
    // One master adds a year to every building, his own workshop and the grave included: 45
    // becomes 46, 80 becomes 81, 60 becomes 61. Firing him takes exactly that year back, so hiring
    // and firing by turns gains nothing.
    g.apply({Act::Hire});
    EXPECT_EQ(g.colony.buildings[shop].lifetime, 46);
    EXPECT_EQ(g.colony.buildings[grave].lifetime, 81);
    EXPECT_EQ(g.colony.buildings[hovel].lifetime, 61);
    EXPECT_EQ(w[Widget::DialogLifetime], "Прослужить: 46 лет");
    g.apply({Act::Fire});
    EXPECT_EQ(g.colony.buildings[shop].lifetime, 45);
    EXPECT_EQ(g.colony.buildings[grave].lifetime, 80);
    EXPECT_EQ(g.colony.buildings[hovel].lifetime, 60);
    EXPECT_EQ(g.colony.colonists[0].working, 0);
}

TEST_F(Workforce, DoctorsLengthenEveryColonistsLife) {
    const int32_t hospital = build(ckBolnica, 6, 6, 0, 30);
    // After the trade, person() takes the working flag, the age, the sex, the index of the name
    // and the lifespan, so these three have 70, 90 and 100 years.
    people({person(prPahar, 0, 30, 1, 0, 70), person(prVrach, 0, 40, 1, 0, 90), person(prRebenok, 0, 2, 0, 0, 100)});
    // Three people live, so index 3 is a leftover record; its lifespan is remembered to show that
    // the doctor's extra year stops at the population.
    const int32_t beyond = g.colony.colonists[3].lifespan;
    select(hospital);
    g.apply({Act::Hire});
    EXPECT_EQ(g.colony.colonists[0].lifespan, 71);
    EXPECT_EQ(g.colony.colonists[1].lifespan, 91);
    EXPECT_EQ(g.colony.colonists[2].lifespan, 101);
    EXPECT_EQ(g.colony.colonists[3].lifespan, beyond) << "a record beyond the living is no colonist";
    g.apply({Act::Fire});
    EXPECT_EQ(g.colony.colonists[0].lifespan, 70);
    EXPECT_EQ(g.colony.colonists[1].lifespan, 90);
    EXPECT_EQ(g.colony.colonists[2].lifespan, 100);
}

// A batch leaves the colony exactly as the plain clicks up to the first refusal would, with one memo line.
TEST_F(Workforce, ShiftClickHiresOrFiresTheWholeBatchInOneLine) {
    struct Case {
        const char* what;
        int32_t kind, workers, maxWorkers;
        std::initializer_list<TColonist> colonists;
        Act batch, single;
        std::string line;
    };
    // Each row ends a batch for a different reason. With places for 3 and one taken, only two of
    // three free ploughmen are hired. In the last row the field counts 3 workers but one ploughman
    // is marked working: all 3 leave the building, so the line says 3, not 1.
    const Case cases[] = {
        {"until no ploughman is idle",
         ckPol,
         0,
         80,
         {person(prPahar), person(prRybak), person(prPahar), person(prPahar)},
         Act::HireAll,
         Act::Hire,
         "Принято на работу колонистов: 3"},
        {"until the places are full",
         ckPol,
         1,
         3,
         {person(prPahar, 1), person(prPahar), person(prPahar), person(prPahar)},
         Act::HireAll,
         Act::Hire,
         "Принято на работу колонистов: 2"},
        {"doctors, each a year of every life",
         ckBolnica,
         0,
         30,
         {person(prVrach), person(prPahar), person(prVrach)},
         Act::HireAll,
         Act::Hire,
         "Принято на работу колонистов: 2"},
        {"masters, each a year of every building",
         ckMasterskay,
         2,
         15,
         {person(prMaster, 1), person(prMaster, 1)},
         Act::FireAll,
         Act::Fire,
         "Уволено с работы колонистов: 2"},
        {"drifted counts: more workers than working ploughmen",
         ckPol,
         3,
         80,
         {person(prPahar, 1), person(prPahar)},
         Act::FireAll,
         Act::Fire,
         "Уволено с работы колонистов: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list, so the extra field gets index 0 and the building under test index 1,
        // which the last check of the round relies on.
        g.colony.buildingCount = 0;
        build(ckPol, 9, 9, 0, 80, 40);  // another building, whose years a master moves too
        select(build(c.kind, 3, 3, c.workers, c.maxWorkers));
        people(c.colonists);
        Fixture twin;
        // The selected cell is part of the colony, so copying the colony also selects the same
        // building in the twin.
        twin.g().colony = g.colony;
        int clicks = 0;
        // Clicks until the first memo line, which is the refusal, since a successful hire or
        // dismissal writes none. Three free ploughmen make four clicks: three hires and one
        // refusal. The limit of 100 ends the loop should no refusal ever come.
        for (; twin.win.memo.empty() && clicks < 100; ++clicks) twin.g().apply({c.single});
        twin.g().ShowStatus();

        w.memo = {"earlier line"};
        g.apply({c.batch});
        EXPECT_EQ(w.memo, (std::vector<std::string>{"earlier line", c.line}));
        // Compares the whole colony, so a batch that gives the right number of workers but forgets
        // a year of life or a recount still fails.
        EXPECT_TRUE(g.colony == twin.g().colony);
        EXPECT_EQ(w[Widget::DialogWorking], std::to_string(g.colony.buildings[1].workers));
    }
}

TEST_F(Workforce, ABatchThatTakesNobodyGivesThePlainRefusal) {
    const int32_t field = build(ckPol, 2, 2, 0);
    people({person(prRybak)});
    select(field);
    w.memo.clear();
    // A batch that takes nobody must not report a total of 0; it gives the line that a single
    // click would give.
    g.apply({Act::HireAll});
    EXPECT_EQ(w.memo, std::vector<std::string>{"В нашей колонии больше нет не занятых пахарей!"});
    g.apply({Act::FireAll});
    // The second refusal is added below the first, so both lines stand.
    EXPECT_EQ(w.memo, (std::vector<std::string>{"В нашей колонии больше нет не занятых пахарей!",
                                                "Больше некого увольнять..."}));
    EXPECT_EQ(g.colony.buildings[field].workers, 0);
    EXPECT_EQ(g.colony.colonists[0].working, 0);
}

TEST_F(Workforce, OkClosesTheDialog) {
    // The open dialog is set up by hand in both places where it is recorded, the session and the
    // window, and closing must clear both.
    g.session.panel = Panel::BuildingDialog;
    w.visible[Widget::Dialog] = true;
    g.apply({Act::CloseDialog});
    EXPECT_FALSE(g.session.panel == Panel::BuildingDialog);
    EXPECT_FALSE(w.visible[Widget::Dialog]);
}

// ---- the census ----

TEST_F(Workforce, CensusShowsTheColonistAndTheCounts) {
    // The first colonist carries name index 2 and is the one shown, as the census opens on index
    // 0. The child belongs to no trade and must not appear in any count.
    people({person(prPahar, 1, 30, 1, 2), person(prPahar), person(prVrach), person(prRybak), person(prRebenok, 0, 3)});
    g.apply({Act::OpenCensus});
    EXPECT_TRUE(w.visible[Widget::Census]);
    EXPECT_TRUE(g.session.panel == Panel::Census);
    EXPECT_EQ(w[Widget::ColonistName], "Имя:  " + std::string(texts().maleNames[2]));
    EXPECT_EQ(w[Widget::ColonistAge], "Возраст: 30 лет");
    EXPECT_EQ(w[Widget::ColonistTrade], "Профессия: Пахарь");
    EXPECT_EQ(w[Widget::ColonistWork], "Трудится! :)");
    // The number shown is the index plus one.
    EXPECT_EQ(w[Widget::ColonistNumber], "1");
    // Working and idle colonists are counted together: one of the two ploughmen works.
    const std::pair<Widget, const char*> counts[] = {
        {Widget::FilterPloughmen, "Пахарей 2"},      {Widget::FilterWoodcutters, "Лесорубов 0"},
        {Widget::FilterStonemasons, "Камнетесов 0"}, {Widget::FilterHunters, "Охотников 0"},
        {Widget::FilterCraftsmen, "Мастеров 0"},     {Widget::FilterDoctors, "Врачей 1"},
        {Widget::FilterMiners, "Шахтеров 0"},        {Widget::FilterLabourers, "Рабочих 0"},
        {Widget::FilterFishermen, "Рыбаков 1"},
    };
    for (const auto& [label, text] : counts) EXPECT_EQ(w[label], text) << label;
    // The label for everyone has no count, so opening the census must not write to it.
    EXPECT_EQ(w.text.count(Widget::FilterEveryone), 0u);
}

TEST_F(Workforce, CensusWorkLineAndNames) {
    struct Case {
        int32_t age, working;
        uint8_t male;
        std::string work;
        std::string_view name;
    };
    // The age is looked at before the working flag: at 15 a colonist is a child even when marked
    // as working, and 16 is the first adult age. Only the value 1 picks a male name; both 0 and 2
    // give the female one.
    const Case cases[] = {
        {15, 1, 1, "еще ребенок", texts().maleNames[5]},
        {16, 1, 0, "Трудится! :)", texts().femaleNames[5]},
        {16, 0, 2, "Нахлебник! :(", texts().femaleNames[5]},
        {40, 0, 1, "Нахлебник! :(", texts().maleNames[5]},
    };
    for (const Case& c : cases) {
        people({person(prPahar, c.working, c.age, c.male, 5)});
        g.ShowCensus();
        EXPECT_EQ(w[Widget::ColonistWork], c.work) << c.age << " " << c.working;
        EXPECT_EQ(w[Widget::ColonistName], "Имя:  " + std::string(c.name)) << int(c.male);
    }
}

TEST_F(Workforce, CensusRefusesWhileAnActionIsUnderWay) {
    // Each row has exactly one thing under way, so each of the four must be enough to keep the
    // census shut.
    const std::pair<Armed, Panel> underWay[] = {{Armed::Build, Panel::None},
                                                {Armed::Demolish, Panel::None},
                                                {Armed::Fortify, Panel::None},
                                                {Armed::None, Panel::BuildingDialog}};
    for (auto [armed, panel] : underWay) {
        g.session.armed = armed;
        g.session.panel = panel;
        w.memo = {"earlier line"};
        g.apply({Act::OpenCensus});
        // Unlike a refused hire, this refusal replaces the memo: the earlier line is gone.
        EXPECT_EQ(w.memo, (std::vector<std::string>{"Сейчас Вы не можете посмотреть перепись..."}));
        EXPECT_FALSE(w.visible[Widget::Census]);
        EXPECT_EQ(g.session.panel, panel);
        // Put back by hand, so that the next round starts with nothing under way except its own
        // row.
        g.session.armed = Armed::None;
        g.session.panel = Panel::None;
    }
}

TEST_F(Workforce, ArrowsStopAtBothEnds) {
    // With no trade filter chosen the arrows stop at everybody, the child and the homeless man
    // included.
    people({person(prPahar), person(prRebenok, 0, 2), person(prBomj)});
    g.apply({Act::OpenCensus});
    // Emptied so that any label written by the next arrow would be noticed; the opening itself has
    // filled them.
    w.text.clear();
    g.apply({Act::PreviousColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 0);
    EXPECT_TRUE(w.text.empty()) << "no refresh at the first colonist";

    g.apply({Act::NextColonist});
    g.apply({Act::NextColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 2);
    EXPECT_EQ(w[Widget::ColonistNumber], "3");
    EXPECT_EQ(w[Widget::ColonistTrade], "Профессия: БОМЖ");
    w.text.clear();
    g.apply({Act::NextColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 2);
    EXPECT_TRUE(w.text.empty()) << "no wrap-around and no refresh at the last colonist";

    g.apply({Act::PreviousColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 1);
    EXPECT_EQ(w[Widget::ColonistWork], "еще ребенок");
}

TEST_F(Workforce, FilterChoosesWhomTheArrowsStopAt) {
    people({person(prPahar), person(prOhotnik), person(prRebenok, 0, 4), person(prOhotnik), person(prPahar)});
    g.apply({Act::OpenCensus});
    w.text.clear();
    // Filters count trades from the ploughman at 0, so 3 is the hunter. Colonists 1 and 3 are the
    // hunters here.
    g.apply({Act::FilterCensus, 3});
    EXPECT_EQ(g.colony.gs.censusIndex, 0) << "the non-matching colonist stays until an arrow";
    EXPECT_TRUE(w.text.empty());
    // Choosing a filter clears the one before: of the ten flags only the chosen one may be set.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(g.session.censusFilter[k], k == 3) << k;
    for (Widget label : {Widget::FilterPloughmen, Widget::FilterWoodcutters, Widget::FilterStonemasons,
                         Widget::FilterCraftsmen, Widget::FilterDoctors, Widget::FilterMiners, Widget::FilterLabourers,
                         Widget::FilterFishermen, Widget::FilterEveryone})
        EXPECT_EQ(w.background[label], Colour::Olive) << label;
    EXPECT_EQ(w.background[Widget::FilterHunters], Colour::Silver);

    g.apply({Act::NextColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 1);
    // Steps over the child at index 2 and lands on the next hunter, index 3.
    g.apply({Act::NextColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 3);
    // The age is changed behind the window's back. The index cannot move, so only the new age on
    // the label proves that the texts were written again. Without a trade filter an arrow at the
    // end writes nothing.
    g.colony.colonists[3].age = 41;
    g.apply({Act::NextColonist});  // no hunter ahead: the index stays, the texts are refreshed
    EXPECT_EQ(g.colony.gs.censusIndex, 3);
    EXPECT_EQ(w[Widget::ColonistNumber], "4");
    EXPECT_EQ(w[Widget::ColonistAge], "Возраст: 41 лет");

    g.apply({Act::PreviousColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 1);
    g.colony.colonists[1].age = 42;
    g.apply({Act::PreviousColonist});  // none behind either
    EXPECT_EQ(g.colony.gs.censusIndex, 1);
    EXPECT_EQ(w[Widget::ColonistAge], "Возраст: 42 лет");

    // With everyone chosen again, the next step back reaches the ploughman at index 0, whom the
    // hunters' filter passed over.
    g.apply({Act::FilterCensus, kFilterAll});
    g.apply({Act::PreviousColonist});
    EXPECT_EQ(g.colony.gs.censusIndex, 0);
    EXPECT_EQ(w.background[Widget::FilterEveryone], Colour::Silver);
    EXPECT_EQ(w.background[Widget::FilterHunters], Colour::Olive);
}

TEST_F(Workforce, IndexLeftBeyondTheLivingComesBackToTheLast) {
    people({person(prPahar), person(prLesorub), person(prRybak, 0, 50)});
    g.colony.gs.censusIndex = 7;  // deaths compacted the list under it
    g.apply({Act::OpenCensus});
    // An index past the end is brought to the last living colonist, 2 of three, and not to the
    // first.
    EXPECT_EQ(g.colony.gs.censusIndex, 2);
    EXPECT_EQ(w[Widget::ColonistNumber], "3");
    EXPECT_EQ(w[Widget::ColonistAge], "Возраст: 50 лет");

    // The filter for everyone and the filter by trade are both tried. The last colonist is a
    // fisherman, so he satisfies either.
    for (bool everybody : {true, false}) {
        g.apply({Act::FilterCensus, everybody ? kFilterAll : prRybak - prPahar});
        g.colony.gs.censusIndex = 9;
        w.text.clear();
        g.apply({Act::NextColonist});
        // The index is first corrected from 9 to 2; being the last, it then has nowhere to go and
        // nothing is refreshed.
        EXPECT_EQ(g.colony.gs.censusIndex, 2) << everybody;
        EXPECT_TRUE(w.text.empty());
    }

    g.apply({Act::FilterCensus, kFilterAll});
    g.colony.gs.censusIndex = 9;
    g.apply({Act::PreviousColonist});
    // The correction comes before the step: 9 becomes 2, and one back from there is 1.
    EXPECT_EQ(g.colony.gs.censusIndex, 1);

    // The lower end is guarded as well: a negative index becomes 0 before any record is read.
    g.colony.gs.censusIndex = -4;
    g.ShowCensus();
    EXPECT_EQ(g.colony.gs.censusIndex, 0);
    EXPECT_EQ(w[Widget::ColonistNumber], "1");
}

TEST_F(Workforce, WithNobodyAliveTheCensusShowsAndActsOnNothing) {
    people({person(prPahar, 1)});
    g.colony.gs.population = 0;  // the record left behind is no colonist
    g.colony.gs.censusIndex = 3;
    // Money, a school, a marked worker and a field with one worker are all in place, so only the
    // empty population can be what stops the acts below.
    richWithSchool();
    const int32_t field = build(ckPol, 1, 1, 1);
    select(field);
    w.text.clear();
    w.memo.clear();
    g.apply({Act::OpenCensus});
    EXPECT_FALSE(w.visible[Widget::Census]);
    EXPECT_FALSE(g.session.panel == Panel::Census);
    g.ShowCensus();
    EXPECT_EQ(w.text.count(Widget::ColonistName), 0u);
    EXPECT_EQ(w.text.count(Widget::ColonistNumber), 0u);
    g.apply({Act::NextColonist});
    g.apply({Act::PreviousColonist});
    // With no one alive the index goes to 0, not to population minus one, which would be -1.
    EXPECT_EQ(g.colony.gs.censusIndex, 0);
    g.apply({Act::Retrain});
    g.apply({Act::Dismiss});
    EXPECT_EQ(g.colony.colonists[0].working, 1);
    EXPECT_EQ(g.colony.buildings[field].workers, 1);
    EXPECT_EQ(g.colony.gs.stock[rsFood], 10000);
    EXPECT_FALSE(w.visible[Widget::TradeChoice]);
    // No refusal is written either: with nobody to show, each of these acts ends without a word.
    EXPECT_TRUE(w.memo.empty());
}

TEST_F(Workforce, OkClosesTheCensus) {
    g.apply({Act::OpenCensus});
    g.apply({Act::CloseCensus});
    EXPECT_FALSE(w.visible[Widget::Census]);
    EXPECT_FALSE(g.session.panel == Panel::Census);
}

// ---- retraining ----

TEST_F(Workforce, RetrainingRefusalsInTheirOrder) {
    struct Case {
        const char* what;
        Resources stock;
        int32_t schools;
        TColonist shown;
        std::string message;
    };
    // Exactly the price of one retraining, so taking one unit away, as the 499 food and the 0 iron
    // below do, is just too little.
    const Resources enough = {500, 20, 10, 5, 1};
    // Most rows break several rules at once, and the message tells which is checked first:
    // resources, then the school, then whether he works, then homelessness and childhood. The
    // first row lacks food and a school and shows a working child, yet only the resources are
    // named.
    const Case cases[] = {
        {"499 food, no school", {499, 20, 10, 5, 1}, 0, person(prRebenok, 1, 3), "Недостаточно ресурсов!"},
        {"no iron", {500, 20, 10, 5, 0}, 1, person(prPahar), "Недостаточно ресурсов!"},
        {"no wood", {9000, 19, 10, 5, 1}, 1, person(prPahar), "Недостаточно ресурсов!"},
        {"no school", enough, 0, person(prBomj, 1), "У нас нет школы, чтобы колонист мог переучиться! :("},
        {"working", enough, 1, person(prBomj, 1), "Этот человек сейчас не может переучиться, он работает!"},
        {"homeless", enough, 1, person(prBomj), "Это же БОМЖ! Как его чему-то научишь?!"},
        {"child", enough, 1, person(prRebenok, 0, 10), "Нельзя учить ребенка! Он еще мал..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        people({person(prPahar), c.shown});
        // The colonist under test is the second one; the ordinary ploughman before him would raise
        // no objection of his own.
        g.colony.gs.censusIndex = 1;
        g.colony.gs.stock = c.stock;
        g.colony.gs.nSchkola = c.schools;
        w.memo = {"earlier line"};
        g.apply({Act::Retrain});
        EXPECT_EQ(w.memo, (std::vector<std::string>{"earlier line", c.message}));
        // A refused retraining costs nothing, leaves the choice closed and does not touch the
        // colonist.
        EXPECT_EQ(g.colony.gs.stock, c.stock);
        EXPECT_FALSE(w.visible[Widget::TradeChoice]);
        EXPECT_TRUE(g.colony.colonists[1] == c.shown);
    }
}

TEST_F(Workforce, RetrainingPaysWhenThePanelOpensAndLocksTheWindow) {
    people({person(prPahar, 1), person(prPahar), person(prSchahter)});
    richWithSchool();
    g.apply({Act::OpenCensus});
    // Moves on to colonist 1, an idle ploughman; the first one works and would be refused.
    g.apply({Act::NextColonist});
    const int32_t idle = g.colony.gs.idle;

    g.apply({Act::Retrain});
    EXPECT_TRUE(w.visible[Widget::TradeChoice]);
    // While the choice is open the census and the three file items are locked, and they are
    // released once a trade has been chosen.
    for (Widget c : {Widget::Census, Widget::MenuNew, Widget::MenuOpen, Widget::MenuSave})
        EXPECT_FALSE(w.enabled[c]) << c;
    // The price, 500 food, 20 wood, 10 stone, 5 hides and 1 iron, is gone before any trade has
    // been chosen.
    EXPECT_EQ(g.colony.gs.stock, (Resources{9500, 980, 990, 995, 999}));
    // rfind with position 0 tests only the beginning of the text; the income that follows in the
    // brackets is left open.
    EXPECT_EQ(w[Widget::Food].rfind("9500+[", 0), 0u) << w[Widget::Food];

    g.apply({Act::ChooseTrade, 6});
    EXPECT_EQ(g.colony.colonists[1].profession, prSchahter);
    EXPECT_EQ(g.colony.colonists[1].working, 0);
    EXPECT_FALSE(w.visible[Widget::TradeChoice]);
    for (Widget c : {Widget::Census, Widget::MenuNew, Widget::MenuOpen, Widget::MenuSave})
        EXPECT_TRUE(w.enabled[c]) << c;
    EXPECT_EQ(w[Widget::ColonistTrade], "Профессия: Шахтер");
    // The counts follow the change of trade: ploughmen fall from 2 to 1 and miners rise from 1 to
    // 2, while the number of idle people stays as it was.
    EXPECT_EQ(w[Widget::FilterPloughmen], "Пахарей 1");
    EXPECT_EQ(w[Widget::FilterMiners], "Шахтеров 2");
    EXPECT_EQ(g.colony.gs.idle, idle);

    // The trade he already has costs the full price all the same.
    g.apply({Act::Retrain});
    // Paid a second time from what was left: 9500 - 500 food, 980 - 20 wood, 990 - 10 stone, 995 -
    // 5 hides and 999 - 1 iron.
    EXPECT_EQ(g.colony.gs.stock, (Resources{9000, 960, 980, 990, 998}));
    g.apply({Act::ChooseTrade, 6});
    EXPECT_EQ(g.colony.colonists[1].profession, prSchahter);
}

TEST_F(Workforce, EveryButtonGivesItsTrade) {
    people({person(prNahlebnik)});
    for (int k = 0; k < kTrades; ++k) {
        // The trade is chosen without a Retrain before it, so nothing is paid. Button k gives the
        // profession prPahar + k, so the professions must stay consecutive and in the order of the
        // buttons.
        g.apply({Act::ChooseTrade, k});
        EXPECT_EQ(g.colony.colonists[0].profession, prPahar + k) << k;
        EXPECT_EQ(w[Widget::ColonistTrade], "Профессия: " + std::string(texts().professionNames[prPahar + k]));
    }
}

// ---- dismissal ----

TEST_F(Workforce, DismissalTakesOneWorkerFromEveryBuildingOfTheKind) {
    const int32_t a = build(ckPol, 2, 3, 3);
    const int32_t mill = build(ckLesopilka, 4, 4, 2, 12);
    const int32_t b = build(ckPol, 5, 6, 2);
    const int32_t idleField = build(ckPol, 9, 9, 0);
    people({person(prPahar, 1), person(prPahar, 1), person(prLesorub, 1)});
    // Selects a cell away from all the buildings built here, so that a change of the selection by
    // the dismissal can be seen.
    g.colony.gs.curX = 12;
    g.colony.gs.curY = 12;
    g.colony.gs.censusIndex = 1;
    g.apply({Act::Dismiss});
    // One colonist leaves, but each field with workers loses one: 3 becomes 2 and 2 becomes 1. The
    // empty field stays at 0 instead of going negative, and the mill belongs to another trade.
    EXPECT_EQ(g.colony.buildings[a].workers, 2);
    EXPECT_EQ(g.colony.buildings[b].workers, 1);
    EXPECT_EQ(g.colony.buildings[idleField].workers, 0);
    EXPECT_EQ(g.colony.buildings[mill].workers, 2);
    // The selection ends on the last field that lost a worker, at (5, 6); the empty field at (9,
    // 9) comes later in the list but is passed over.
    EXPECT_EQ(g.colony.gs.curX, 5);
    EXPECT_EQ(g.colony.gs.curY, 6);
    // Incomes are worked out again from the new counts, at 500 food a worker: 1000 for two and 500
    // for one.
    EXPECT_EQ(g.colony.buildings[a].income[rsFood], 1000);
    EXPECT_EQ(g.colony.buildings[b].income[rsFood], 500);
    EXPECT_EQ(g.colony.colonists[0].working, 1);
    EXPECT_EQ(g.colony.colonists[1].working, 0);
    EXPECT_EQ(g.colony.gs.idle, 1);
    EXPECT_EQ(w[Widget::DialogWorking], "1");  // the dialog now shows the last field
    EXPECT_EQ(w[Widget::ColonistWork], "Нахлебник! :(");
    // Counted from the colonists' flags: of the three who worked, the other ploughman and the
    // woodcutter remain.
    EXPECT_EQ(w[Widget::Workers], "Работающих    2");
}

TEST_F(Workforce, DismissingADoctorOrAMaster) {
    // Three hospitals with 2, 0 and 1 workers: those that have any lose one, and the empty one
    // must stay at 0.
    const int32_t h1 = build(ckBolnica, 1, 1, 2, 30, 72);
    const int32_t h2 = build(ckBolnica, 2, 1, 0, 30, 72);
    const int32_t h3 = build(ckBolnica, 2, 2, 1, 30, 72);
    const int32_t shop = build(ckMasterskay, 3, 1, 1, 15, 45);
    const int32_t grave = build(ckMogila, 4, 1, 0, 0, 80);
    const int32_t hovel = build(ckLachuga, 5, 1, 0, 0, 60);
    people({person(prVrach, 1, 30, 1, 0, 70), person(prMaster, 1, 30, 1, 0, 80), person(prPahar, 0, 20, 1, 0, 90)});
    g.colony.gs.curX = 7;
    g.colony.gs.curY = 8;

    g.colony.gs.censusIndex = 0;
    g.apply({Act::Dismiss});
    // Two hospitals lose a worker, yet every life is shortened by a single year, since only one
    // doctor has left: 70 becomes 69.
    EXPECT_EQ(g.colony.colonists[0].lifespan, 69);
    EXPECT_EQ(g.colony.colonists[1].lifespan, 79);
    EXPECT_EQ(g.colony.colonists[2].lifespan, 89);
    EXPECT_EQ(g.colony.buildings[h1].workers, 1);
    EXPECT_EQ(g.colony.buildings[h2].workers, 0);
    EXPECT_EQ(g.colony.buildings[h3].workers, 0);
    // A doctor affects lives, not buildings, so the hospital keeps its 72 years until the master
    // goes.
    EXPECT_EQ(g.colony.buildings[h1].lifetime, 72);
    EXPECT_EQ(g.colony.colonists[0].working, 0);

    g.colony.gs.censusIndex = 1;
    g.apply({Act::Dismiss});
    EXPECT_EQ(g.colony.buildings[shop].workers, 0);
    // The master takes one year from every building, whether it has workers or not: 72 becomes 71,
    // 45 becomes 44, 80 becomes 79 and 60 becomes 59.
    EXPECT_EQ(g.colony.buildings[h1].lifetime, 71);
    EXPECT_EQ(g.colony.buildings[shop].lifetime, 44);
    EXPECT_EQ(g.colony.buildings[grave].lifetime, 79);
    EXPECT_EQ(g.colony.buildings[hovel].lifetime, 59);
    // Still 79 from the doctor's dismissal; the master's own does not shorten anybody's life.
    EXPECT_EQ(g.colony.colonists[1].lifespan, 79);
    EXPECT_EQ(g.colony.colonists[1].working, 0);
    EXPECT_EQ(g.colony.gs.curX, 7);  // the selected cell moves only for the seven producing trades
    EXPECT_EQ(g.colony.gs.curY, 8);
}

TEST_F(Workforce, DismissingSomeoneNotWorkingDoesNothing) {
    build(ckPol, 2, 2, 3);
    people({person(prPahar), person(prPahar, 1)});
    g.colony.gs.censusIndex = 0;
    // The state, the buildings and the colonists are copied whole, so any change at all would be
    // noticed, even a recount.
    const auto state = g.colony.gs;
    const auto buildings = g.colony.buildings;
    const auto colonists = g.colony.colonists;
    w.text.clear();
    w.memo = {"earlier line"};
    g.apply({Act::Dismiss});
    EXPECT_TRUE(g.colony.gs == state);
    EXPECT_TRUE(g.colony.buildings == buildings);
    EXPECT_TRUE(g.colony.colonists == colonists);
    EXPECT_TRUE(w.text.empty());
    // Nothing is said either: dismissing an idle colonist passes in silence, where a building with
    // nobody to fire writes a refusal.
    EXPECT_EQ(w.memo, std::vector<std::string>{"earlier line"});
}

TEST_F(Workforce, RetrainingAndDismissalActOnTheLastLivingColonistWhenTheIndexIsBeyond) {
    const int32_t field = build(ckPol, 2, 2, 1);
    // The dead man's record still says he works as a ploughman, so a dismissal that trusted the
    // index as it stands would act on him.
    people({person(prLesorub), person(prPahar, 1), person(prPahar, 1, 30, 1, 0, 70)});
    g.colony.gs.population = 2;  // the third has died; his record is still there
    g.colony.gs.censusIndex = 2;
    g.apply({Act::Dismiss});
    // Corrected from 2 to 1 before anybody is dismissed, and kept there afterwards.
    EXPECT_EQ(g.colony.gs.censusIndex, 1);
    EXPECT_EQ(g.colony.colonists[1].working, 0);
    EXPECT_EQ(g.colony.colonists[2].working, 1);
    EXPECT_EQ(g.colony.buildings[field].workers, 0);

    richWithSchool();
    // Set out of range again, so retraining has to make the correction for itself. Trade 8 is the
    // fisherman, and he must be colonist 1, not the record at index 2.
    g.colony.gs.censusIndex = 5;
    g.apply({Act::Retrain});
    g.apply({Act::ChooseTrade, 8});
    EXPECT_EQ(g.colony.colonists[1].profession, prRybak);
    EXPECT_EQ(g.colony.colonists[2].profession, prPahar);
}

}  // namespace
}  // namespace zarvel
