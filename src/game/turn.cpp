// SPDX-License-Identifier: GPL-3.0-or-later
// The year turn and the population rules it applies: deaths with their lost work, births and hovels.
//
// The year does the rules' steps in their order, but the recounts and refreshes that each removal and death would
// run are made once, where something first reads them, and the colonists are walked in a few tight loops: ageing,
// the deaths from the first one on, the new trades, and one count of everything the rest of the year reads.
#include <algorithm>
#include <bitset>
#include <string>

#include "catalogue.h"
#include "chronicle.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {
constexpr int kRandomCellDraws = 100;
constexpr Resources kTheft = {300, 200, 100, 70, 20};

TBuilding turnTemplate(TCellKind kind, int32_t lifetime) {
    TBuilding t;
    t.kind = kind;
    t.places = 0;
    t.lifetime = lifetime;
    t.age = 0;
    t.maxWorkers = 0;
    t.workers = 0;
    t.income = {};
    return t;
}

}  // namespace

// What CountWorkforce adds for one colonist, without branches: the trades are too mixed to guess.
struct Game::Workforce {
    int32_t workers = 0, idle = 0, children = 0, homeless = 0;
    void count(const TColonist& c) {
        children += c.profession == prRebenok;
        idle += (c.working == 0) & (c.profession > prBomj);
        homeless += c.profession == prBomj;
        workers += c.working > 0;
    }
    void store(GameState& gs) const {
        gs.workers = workers;
        gs.idle = idle;
        gs.children = children;
        gs.homeless = homeless;
    }
};

// What the dying take with them, gathered over the year's deaths and applied once.
struct Game::Losses {
    std::bitset<kMaxBuildings> lostWorker;  // buildings whose income follows their workers again
    int32_t lostYears = 0;                  // from every colonist, for each working doctor who died
    int32_t mastersLost = 0;                // from every building, for each working master who died
};

int32_t Game::emptyGround() const {
    int32_t empty = 0;
    for (const auto& column : colony.map)
        for (const TCell& cell : column) empty += cell.kind == ckPusto;
    return empty;
}

// The turn's own placements use a template of their own, so a waiting selection and an armed price survive them.
// On a map without empty ground every draw would miss: all but the last are skipped unmade, and chance and the
// current cell come out as if each had been drawn.
bool Game::placeOnRandomCell(const TBuilding& templ, bool groundLeft) {
    int draw = 0;
    if (!groundLeft) {
        skipDraws(2 * (kRandomCellDraws - 1));
        draw = kRandomCellDraws - 1;
    }
    for (; draw < kRandomCellDraws; ++draw) {
        colony.gs.curX = Rnd(15);
        colony.gs.curY = Rnd(15);
        if (curCell().kind == ckPusto) {
            placeBuilding(templ);
            return true;
        }
    }
    return false;
}

void Game::endYear() {
    outcome_.yearEnded = true;
    win_.memoClear();
    colony.gs.born = 0;
    colony.gs.died = 0;
    colony.gs.year = add(colony.gs.year, 1);
    YearReport* const report = session.report;
    if (report) beginReport(*report, colony);

    for (int r = 0; r < kResources; ++r) colony.gs.stock[r] = add(colony.gs.stock[r], colony.gs.income[r]);

    for (int32_t i = 0; i < colony.buildingCount; ++i)
        if (colony.buildings[i].kind != ckMogila) colony.buildings[i].age = add(colony.buildings[i].age, 1);

    collapse();

    if (colony.gs.population > 0) {
        TColonist& shorter = colony.colonists[static_cast<size_t>(Rnd(colony.gs.population))];
        shorter.lifespan = sub(shorter.lifespan, 1);
        TColonist& longer = colony.colonists[static_cast<size_t>(Rnd(colony.gs.population))];
        longer.lifespan = add(longer.lifespan, 1);
    }

    const int32_t lostYears = ageAndBury();
    Workforce counted;
    int32_t newlyIdle = 0;
    const int32_t women = newTradesAndCount(lostYears, counted, newlyIdle);
    if (colony.gs.died >
        0) {  // what the last death's recount found, before the new trades: the births' housing reads it
        colony.gs.workers = counted.workers;
        colony.gs.idle = sub(counted.idle, newlyIdle);
    }

    const Resources beforeTheft = colony.gs.stock;
    int32_t thefts = 0;
    for (int32_t t = 0; t < colony.gs.homeless; ++t) {
        if (Rnd(18) != 4) continue;
        ++thefts;
        for (int r = 0; r < kResources; ++r)
            colony.gs.stock[r] = sub(colony.gs.stock[r], mul(Rnd(kTheft[r]), colony.gs.homeless));
    }

    for (auto& s : colony.gs.stock) s = std::max(s, 0);
    if (report) noteTheft(*report, beforeTheft, colony.gs.stock, thefts);

    if (colony.gs.stock[rsFood] == 0) {
        for (int32_t i = 0; i < colony.gs.population; ++i)
            colony.colonists[i].lifespan = sub(colony.colonists[i].lifespan, kFamineLoss);
        win_.memoAdd(texts().famine);
        if (report) {
            report->famine = true;
            report->famineYearsLost = mul(colony.gs.population, kFamineLoss);
        }
    }

    const int32_t beforeBirths = colony.gs.population;
    const int32_t n = Rnd(women) - 1;
    if (colony.gs.population + n < kMaxColonists) AddNewborns(n);

    const Resources& s = colony.gs.stock;
    int32_t score = s[rsFood] / 100;
    score = add(score, mul(colony.gs.population, 4));
    score = sub(score, mul(colony.gs.homeless, 15));
    score = add(score, s[rsDerevo] / 50);
    score = add(score, s[rsKamen] / 50);
    score = add(score, s[rsSchkura] / 30);
    colony.gs.score = add(score, s[rsJelezo] / 15);
    if (report) noteScore(*report, colony.gs);

    const int32_t granaries = mul(colony.gs.nZakroma, kGranaryKeeps);
    if (granaries < colony.gs.stock[rsFood]) {
        if (report) report->foodLost = sub(colony.gs.stock[rsFood], granaries);
        colony.gs.stock[rsFood] = granaries;
    }

    // The year's last count: nobody's work or trade has changed since the trades were handed out but the newborns'.
    for (int32_t i = beforeBirths; i < colony.gs.population; ++i) counted.count(colony.colonists[i]);
    counted.store(colony.gs);
    ComputeIncome();
    ShowCensus();
    ShowBuildingDialog();
    ShowStatus();
    if (report) closeReport(*report, colony);

    if (colony.gs.population <= 0) {
        win_.showMessage(texts().diedOut);
        outcome_.ended = EndedColony{Ending::DiedOut, colony.gs.year, colony.gs.score, 0};
        // A trade being chosen was for a colonist who is gone: nobody of the new colony takes it.
        closeTradeChoice();
        newGame();
    }
}

// Worn-out buildings fall, from the first again after each. The recounts that nothing reads before the year's
// deaths run once at the end; each removal's refresh would only rewrite the emptied cell, which yields nothing.
void Game::collapse() {
    bool removed = false, released = false;
    for (int32_t i = 0; i < colony.buildingCount;) {
        if (colony.buildings[i].age >= colony.buildings[i].lifetime) {
            removed = true;
            if (session.report)
                session.report->collapses.push_back(
                    {colony.buildings[i].kind, colony.buildings[i].x, colony.buildings[i].y});
            colony.gs.curX = colony.buildings[i].x;
            colony.gs.curY = colony.buildings[i].y;
            released |= takeDown();
            i = 0;
        } else {
            ++i;
        }
    }
    if (released) {
        CountWorkforce();
        CountProfessions();
    }
    if (removed) CountBuildings();
}

// Ages every colonist and finds the longest and shortest lives, then lets those die whose time has come. A doctor's
// death shortens the lives still to be tested at once and the others' afterwards (the returned years); survivors
// move down from the first death on.
int32_t Game::ageAndBury() {
    TColonist* const people = colony.colonists.data();
    const int32_t count = colony.gs.population;
    int32_t largest = 0, smallest = 10000;
    for (int32_t p = 0; p < count; ++p) {  // no branches: this loop runs at the speed of a plain pass
        people[p].age = add(people[p].age, 1);
        largest = std::max(largest, people[p].lifespan);
        smallest = std::min(smallest, people[p].lifespan);
    }
    colony.gs.averageLife = std::max(0, add(largest, smallest) / 2);

    int32_t p = 0;
    while (p < count && people[p].age < people[p].lifespan) ++p;
    if (p == count) return 0;

    const KindIndex index(colony.buildings, colony.buildingCount);
    Losses losses;
    int32_t mastersBeforeCemetery = 0, cemetery = -1, kept = p, died = 0;
    while (p < count) {  // people[p] is due
        const bool movedCurrentCell = loseWork(people[p], index, losses);
        if (session.report) session.report->deathAges.push_back(people[p].age);
        colony.gs.died = add(colony.gs.died, 1);
        // the first death's refresh rewrites the income on the current cell; later ones change nothing there
        if (died++ == 0 && !movedCurrentCell) recomputeBuildingOnCurrentCell();
        bool deathsOver = false;
        if (!colony.cemeteryBuilt) {
            colony.cemeteryBuilt = true;
            mastersBeforeCemetery = losses.mastersLost;
            if (placeOnRandomCell(turnTemplate(ckMogila, 10000), emptyGround() > 0))
                cemetery = colony.buildingCount - 1;
            else
                deathsOver = true;  // no ground for the dead: the others are tested next year
        }
        // the survivors up to the next death move down in one piece
        int32_t next = ++p;
        if (deathsOver)
            next = count;
        else
            while (next < count && people[next].age < add(people[next].lifespan, losses.lostYears)) ++next;
        std::copy(people + p, people + next, people + kept);
        kept += next - p;
        p = next;
    }
    colony.gs.population = kept;

    for (int32_t b = 0; b < colony.buildingCount; ++b)
        if (losses.lostWorker[static_cast<size_t>(b)]) recomputeIncomeOf(colony.buildings[b]);
    // the cemetery, put up during the pass, loses only the masters who died after it
    const int32_t standing = cemetery >= 0 ? cemetery : colony.buildingCount;
    for (int32_t b = 0; b < standing; ++b)
        colony.buildings[b].lifetime = sub(colony.buildings[b].lifetime, losses.mastersLost);
    if (cemetery >= 0)
        colony.buildings[cemetery].lifetime =
            sub(colony.buildings[cemetery].lifetime, sub(losses.mastersLost, mastersBeforeCemetery));
    return losses.lostYears;
}

// Hands a trade to the sixteen-year-olds, takes from every life the years of the doctors who died this year, and
// counts the trades, the workforce and the women who can give birth. Returns the women; `newlyIdle` are those who
// became idle adults by their new trade.
int32_t Game::newTradesAndCount(int32_t lostYears, Workforce& counted, int32_t& newlyIdle) {
    TColonist* const people = colony.colonists.data();
    const int32_t count = colony.gs.population;
    if (lostYears != 0)
        for (int32_t i = 0; i < count; ++i) people[i].lifespan = add(people[i].lifespan, lostYears);
    newlyIdle = 0;
    std::array<int32_t, kProfessions + 1> byCode{};  // the last slot takes codes outside the table
    int32_t women = 0;
    for (int32_t i = 0; i < count; ++i) {
        TColonist& c = people[i];
        if (c.age == 16 && c.profession != prBomj) [[unlikely]] {
            newlyIdle += c.working == 0 && c.profession <= prBomj;
            c.profession = Rnd(4) + prPahar;
            if (session.report) ++session.report->newTrades[static_cast<size_t>(c.profession - prPahar)];
            win_.memoAdd(std::string(texts().newTrade) + std::string(texts().professionNames[c.profession]));
        }
        const auto code = static_cast<uint32_t>(c.profession);
        ++byCode[code < kProfessions ? code : kProfessions];
        counted.count(c);
        women += (c.male == 0) & (c.age > 18) & (c.working == 0);
    }
    colony.gs.children = byCode[prRebenok];
    colony.gs.homeless = byCode[prBomj];
    std::copy(byCode.begin() + prPahar, byCode.begin() + prRybak + 1, colony.gs.nByProfession.begin());
    return women;
}

// Takes from the buildings what a dying colonist's work gave: one worker from every building of his kind that has
// any, the current cell moving to the last of them. True when the current cell moved.
bool Game::loseWork(const TColonist& c, const KindIndex& index, Losses& losses) {
    if (c.working <= 0) return false;
    int32_t last = -1;
    auto takeOneFromEvery = [&](int32_t kind) {
        index.forEach(kind, [&](int32_t b) {
            TBuilding& bd = colony.buildings[static_cast<size_t>(b)];
            if (bd.workers <= 0) return;
            --bd.workers;
            last = b;
        });
    };
    if (c.profession == prVrach) {
        losses.lostYears = sub(losses.lostYears, 1);
        takeOneFromEvery(ckBolnica);
        return false;
    }
    if (c.profession == prMaster) {
        losses.mastersLost = add(losses.mastersLost, 1);
        takeOneFromEvery(ckMasterskay);
        return false;
    }
    const int32_t kind = workplaceOfTrade(c.profession);
    if (kind < 0) return false;
    index.forEach(kind, [&](int32_t b) {
        if (colony.buildings[static_cast<size_t>(b)].workers > 0) losses.lostWorker.set(static_cast<size_t>(b));
    });
    takeOneFromEvery(kind);
    if (last < 0) return false;
    colony.gs.curX = colony.buildings[static_cast<size_t>(last)].x;
    colony.gs.curY = colony.buildings[static_cast<size_t>(last)].y;
    return true;
}

void Game::KillColonist(int32_t i) {
    const TColonist c = colony.colonists[static_cast<size_t>(i)];
    Losses losses;
    loseWork(c, KindIndex(colony.buildings, colony.buildingCount), losses);
    for (int32_t b = 0; b < colony.buildingCount; ++b)
        if (losses.lostWorker[static_cast<size_t>(b)]) recomputeIncomeOf(colony.buildings[b]);
    if (losses.lostYears != 0)
        for (int32_t j = 0; j < colony.gs.population; ++j)
            colony.colonists[j].lifespan = add(colony.colonists[j].lifespan, losses.lostYears);
    for (int32_t b = 0; b < colony.buildingCount; ++b)
        colony.buildings[b].lifetime = sub(colony.buildings[b].lifetime, losses.mastersLost);
    std::copy(colony.colonists.begin() + i + 1, colony.colonists.begin() + colony.gs.population,
              colony.colonists.begin() + i);
    --colony.gs.population;
    CountWorkforce();
    CountProfessions();
    ShowBuildingDialog();
    ShowStatus();
}

void Game::AddNewborns(int32_t n) {
    int32_t places = 0;
    for (int32_t b = 0; b < colony.buildingCount; ++b) places = add(places, colony.buildings[b].places);
    int32_t housed = add(colony.gs.workers, colony.gs.idle);
    int32_t ground = n > 0 ? emptyGround() : 0;
    for (int32_t k = 0; k < n; ++k) {
        AddColonist();
        housed = add(housed, 1);
        if (housed > places) {
            colony.colonists[static_cast<size_t>(colony.gs.population - 1)].profession = prBomj;
            const bool hovel = placeOnRandomCell(turnTemplate(ckLachuga, colony.gs.averageLife), ground > 0);
            if (hovel) {
                colony.gs.nLachuga = add(colony.gs.nLachuga, 1);
                --ground;
            }
            if (session.report) {
                ++session.report->bornHomeless;
                session.report->hovels += hovel;
            }
        } else if (session.report) {
            ++session.report->bornHoused;
        }
    }
    colony.gs.born = std::max(n, 0);
}

}  // namespace zarvel
