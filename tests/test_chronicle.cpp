// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle's rules: the year's report against colonies whose year is known, the outlook, the CSV, the thinning.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "chronicle.h"
#include "fake_window.h"
#include "texts.h"

namespace zarvel {
namespace {

// A colonist of this age and lifespan; by default an idle man.
TColonist aged(int32_t age, int32_t lifespan, int32_t profession = prNahlebnik, int32_t working = 0, uint8_t male = 1) {
    // The order changes here: person() takes trade, working flag, age, sex and, last, lifespan,
    // while tests name age and lifespan first because those decide who dies or grows up.
    return person(profession, working, age, male, 0, lifespan);
}

// A colony written into the tables: buildings where asked, colonists as listed, counters and incomes fresh.
struct Scene : Fixture {
    explicit Scene(uint32_t seed = 7) : Fixture(seed) {
        // The new game has to come first, since it sets up the colony this constructor then
        // strips. Applied later, it would undo the bare map, the empty colonist table and the
        // known stock.
        g().apply({Act::NewGame});
        for (auto& column : g().colony.map)
            for (auto& cell : column) cell.kind = ckPusto;
        g().colony.colonists.fill(TColonist{});
        g().colony.gs.population = 0;
        // Stock runs food, wood, stone, hides, iron, the order the theft line prints. Tests that
        // depend on food set their own amount afterwards.
        g().colony.gs.stock = {50000, 1000, 1000, 1000, 1000};
    }
    // Puts a building in the tables and returns its index there. The worker count belongs to the
    // building alone: the colonists who work there are added separately, with their working flag
    // set, and each test must keep the two in step, such as three workers on a field and three
    // working prPahar.
    int32_t put(int32_t kind, int x, int y, int32_t workers = 0, int32_t age = 0) {
        TBuilding t = startingBuilding(kind, workers);
        t.age = age;
        const int32_t b = place(g(), x, y, t);
        g().recomputeIncomeOf(g().colony.buildings[static_cast<size_t>(b)]);
        return b;
    }
    // The population is both the head count and the next free slot, so colonists fill the table
    // from 0 without gaps, and successive calls append.
    void add(int n, const TColonist& c) {
        for (int i = 0; i < n; ++i) g().colony.colonists[static_cast<size_t>(g().colony.gs.population++)] = c;
    }
    // put() and add() write the tables directly, so the derived counters and the colony's income
    // are stale until this runs. Call it after the last change to a scene and before reading the
    // income, asking for the outlook or ending the year.
    void recount() {
        g().CountBuildings();
        g().CountWorkforce();
        g().CountProfessions();
        g().ComputeIncome();
    }
    // Ends one year with the session writing its report into a local. The pointer is cleared
    // before returning, otherwise the session would go on pointing at a variable whose life is
    // over and the next turn would write through it.
    YearReport year() {
        YearReport r;
        g().session.report = &r;
        g().apply({Act::EndYear});
        g().session.report = nullptr;
        return r;
    }
};

// Compares whole lines, so the numbers, the order of names and the final full stop all count.
// says() below matches only a beginning.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Ten colonists: six adults eat 100 each, making 600, and four children eat 50 each, making 200.
// Three workers bring 1500 from the field, 500 apiece, and two bring 800 from the fishery, 400
// apiece.
TEST(YearReport, ProductionByKindWhatWasEatenAndTheScore) {
    Scene c;
    c.put(ckPol, 0, 0, 3);
    c.put(ckRybackay, 2, 0, 2);
    c.put(ckStorojka, 4, 0, 1);
    c.put(ckZakroma, 6, 0);
    c.add(3, aged(30, 90, prPahar, 1));
    c.add(2, aged(30, 90, prRybak, 1));
    c.add(1, aged(30, 90, prOhotnik, 1));
    c.add(4, aged(3, 90, prRebenok));
    c.g().colony.gs.stock[rsFood] = 10000;
    c.recount();
    // Copied before the year ends, because the report must show the income the year started with,
    // and the colony's own figure may differ once the turn is over.
    const Resources income = c.g().colony.gs.income;
    const YearReport r = c.year();

    EXPECT_EQ(r.year, 1);
    EXPECT_EQ(r.produced[ckPol], (Resources{1500, 0, 0, 0, 0}));
    EXPECT_EQ(r.produced[ckRybackay][rsFood], 800);
    EXPECT_EQ(r.produced[ckStorojka][rsSchkura], 10);
    EXPECT_EQ(r.produced[ckStorojka][rsFood], 1000);  // the lodge's own, whoever works there
    EXPECT_EQ(r.eatenAdults, 600);
    EXPECT_EQ(r.eatenHomeless, 0);
    EXPECT_EQ(r.eatenChildren, 200);
    EXPECT_EQ(r.income, income);
    // The parts must add up to the whole score, so a part left out of the report shows here even
    // though no single part is pinned.
    int32_t score = 0;
    for (int32_t part : r.scoreParts) score += part;
    EXPECT_EQ(score, c.g().colony.gs.score);
    EXPECT_EQ(r.record, recordOf(c.g().colony));

    const auto lines = reportLines(r);
    EXPECT_EQ(lines[0], "Год 1.");
    EXPECT_EQ(lines[1], "Колонистов было 10, стало " + std::to_string(c.g().colony.gs.population) + ".");
    EXPECT_TRUE(has(lines, "Добыто: еда — Поле 1500, Сторожка 1000, Рыбацкая 800."));
    // The fishery's hides are read back from the report, so for that number this checks the
    // wording and not the amount.
    EXPECT_TRUE(
        has(lines, "Добыто: шкуры — Сторожка 10, Рыбацкая " + std::to_string(r.produced[ckRybackay][rsSchkura]) + "."));
    EXPECT_TRUE(has(lines, "Съедено еды: 800 (взрослые 600, БОМЖи 0, дети 200)."));
    EXPECT_TRUE(has(lines, "Никто не умер."));
}

// Forty homeless men and nothing else that takes from the stock: whatever left it beyond the income was stolen.
TEST(YearReport, TheftIsWhatLeftTheStockBeyondTheIncome) {
    int robbed = 0;
    // Whether a robbery happens depends on the seed, so up to nineteen seeds are tried until three
    // years with a theft have been checked.
    for (uint32_t seed = 1; seed < 20 && robbed < 3; ++seed) {
        Scene c(seed);
        // Five granaries hold 100000 food. The 90000 in stock less the 4800 eaten fits, so no food
        // is lost to overflow and mistaken for theft.
        for (int k = 0; k < 5; ++k) c.put(ckZakroma, k, 0);
        c.add(40, aged(30, 90, prBomj));
        c.g().colony.gs.stock = {90000, 9000, 900, 90000, 90000};
        c.recount();
        // Both are taken before the turn: stock plus income is what would be there had nobody
        // stolen, and the shortfall for each resource must equal the reported theft.
        const Resources before = c.g().colony.gs.stock, income = c.g().colony.gs.income;
        const YearReport r = c.year();
        if (r.thefts == 0) continue;
        ++robbed;
        for (int k = 0; k < kResources; ++k)
            EXPECT_EQ(r.stolen[k], before[k] + income[k] - c.g().colony.gs.stock[k]) << "resource " << k;
        // Forty homeless at 120 each, more than the 100 an adult eats in the other tests.
        EXPECT_EQ(r.eatenHomeless, 4800);
        EXPECT_TRUE(has(reportLines(r), "БОМЖи украли (" + std::to_string(r.thefts) + " раз): еда " +
                                            std::to_string(r.stolen[0]) + ", дерево " + std::to_string(r.stolen[1]) +
                                            ", камень " + std::to_string(r.stolen[2]) + ", шкуры " +
                                            std::to_string(r.stolen[3]) + ", железо " + std::to_string(r.stolen[4]) +
                                            "."));
        EXPECT_EQ(r.record.stolenFood, r.stolen[rsFood]);
    }
    // Without this the test would pass having checked nothing, if no seed brought a theft.
    EXPECT_EQ(robbed, 3);
}

TEST(YearReport, FoodAboveTheGranariesIsLost) {
    struct Case {
        int granaries;
        int32_t food;
        int32_t lost;
    };
    // One granary holds 20000 and the single adult eats 100 first: 30000 - 100 - 20000 = 9900
    // lost. With no granary nothing is kept, so 5000 - 100 = 4900 goes. Two hold 40000, and
    // nothing is lost.
    for (const Case& k : {Case{1, 30000, 9900}, Case{0, 5000, 4900}, Case{2, 30000, 0}}) {
        Scene c;
        for (int i = 0; i < k.granaries; ++i) c.put(ckZakroma, i, 0);
        c.add(1, aged(30, 90));
        c.g().colony.gs.stock[rsFood] = k.food;
        c.recount();
        const YearReport r = c.year();
        EXPECT_EQ(r.foodLost, k.lost) << k.granaries;
        EXPECT_EQ(r.record.foodLost, k.lost);
        // The line must be absent when nothing was lost, so presence is compared with the loss
        // itself, not merely expected.
        EXPECT_EQ(has(reportLines(r), "Закрома не вместили и пропало еды: " + std::to_string(k.lost) + "."),
                  k.lost > 0);
    }
}

// Forty places, thirty-eight adults with a trade: the first two newborns are housed, the others homeless with a
// hovel each, or without one when no ground is left.
TEST(YearReport, BirthsHousedAndHomelessWithTheirHovels) {
    for (bool ground : {true, false}) {
        int32_t born = 0;
        for (uint32_t seed = 1; seed < 40 && born < 4; ++seed) {
            Scene c(seed);
            c.put(ckHoom, 0, 0);
            c.put(ckHoom, 1, 0);
            c.put(ckZakroma, 2, 0);
            c.add(8, aged(30, 90, prPahar));
            c.add(30, aged(30, 90, prPahar, 0, 0));
            // Hovels need an empty cell. Turning what is left into ckLes after the houses and
            // granary are placed takes away the ground without touching the buildings.
            if (!ground)
                for (auto& column : c.g().colony.map)
                    for (auto& cell : column)
                        if (cell.kind == ckPusto) cell.kind = ckLes;
            c.recount();
            // The count before the turn, so that the growth in hovels can be set against the
            // number the report claims.
            const int32_t hovels = c.g().colony.gs.nLachuga;
            const YearReport r = c.year();
            born = c.g().colony.gs.born;
            // Two newborns fill the last two places, so a year with four or more births has at
            // least two homeless ones. Years with fewer are skipped and the next seed is tried.
            if (born < 4) continue;
            EXPECT_EQ(r.bornHoused, 2);
            EXPECT_EQ(r.bornHomeless, born - 2);
            EXPECT_EQ(r.hovels, ground ? born - 2 : 0);
            EXPECT_EQ(c.g().colony.gs.nLachuga - hovels, r.hovels);
            EXPECT_EQ(r.record.bornHomeless, born - 2);
            const std::string line = "Родилось: " + std::to_string(born) + " (в домах 2, без места в домах — БОМЖами " +
                                     std::to_string(born - 2) + ", лачуг поставлено " + std::to_string(r.hovels) + ").";
            EXPECT_TRUE(has(reportLines(r), line)) << line;
        }
        // Stands outside the seed loop, so the case fails if every seed was skipped.
        EXPECT_GE(born, 4) << "no seed brought four births";
    }
}

TEST(YearReport, DeathsWithTheirAgesAndTheFamine) {
    Scene c;
    c.add(2, aged(70, 70));  // due even if the year's drift gives one of them a year
    c.add(1, aged(40, 95));
    c.add(1, aged(84, 84));
    c.g().colony.gs.stock[rsFood] = 0;
    c.recount();
    const YearReport r = c.year();
    // Ages are reported after the year has been added: 70 becomes 71, and 84 becomes 85.
    EXPECT_EQ(r.deathAges, (std::vector<int32_t>{71, 71, 85}));
    EXPECT_EQ(r.record.died, 3);
    EXPECT_TRUE(r.famine);
    // The famine costs each colonist four years, and the total counts only those still alive: one
    // survivor, four years.
    EXPECT_EQ(r.famineYearsLost, 4);  // the one survivor
    EXPECT_EQ(r.record.famine, 1);
    const auto lines = reportLines(r);
    EXPECT_TRUE(has(lines, "Умерло: 3 (в возрасте 71, 71, 85)."));
    EXPECT_TRUE(has(lines, "ГОЛОД: каждый потерял 4 года жизни, все вместе 4."));
}

TEST(YearReport, CollapsesWithTheirCellsAndTheNewTrades) {
    Scene c;
    c.put(ckPol, 2, 3, 0, 95);  // lifetime 96
    c.put(ckHoom, 4, 4);
    c.put(ckLesopilka, 7, 1, 0, 11);  // lifetime 12
    c.put(ckZakroma, 5, 4);
    // Fifteen now, sixteen when the year is over, which is when a child gets a trade.
    c.add(3, aged(15, 90, prRebenok));
    c.add(1, aged(15, 90, prBomj));
    c.add(2, aged(30, 90));
    c.recount();
    const YearReport r = c.year();
    ASSERT_EQ(r.collapses.size(), 2u);
    EXPECT_EQ(r.collapses[0].kind, ckPol);
    EXPECT_EQ(r.collapses[1].kind, ckLesopilka);
    EXPECT_EQ(r.record.collapsed, 2);
    const auto lines = reportLines(r);
    // Cells are stored from 0 but printed from 1: the field put at 2, 3 appears as (3:4) and the
    // sawmill at 7, 1 as (8:2).
    EXPECT_TRUE(has(lines, "Разрушилось от старости: Поле (3:4), Лесопилка (8:2)."));
    // Only the sum over the trades is checked, since how the three children are divided among them
    // is not fixed here. For the same reason the line below is matched by its beginning.
    int32_t traded = 0;
    for (int32_t n : r.newTrades) traded += n;
    EXPECT_EQ(traded, 3);  // the homeless sixteen-year-old stays homeless
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("В 16 лет получили ремесло: "); }));
}

TEST(YearReport, TheLastDeathEndsTheColony) {
    Scene c;
    c.add(1, aged(89, 90));
    c.recount();
    const YearReport r = c.year();
    EXPECT_TRUE(r.extinct);
    // The record must describe the year that ended. By now the colony itself already belongs to a
    // new game, so these values cannot be read from it.
    EXPECT_EQ(r.record.year, 1);
    EXPECT_EQ(r.record.population, 0);
    EXPECT_EQ(reportLines(r).back(), "Колония вымерла.");
    EXPECT_TRUE(has(reportLines(r), "Колонистов было 1, стало 0."));
    EXPECT_TRUE(has(reportLines(r), "Ничего не добыто."));
    EXPECT_EQ(c.g().colony.gs.year, 0);  // the new game the turn started
}

std::vector<OutlookLine> warnings(const std::vector<OutlookLine>& lines) {
    std::vector<OutlookLine> w;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(w), [](const OutlookLine& l) { return l.warning; });
    return w;
}
// The text must begin with the given words and the warning flag must agree: the right sentence
// with the wrong flag does not count.
bool says(const std::vector<OutlookLine>& lines, std::string_view start, bool warning) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const OutlookLine& l) { return l.text.starts_with(start) && l.warning == warning; });
}

// A thriving little colony: housed, fed, every resource brought in, nothing near its end.
void thriving(Scene& c) {
    // Build order matters to callers: the outlook cases age buildings[0] as the field and
    // buildings[1] as the house. Anything new belongs at the end, clear of cell 8, 0, where one
    // case puts a workshop.
    c.put(ckPol, 0, 0, 2);
    c.put(ckHoom, 1, 0);
    c.put(ckZakroma, 2, 0);
    c.put(ckLesopilka, 3, 0, 1);
    c.put(ckKamenolomny, 4, 0, 1);
    c.put(ckStorojka, 5, 0, 1);
    c.put(ckSchahta, 6, 0, 1);
    c.add(2, aged(30, 90, prPahar, 1));
    c.add(1, aged(30, 90, prLesorub, 1));
    c.add(1, aged(30, 90, prKamnetes, 1));
    c.add(1, aged(30, 90, prOhotnik, 1));
    c.add(1, aged(30, 90, prSchahter, 1));
    c.g().colony.gs.stock[rsFood] = 10000;
    c.recount();
}

TEST(Outlook, AThrivingColonyHasNothingToFear) {
    Scene c;
    thriving(c);
    const auto lines = outlook(c.g().colony);
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(warnings(lines).empty()) << warnings(lines).front().text;
    EXPECT_TRUE(says(lines, "В следующем году ничего не разрушится.", false));
    // One house has 20 places and six adults hold a trade, leaving 14.
    EXPECT_TRUE(says(lines, "Мест в домах 20, взрослых с ремеслом 6: места есть ещё для 14 новорождённых.", false));
    // Two field workers bring 1000 and the lodge 1000, and six adults eat 600, so 10000 grows by
    // 1400.
    EXPECT_TRUE(says(lines, "Еды будет 11400, закрома вмещают 20000.", false));
    EXPECT_TRUE(says(lines, "Женщин, которые могут родить (не работают, старше 18): 0; детей будет от 0 до 0.", false));
}

// What the outlook foresees is what the year then does.
TEST(Outlook, CollapsesOverflowAndFamineComeAsForeseen) {
    struct Case {
        const char* what;
        void (*set)(Scene&);
        const char* line;
    };
    const Case cases[] = {
        {"a worn-out field", [](Scene& c) { c.g().colony.buildings[0].age = 95; },
         "Разрушится от старости: Поле (1:1)."},
        {"a workshop's masters take a year from the house",
         [](Scene& c) {
             // The workshop stands later in the table than the house, yet the expected line names
             // it first, so the order of the collapses is tested as well.
             c.put(ckMasterskay, 8, 0, 2, 44);
             c.g().colony.buildings[1].age = 20;  // lifetime 23: 22 after the workshop falls
             c.add(2, aged(30, 90, prMaster, 1));
         },
         "Разрушится от старости: Мастерская (9:1), Дом (2:1)."},
        {"too much food", [](Scene& c) { c.g().colony.gs.stock[rsFood] = 30000; },
         "Еды будет 31400, закрома вмещают 20000: пропадёт 11400."},
        {"no food",
         [](Scene& c) {
             // Twenty more idle adults make 26 mouths and 2600 eaten against 2000 brought in; with
             // an empty stock the year ends 600 short.
             c.g().colony.gs.stock[rsFood] = 0;
             c.add(20, aged(30, 90));
         },
         "Еда кончится: в колонии будет ГОЛОД, каждый потеряет 4 года жизни."},
    };
    for (const Case& k : cases) {
        Scene c;
        thriving(c);
        k.set(c);
        // The case has just changed the tables behind the counters' back, so thriving()'s own
        // recount no longer holds.
        c.recount();
        // The forecast is taken before the year runs, then the same colony plays that year and
        // must bear it out.
        const auto lines = outlook(c.g().colony);
        EXPECT_TRUE(says(lines, k.line, true)) << k.what;
        const YearReport r = c.year();
        if (std::string_view(k.line).starts_with("Разрушится")) {
            std::string fallen;
            // Builds the forecast's sentence again from what really fell, with cells counted from
            // 1, so kinds, places and order must all agree.
            for (const Collapse& f : r.collapses)
                fallen += std::string(fallen.empty() ? "" : ", ") + std::string(texts().cellKindNames[f.kind]) + " (" +
                          std::to_string(f.x + 1) + ":" + std::to_string(f.y + 1) + ")";
            EXPECT_EQ("Разрушится от старости: " + fallen + ".", k.line) << k.what;
        }
        if (std::string_view(k.line).starts_with("Еды будет")) {
            EXPECT_EQ(r.foodLost, 11400) << k.what;
        }
        if (std::string_view(k.line).starts_with("Еда кончится")) {
            EXPECT_TRUE(r.famine) << k.what;
        }
    }
}

TEST(Outlook, HousingMissingProducersAndMothers) {
    Scene c;
    c.put(ckPol, 0, 0, 1);
    c.put(ckZakroma, 2, 0);
    c.add(1, aged(30, 90, prPahar, 1));
    // These three will be over 18 next year and count as possible mothers. The seventeen-year-old
    // below will only reach 18 and does not.
    c.add(3, aged(18, 90, prNahlebnik, 0, 0));  // nineteen next year
    c.add(1, aged(17, 90, prNahlebnik, 0, 0));
    c.add(1, aged(89, 90));
    // Wood is the shortage: 10 is below the 80 a sawmill needs and the 600 a mine needs. That is
    // why the iron warning asks for wood although iron itself is in stock.
    c.g().colony.gs.stock = {50000, 10, 1000, 1000, 1000};
    c.recount();
    const auto lines = outlook(c.g().colony);
    EXPECT_TRUE(says(
        lines, "Мест в домах 0, взрослых с ремеслом 1: каждый новорождённый станет БОМЖем и поставит лачугу.", true));
    EXPECT_TRUE(
        says(lines, "Никто не добывает: дерево; на новую постройку Лесопилка не хватает: нужно дерево 80.", true));
    EXPECT_TRUE(says(lines, "Никто не добывает: железо; на новую постройку Шахта не хватает: нужно дерево 600.", true));
    EXPECT_TRUE(says(lines, "Женщин, которые могут родить (не работают, старше 18): 3; детей будет от 0 до 1.", false));
    EXPECT_TRUE(says(lines, "Могут умереть от старости: 1.", true));
    EXPECT_TRUE(says(lines, "Еды будет 49900, закрома вмещают 20000: пропадёт 29900.", true));
    // One field worker brings 500 and six colonists eat 600. The large stock hides this for now,
    // so it is warned of separately from the overflow.
    EXPECT_TRUE(says(lines, "Еды съедают больше, чем добывают: -100 в год.", true));
}

// Asking changes nothing: the game that asked and the one that did not take the same year.
TEST(Outlook, DrawsNothingAndChangesNothing) {
    // Equal seeds give both games the same random sequence, so any difference after the turn comes
    // from the asking.
    Scene asked(11), quiet(11);
    thriving(asked);
    thriving(quiet);
    for (int i = 0; i < 3; ++i) outlook(asked.g().colony);
    asked.g().apply({Act::EndYear});
    quiet.g().apply({Act::EndYear});
    EXPECT_EQ(asked.g().colony.gs, quiet.g().colony.gs);
    EXPECT_EQ(asked.g().colony.map, quiet.g().colony.map);
    EXPECT_EQ(asked.g().colony.buildings, quiet.g().colony.buildings);
    EXPECT_EQ(asked.g().colony.colonists, quiet.g().colony.colonists);
    // Compares the generators themselves: an extra draw inside outlook() would leave the two out
    // of step even if the tables happened to match.
    EXPECT_EQ(asked.g().Rnd(1 << 30), quiet.g().Rnd(1 << 30));
}

Chronicle someYears() {
    Chronicle c;
    for (int32_t y = 1; y <= 3; ++y) {
        YearRecord r;
        r.year = y;
        r.population = 30 + y;
        r.food = -y;
        // Scores near the lowest int32 value, iron at the highest and food below zero make the CSV
        // tests cover the whole range and the minus sign.
        r.score = std::numeric_limits<int32_t>::min() + y;
        r.iron = std::numeric_limits<int32_t>::max();
        r.foodLost = 7 * y;
        r.stolenHides = y;
        c.push_back(r);
    }
    return c;
}

TEST(ChronicleCsv, RoundTripsEveryColumn) {
    const Chronicle c = someYears();
    const std::string text = encodeCsv(c);
    EXPECT_TRUE(
        text.starts_with("year,population,working,idle,children,homeless,food,wood,stone,hides,iron,score,"
                         "born,died,born_homeless,hovels,collapsed,famine,stolen_food,stolen_wood,"
                         "stolen_stone,stolen_hides,stolen_iron,food_lost\n1,31,0,0,0,0,-1,"));
    // One header and three rows, each closed by a newline, the last one too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_EQ(decodeCsv(text), c);
    // A header with no rows is a valid, empty chronicle, not a refusal.
    EXPECT_EQ(decodeCsv(encodeCsv({})), Chronicle{});

    std::string crlf;
    for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(decodeCsv("\xEF\xBB\xBF" + crlf), c);            // as a spreadsheet writes it back
    EXPECT_EQ(decodeCsv(text.substr(0, text.size() - 1)), c);  // no final newline
}

TEST(ChronicleCsv, ADamagedFileIsRefused) {
    const std::string good = encodeCsv(someYears());
    const std::string header = good.substr(0, good.find('\n') + 1);
    // The search starts at size - 2 to step over the final newline and find the one before the
    // last row. Adding 2 skips that newline and the digit 3, leaving the row from its first comma
    // on.
    const std::string row = "4" + good.substr(good.rfind('\n', good.size() - 2) + 2);  // year 4, the rest of year 3's
    auto replaced = [&](std::string_view from, std::string_view to) {
        // Changes the first match only, so ",31," hits the population of year 1. The text must be
        // present: a failed find would make replace throw.
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each entry spoils one thing, and a single fault refuses the whole file. 2147483648 is one
    // more than an int32 can hold; the blank line is refused because a row follows it.
    const std::string bad[] = {
        "",
        "\n",
        "year,population\n1,2\n",
        replaced("year,", "год,"),
        good + "3" + row.substr(1),                   // a year again
        good + row.substr(0, row.rfind(',')) + "\n",  // a column short
        good + row.substr(0, row.size() - 1) + ",5\n",
        good + row.substr(0, row.size() - 1) + ",\n",
        replaced(",31,", ",x,"),
        replaced(",31,", ",3 1,"),
        replaced(",31,", ",+31,"),
        replaced(",31,", ",2147483648,"),
        replaced(",31,", ",1e3,"),
        replaced(",31,", ",,"),
        good + "\n" + row,  // a blank line inside
        header + std::string(1, '\0') + "\n",
    };
    for (const std::string& text : bad) EXPECT_EQ(decodeCsv(text), std::nullopt) << text;
    // The same added row is accepted undamaged, so the refusals above come from the damage and not
    // from the row.
    EXPECT_TRUE(decodeCsv(good + row).has_value());
}

TEST(ChronicleCsv, AnOpenedGameKeepsTheFileOnlyWhenItEndsAtTheGamesYear) {
    Scene c;
    c.g().colony.gs.year = 3;
    // The file's last record has 33 colonists and food of -3, unlike this colony. It is kept all
    // the same, because only the year is compared.
    c.g().colony.gs.population = 0;
    c.g().colony.gs.stock = {123, 4, 5, 6, 7};
    const Chronicle file = someYears();
    EXPECT_EQ(chronicleForOpened(file, c.g().colony), file);
    // One year short of the file's end and one past it: either way the file is dropped and a new
    // chronicle starts with a single record of the colony as it stands.
    for (int32_t year : {2, 4}) {
        c.g().colony.gs.year = year;
        const Chronicle started = chronicleForOpened(file, c.g().colony);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].year, year);
        EXPECT_EQ(started[0].food, 123);
    }
    // With no chronicle, or an empty one, there is no last year to compare, and the result again
    // starts from the colony.
    EXPECT_EQ(chronicleForOpened(std::nullopt, c.g().colony).size(), 1u);
    EXPECT_EQ(chronicleForOpened(Chronicle{}, c.g().colony).size(), 1u);
    EXPECT_EQ(chronicleFileFor("/home/a/колония.zrv"), "/home/a/колония.zrv.csv");
}

TEST(Chronicle, CutBackToAYear) {
    Chronicle c = someYears();
    // Records up to and including the given year stay; year 0 comes before them all and leaves
    // nothing.
    truncateTo(c, 2);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c.back().year, 2);
    truncateTo(c, 0);
    EXPECT_TRUE(c.empty());
}

TEST(Chronicle, ThinnedLinesKeepTheirPeaksInOrder) {
    std::vector<Point> line;
    // Values run through 0 to 999 without a smooth trend, so the two spikes set below are the only
    // extremes a thinned line could lose.
    for (int32_t x = 0; x < 10000; ++x) line.push_back({x, (x * 7919) % 1000});
    line[4321].y = 5000;
    line[8765].y = -5000;
    const auto thin = decimate(line, 600);
    // 600 is a hard limit. The lower bound catches thinning that throws away far more than it has
    // to.
    EXPECT_LE(thin.size(), 600u);
    EXPECT_GE(thin.size(), 500u);
    EXPECT_TRUE(std::is_sorted(thin.begin(), thin.end(), [](const Point& a, const Point& b) { return a.x < b.x; }));
    EXPECT_NE(std::find(thin.begin(), thin.end(), Point{4321, 5000}), thin.end());
    EXPECT_NE(std::find(thin.begin(), thin.end(), Point{8765, -5000}), thin.end());
    // A line already within the limit must come back point for point.
    const std::vector<Point> shortLine(line.begin(), line.begin() + 100);
    EXPECT_EQ(decimate(shortLine, 600), shortLine);
}

}  // namespace
}  // namespace zarvel
