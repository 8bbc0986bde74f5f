// The year turn and the population rules it applies: deaths with their lost work, births and hovels.
//
// The year does the rules' steps in their order, but the recounts and refreshes that each removal and death would
// run are made once, where something first reads them, and the colonists are walked in a few tight loops: ageing,
// the deaths from the first one on, the new trades, and one count of everything the rest of the year reads.
#include <algorithm>
#include <bitset>
#include <string>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {
constexpr int32_t kFamineLoss = 4;
constexpr int32_t kGranaryKeeps = 20000;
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
    for (const auto& column : Map)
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
        gs.curX = Rnd(15);
        gs.curY = Rnd(15);
        if (curCell().kind == ckPusto) {
            placeBuilding(templ);
            return true;
        }
    }
    return false;
}

void Game::BHodClick() {
    win_.memoClear();
    gs.born = 0;
    gs.died = 0;
    gs.year = add(gs.year, 1);

    for (int r = 0; r < kResources; ++r) gs.stock[r] = add(gs.stock[r], gs.income[r]);

    for (int32_t i = 0; i < BuildingCount; ++i)
        if (Buildings[i].kind != ckMogila) Buildings[i].age = add(Buildings[i].age, 1);

    collapse();

    if (gs.population > 0) {
        TColonist& shorter = Colonists[static_cast<size_t>(Rnd(gs.population))];
        shorter.lifespan = sub(shorter.lifespan, 1);
        TColonist& longer = Colonists[static_cast<size_t>(Rnd(gs.population))];
        longer.lifespan = add(longer.lifespan, 1);
    }

    const int32_t lostYears = ageAndBury();
    Workforce counted;
    int32_t newlyIdle = 0;
    const int32_t women = newTradesAndCount(lostYears, counted, newlyIdle);
    if (gs.died > 0) {  // what the last death's recount found, before the new trades: the births' housing reads it
        gs.workers = counted.workers;
        gs.idle = sub(counted.idle, newlyIdle);
    }

    for (int32_t t = 0; t < gs.homeless; ++t) {
        if (Rnd(18) != 4) continue;
        for (int r = 0; r < kResources; ++r) gs.stock[r] = sub(gs.stock[r], mul(Rnd(kTheft[r]), gs.homeless));
    }

    for (auto& s : gs.stock) s = std::max(s, 0);

    if (gs.stock[rsFood] == 0) {
        for (int32_t i = 0; i < gs.population; ++i) Colonists[i].lifespan = sub(Colonists[i].lifespan, kFamineLoss);
        win_.memoAdd("В колонии ГОЛОД!");
    }

    const int32_t beforeBirths = gs.population;
    const int32_t n = Rnd(women) - 1;
    if (gs.population + n < kMaxColonists) AddNewborns(n);

    const Resources& s = gs.stock;
    int32_t score = s[rsFood] / 100;
    score = add(score, mul(gs.population, 4));
    score = sub(score, mul(gs.homeless, 15));
    score = add(score, s[rsDerevo] / 50);
    score = add(score, s[rsKamen] / 50);
    score = add(score, s[rsSchkura] / 30);
    gs.score = add(score, s[rsJelezo] / 15);

    const int32_t granaries = mul(gs.nZakroma, kGranaryKeeps);
    if (granaries < gs.stock[rsFood]) gs.stock[rsFood] = granaries;

    // The year's last count: nobody's work or trade has changed since the trades were handed out but the newborns'.
    for (int32_t i = beforeBirths; i < gs.population; ++i) counted.count(Colonists[i]);
    counted.store(gs);
    ComputeIncome();
    ShowCensus();
    ShowBuildingDialog();
    ShowStatus();

    if (gs.population <= 0) {
        win_.showMessage("Ваша колония ВЫМЕРЛА! :(");
        MNewClick();
    }
}

// Worn-out buildings fall, from the first again after each. The recounts that nothing reads before the year's
// deaths run once at the end; each removal's refresh would only rewrite the emptied cell, which yields nothing.
void Game::collapse() {
    bool removed = false, released = false;
    for (int32_t i = 0; i < BuildingCount;) {
        if (Buildings[i].age >= Buildings[i].lifetime) {
            removed = true;
            gs.curX = Buildings[i].x;
            gs.curY = Buildings[i].y;
            released |= removeBuilding();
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
    TColonist* const people = Colonists.data();
    const int32_t count = gs.population;
    int32_t largest = 0, smallest = 10000;
    for (int32_t p = 0; p < count; ++p) {  // no branches: this loop runs at the speed of a plain pass
        people[p].age = add(people[p].age, 1);
        largest = std::max(largest, people[p].lifespan);
        smallest = std::min(smallest, people[p].lifespan);
    }
    gs.averageLife = std::max(0, add(largest, smallest) / 2);

    int32_t p = 0;
    while (p < count && people[p].age < people[p].lifespan) ++p;
    if (p == count) return 0;

    const KindIndex index(Buildings, BuildingCount);
    Losses losses;
    int32_t mastersBeforeCemetery = 0, cemetery = -1, kept = p, died = 0;
    while (p < count) {  // people[p] is due
        const bool movedCurrentCell = loseWork(people[p], index, losses);
        gs.died = add(gs.died, 1);
        // the first death's refresh rewrites the income on the current cell; later ones change nothing there
        if (died++ == 0 && !movedCurrentCell) recomputeBuildingOnCurrentCell();
        bool deathsOver = false;
        if (!cemeteryBuilt) {
            cemeteryBuilt = true;
            mastersBeforeCemetery = losses.mastersLost;
            if (placeOnRandomCell(turnTemplate(ckMogila, 10000), emptyGround() > 0))
                cemetery = BuildingCount - 1;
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
    gs.population = kept;

    for (int32_t b = 0; b < BuildingCount; ++b)
        if (losses.lostWorker[static_cast<size_t>(b)]) recomputeIncomeOf(Buildings[b]);
    // the cemetery, put up during the pass, loses only the masters who died after it
    const int32_t standing = cemetery >= 0 ? cemetery : BuildingCount;
    for (int32_t b = 0; b < standing; ++b) Buildings[b].lifetime = sub(Buildings[b].lifetime, losses.mastersLost);
    if (cemetery >= 0)
        Buildings[cemetery].lifetime =
            sub(Buildings[cemetery].lifetime, sub(losses.mastersLost, mastersBeforeCemetery));
    return losses.lostYears;
}

// Hands a trade to the sixteen-year-olds, takes from every life the years of the doctors who died this year, and
// counts the trades, the workforce and the women who can give birth. Returns the women; `newlyIdle` are those who
// became idle adults by their new trade.
int32_t Game::newTradesAndCount(int32_t lostYears, Workforce& counted, int32_t& newlyIdle) {
    TColonist* const people = Colonists.data();
    const int32_t count = gs.population;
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
            win_.memoAdd(std::string("У нас новый: ") + std::string(ProfessionNames[c.profession]));
        }
        const auto code = static_cast<uint32_t>(c.profession);
        ++byCode[code < kProfessions ? code : kProfessions];
        counted.count(c);
        women += (c.male == 0) & (c.age > 18) & (c.working == 0);
    }
    gs.children = byCode[prRebenok];
    gs.homeless = byCode[prBomj];
    std::copy(byCode.begin() + prPahar, byCode.begin() + prRybak + 1, gs.nByProfession.begin());
    return women;
}

// Takes from the buildings what a dying colonist's work gave: one worker from every building of his kind that has
// any, the current cell moving to the last of them. True when the current cell moved.
bool Game::loseWork(const TColonist& c, const KindIndex& index, Losses& losses) {
    if (c.working <= 0) return false;
    int32_t last = -1;
    auto takeOneFromEvery = [&](int32_t kind) {
        index.forEach(kind, [&](int32_t b) {
            TBuilding& bd = Buildings[static_cast<size_t>(b)];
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
    const int32_t kind = workplaceKind(c.profession);
    if (kind < 0) return false;
    index.forEach(kind, [&](int32_t b) {
        if (Buildings[static_cast<size_t>(b)].workers > 0) losses.lostWorker.set(static_cast<size_t>(b));
    });
    takeOneFromEvery(kind);
    if (last < 0) return false;
    gs.curX = Buildings[static_cast<size_t>(last)].x;
    gs.curY = Buildings[static_cast<size_t>(last)].y;
    return true;
}

void Game::KillColonist(int32_t i) {
    const TColonist c = Colonists[static_cast<size_t>(i)];
    Losses losses;
    loseWork(c, KindIndex(Buildings, BuildingCount), losses);
    for (int32_t b = 0; b < BuildingCount; ++b)
        if (losses.lostWorker[static_cast<size_t>(b)]) recomputeIncomeOf(Buildings[b]);
    if (losses.lostYears != 0)
        for (int32_t j = 0; j < gs.population; ++j)
            Colonists[j].lifespan = add(Colonists[j].lifespan, losses.lostYears);
    for (int32_t b = 0; b < BuildingCount; ++b)
        Buildings[b].lifetime = sub(Buildings[b].lifetime, losses.mastersLost);
    std::copy(Colonists.begin() + i + 1, Colonists.begin() + gs.population, Colonists.begin() + i);
    --gs.population;
    CountWorkforce();
    CountProfessions();
    ShowBuildingDialog();
    ShowStatus();
}

void Game::AddNewborns(int32_t n) {
    int32_t places = 0;
    for (int32_t b = 0; b < BuildingCount; ++b) places = add(places, Buildings[b].places);
    int32_t housed = add(gs.workers, gs.idle);
    int32_t ground = n > 0 ? emptyGround() : 0;
    for (int32_t k = 0; k < n; ++k) {
        AddColonist();
        housed = add(housed, 1);
        if (housed > places) {
            Colonists[static_cast<size_t>(gs.population - 1)].profession = prBomj;
            if (placeOnRandomCell(turnTemplate(ckLachuga, gs.averageLife), ground > 0)) {
                gs.nLachuga = add(gs.nLachuga, 1);
                --ground;
            }
        }
    }
    gs.born = std::max(n, 0);
}

}  // namespace zarvel
