// The year turn and the population rules it applies: deaths with their lost work, births and hovels.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {
constexpr int32_t kFamineLoss = 4;
constexpr int32_t kGranaryKeeps = 20000;
constexpr int kRandomCellDraws = 100;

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

// The turn's own placements use a template of their own, so a waiting selection and an armed price survive them.
bool Game::placeOnRandomCell(const TBuilding& templ) {
    for (int draw = 0; draw < kRandomCellDraws; ++draw) {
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

    int32_t largest = 0, smallest = 10000;
    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = Colonists[i];
        c.age = add(c.age, 1);
        largest = std::max(largest, c.lifespan);
        smallest = std::min(smallest, c.lifespan);
    }
    gs.averageLife = std::max(0, add(largest, smallest) / 2);

    if (referenceTurn)
        deathsOneByOne();
    else
        deaths();

    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = Colonists[i];
        if (c.age == 16 && c.profession != prBomj) {
            c.profession = Rnd(4) + prPahar;
            win_.memoAdd(std::string("У нас новый: ") + std::string(ProfessionNames[c.profession]));
        }
    }

    CountProfessions();

    for (int32_t t = 0; t < gs.homeless; ++t) {
        if (Rnd(18) != 4) continue;
        static constexpr Resources kTheft = {300, 200, 100, 70, 20};
        for (int r = 0; r < kResources; ++r) gs.stock[r] = sub(gs.stock[r], mul(Rnd(kTheft[r]), gs.homeless));
    }

    for (auto& s : gs.stock) s = std::max(s, 0);

    const bool famine = gs.stock[rsFood] == 0;
    int32_t women = 0;
    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = Colonists[i];
        if (c.male == 0 && c.age > 18 && c.working == 0) ++women;
        if (famine) c.lifespan = sub(c.lifespan, kFamineLoss);
    }
    if (famine) win_.memoAdd("В колонии ГОЛОД!");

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

    CountWorkforce();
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
            if (referenceTurn)
                RemoveBuilding();
            else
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

// Takes from the buildings what a dying colonist's work gave; a doctor's lost year is added to lostYears.
void Game::loseWork(const TColonist& c, const KindIndex& index, int32_t& lostYears, int32_t& mastersLost) {
    if (c.working <= 0) return;
    auto takeOneFromEvery = [&](int32_t kind, bool recompute) {
        index.forEach(kind, [&](int32_t b) {
            TBuilding& bd = Buildings[static_cast<size_t>(b)];
            if (bd.workers <= 0) return;
            --bd.workers;
            if (!recompute) return;
            gs.curX = bd.x;
            gs.curY = bd.y;
            recomputeBuildingOnCurrentCell();
        });
    };
    if (c.profession == prVrach) {
        lostYears = sub(lostYears, 1);
        takeOneFromEvery(ckBolnica, false);
    } else if (c.profession == prMaster) {
        mastersLost = add(mastersLost, 1);
        takeOneFromEvery(ckMasterskay, false);
    } else if (const int32_t kind = workplaceKind(c.profession); kind >= 0) {
        takeOneFromEvery(kind, true);
    }
}

void Game::KillColonist(int32_t i) {
    const TColonist c = Colonists[static_cast<size_t>(i)];
    int32_t lostYears = 0, mastersLost = 0;
    loseWork(c, KindIndex(Buildings, BuildingCount), lostYears, mastersLost);
    if (lostYears != 0)
        for (int32_t j = 0; j < gs.population; ++j) Colonists[j].lifespan = add(Colonists[j].lifespan, lostYears);
    for (int32_t b = 0; b < BuildingCount; ++b) Buildings[b].lifetime = sub(Buildings[b].lifetime, mastersLost);
    std::copy(Colonists.begin() + i + 1, Colonists.begin() + gs.population, Colonists.begin() + i);
    --gs.population;
    CountWorkforce();
    CountProfessions();
    ShowBuildingDialog();
    ShowStatus();
}

// The deaths of the year as the rules tell them: each one runs KillColonist, which compacts and recounts at once.
void Game::deathsOneByOne() {
    for (int32_t p = 0; p < gs.population;) {
        if (Colonists[p].age >= Colonists[p].lifespan) {
            KillColonist(p);
            gs.died = add(gs.died, 1);
            if (!cemeteryBuilt) {
                cemeteryBuilt = true;
                if (!placeOnRandomCell(turnTemplate(ckMogila, 10000))) break;
            }
        } else {
            ++p;
        }
    }
}

// The same deaths in one pass. Survivors move down as the pass goes; the years lost with dead doctors and masters
// are carried as sums and applied once; the recounts and refreshes that nothing reads before the year's end run once.
// Only the income of the building on the current cell, which each death's refresh would rewrite, is kept up at once.
void Game::deaths() {
    const KindIndex index(Buildings, BuildingCount);
    const int32_t count = gs.population;
    int32_t lostYears = 0, mastersLost = 0, mastersBeforeCemetery = 0, cemetery = -1;
    int32_t kept = 0, p = 0;
    for (; p < count; ++p) {
        const TColonist c = Colonists[static_cast<size_t>(p)];
        if (c.age < add(c.lifespan, lostYears)) {
            Colonists[static_cast<size_t>(kept++)] = c;
            continue;
        }
        loseWork(c, index, lostYears, mastersLost);
        recomputeBuildingOnCurrentCell();
        gs.died = add(gs.died, 1);
        if (!cemeteryBuilt) {
            cemeteryBuilt = true;
            mastersBeforeCemetery = mastersLost;
            if (!placeOnRandomCell(turnTemplate(ckMogila, 10000))) {
                ++p;
                break;
            }
            cemetery = BuildingCount - 1;
        }
    }
    for (; p < count; ++p) Colonists[static_cast<size_t>(kept++)] = Colonists[static_cast<size_t>(p)];
    if (lostYears != 0)
        for (int32_t j = 0; j < kept; ++j) Colonists[j].lifespan = add(Colonists[j].lifespan, lostYears);
    // the cemetery, put up during the pass, loses only the masters who died after it
    const int32_t standing = cemetery >= 0 ? cemetery : BuildingCount;
    for (int32_t b = 0; b < standing; ++b) Buildings[b].lifetime = sub(Buildings[b].lifetime, mastersLost);
    if (cemetery >= 0)
        Buildings[cemetery].lifetime = sub(Buildings[cemetery].lifetime, sub(mastersLost, mastersBeforeCemetery));
    gs.population = kept;
    if (gs.died > 0) CountWorkforce();
}

void Game::AddNewborns(int32_t n) {
    int32_t places = 0;
    for (int32_t b = 0; b < BuildingCount; ++b) places = add(places, Buildings[b].places);
    int32_t housed = add(gs.workers, gs.idle);
    for (int32_t k = 0; k < n; ++k) {
        AddColonist();
        housed = add(housed, 1);
        if (housed > places) {
            Colonists[static_cast<size_t>(gs.population - 1)].profession = prBomj;
            if (placeOnRandomCell(turnTemplate(ckLachuga, gs.averageLife))) gs.nLachuga = add(gs.nLachuga, 1);
        }
    }
    gs.born = std::max(n, 0);
}

}  // namespace zarvel
