// SPDX-License-Identifier: GPL-3.0-or-later
// The year as the rules tell it, step by step, each removal and death recounting at once: the measure that the
// game's own year, which does the same work in fewer passes, is checked against.
#pragma once

#include <algorithm>
#include <string>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel::reference {

// Plays one year of the colony from start to end, as a yardstick for tests. It adds income, ages
// and clears buildings, shifts two lifespans, buries the dead, hands out trades, lets the homeless
// steal, and then reckons births, score and the next income. The helpers raise cemeteries and
// hovels on randomly drawn cells, moving the shared cursor curX and curY that removal also works
// from. The order of the Rnd calls matters, because an extra or missing draw would shift the later
// results.
inline TBuilding turnTemplate(TCellKind kind, int32_t lifetime) {
    TBuilding t;
    t.kind = kind;
    t.places = 0;
    t.lifetime = lifetime;
    return t;
}

// Gives up with false after 100 draws, x drawn before y. The cursor stays on the last cell drawn,
// even after a failure.
inline bool placeOnRandomCell(Game& g, const TBuilding& templ) {
    for (int draw = 0; draw < 100; ++draw) {
        g.colony.gs.curX = g.Rnd(15);
        g.colony.gs.curY = g.Rnd(15);
        if (g.curCell().kind == ckPusto) {
            g.placeBuilding(templ);
            return true;
        }
    }
    return false;
}

// A newborn beyond the places is homeless and tries to raise a hovel. With 20 places and 19
// housed, the first of three newborns fits and the other two do not. Hovels are built with no
// places, so the sum needs no recount. n may be -1, and then nobody is born.
inline void addNewborns(Game& g, int32_t n) {
    int32_t places = 0;
    for (int32_t b = 0; b < g.colony.buildingCount; ++b) places = add(places, g.colony.buildings[b].places);
    int32_t housed = add(g.colony.gs.workers, g.colony.gs.idle);
    for (int32_t k = 0; k < n; ++k) {
        g.AddColonist();
        housed = add(housed, 1);
        if (housed > places) {
            g.colony.colonists[static_cast<size_t>(g.colony.gs.population - 1)].profession = prBomj;
            if (placeOnRandomCell(g, turnTemplate(ckLachuga, g.colony.gs.averageLife)))
                g.colony.gs.nLachuga = add(g.colony.gs.nLachuga, 1);
        }
    }
    g.colony.gs.born = std::max(n, 0);
}

inline void year(Game& g, Window& win) {
    GameState& gs = g.colony.gs;
    win.memoClear();
    gs.born = 0;
    gs.died = 0;
    gs.year = add(gs.year, 1);
    for (int r = 0; r < kResources; ++r) gs.stock[r] = add(gs.stock[r], gs.income[r]);
    for (int32_t i = 0; i < g.colony.buildingCount; ++i)
        if (g.colony.buildings[i].kind != ckMogila) g.colony.buildings[i].age = add(g.colony.buildings[i].age, 1);
    // The scan restarts after a removal: the list closes up, and a lost workshop shortens other
    // lifetimes, so a building already passed may now be due.
    for (int32_t i = 0; i < g.colony.buildingCount;) {
        if (g.colony.buildings[i].age >= g.colony.buildings[i].lifetime) {
            gs.curX = g.colony.buildings[i].x;
            gs.curY = g.colony.buildings[i].y;
            g.removeCurrentBuilding();
            i = 0;
        } else {
            ++i;
        }
    }
    if (gs.population > 0) {
        TColonist& shorter = g.colony.colonists[static_cast<size_t>(g.Rnd(gs.population))];
        shorter.lifespan = sub(shorter.lifespan, 1);
        TColonist& longer = g.colony.colonists[static_cast<size_t>(g.Rnd(gs.population))];
        longer.lifespan = add(longer.lifespan, 1);
    }
    // The average is the midpoint of the two extremes, so lifespans of 60 and 75 give 67; an empty
    // colony gives 5000.
    int32_t largest = 0, smallest = 10000;
    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = g.colony.colonists[i];
        c.age = add(c.age, 1);
        largest = std::max(largest, c.lifespan);
        smallest = std::min(smallest, c.lifespan);
    }
    gs.averageLife = std::max(0, add(largest, smallest) / 2);
    for (int32_t p = 0; p < gs.population;) {
        if (g.colony.colonists[p].age >= g.colony.colonists[p].lifespan) {
            // p does not advance here, so whoever holds this index after the death is tested too.
            g.KillColonist(p);
            gs.died = add(gs.died, 1);
            if (!g.colony.cemeteryBuilt) {
                g.colony.cemeteryBuilt = true;
                if (!placeOnRandomCell(g, turnTemplate(ckMogila, 10000))) break;
            }
        } else {
            ++p;
        }
    }
    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = g.colony.colonists[i];
        if (c.age == 16 && c.profession != prBomj) {
            c.profession = g.Rnd(4) + prPahar;
            win.memoAdd("У нас новый: " + std::string(texts().professionNames[static_cast<size_t>(c.profession)]));
        }
    }
    g.CountProfessions();
    for (int32_t t = 0; t < gs.homeless; ++t) {
        if (g.Rnd(18) != 4) continue;
        const Resources theft = {300, 200, 100, 70, 20};
        for (int r = 0; r < kResources; ++r) gs.stock[r] = sub(gs.stock[r], mul(g.Rnd(theft[r]), gs.homeless));
    }
    // Clamping comes before the famine test, which looks for exactly zero.
    for (auto& s : gs.stock) s = std::max(s, 0);
    const bool famine = gs.stock[rsFood] == 0;
    int32_t women = 0;
    for (int32_t i = 0; i < gs.population; ++i) {
        TColonist& c = g.colony.colonists[i];
        if (c.male == 0 && c.age > 18 && c.working == 0) ++women;
        if (famine) c.lifespan = sub(c.lifespan, 4);
    }
    if (famine) win.memoAdd("В колонии ГОЛОД!");
    const int32_t n = g.Rnd(women) - 1;
    if (gs.population + n < kMaxColonists) addNewborns(g, n);
    const Resources& s = gs.stock;
    int32_t score = s[rsFood] / 100;
    score = add(score, mul(gs.population, 4));
    score = sub(score, mul(gs.homeless, 15));
    score = add(score, s[rsDerevo] / 50);
    score = add(score, s[rsKamen] / 50);
    score = add(score, s[rsSchkura] / 30);
    gs.score = add(score, s[rsJelezo] / 15);
    // The cap comes after the score, which therefore counts food the granaries cannot hold; two
    // granaries keep 40000.
    const int32_t granaries = mul(gs.nZakroma, 20000);
    if (granaries < gs.stock[rsFood]) gs.stock[rsFood] = granaries;
    g.CountWorkforce();
    g.ComputeIncome();
    g.ShowCensus();
    g.ShowBuildingDialog();
    g.ShowStatus();
    if (gs.population <= 0) {
        win.showMessage("Ваша колония ВЫМЕРЛА! :(");
        g.apply({Act::NewGame});
    }
}

}  // namespace zarvel::reference
