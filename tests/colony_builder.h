// SPDX-License-Identifier: GPL-3.0-or-later
// One way to build a test colony: buildings and colonists written straight into a game's tables.
#pragma once

#include <initializer_list>

#include "catalogue.h"
#include "game.h"

namespace zarvel {

// A new building as construction starts it: the catalogue's values, or a bare record for a cemetery or a hovel.
inline TBuilding startingBuilding(int32_t kind, int32_t workers = 0) {
    TBuilding t;
    t.kind = kind;
    t.lifetime = 100;
    if (const CatalogueRow* row = catalogueByKind(kind)) {
        t.places = row->places;
        t.lifetime = row->lifetime;
        t.maxWorkers = row->maxWorkers;
        t.income = row->income;
    }
    t.workers = workers;
    return t;
}

// Places a building on (x, y) as the rules place one: drawn, the current cell moved there, nothing counted.
// Returns its index.
inline int32_t place(Game& g, int x, int y, const TBuilding& b) {
    g.colony.gs.curX = x;
    g.colony.gs.curY = y;
    g.placeBuilding(b);
    return g.colony.buildingCount - 1;
}

// Writes a building record onto (x, y) as a file would hold it: not drawn, the current cell left alone.
inline int32_t putRecord(Colony& c, int x, int y, TBuilding b) {
    const int32_t i = c.buildingCount++;
    b.x = x;
    b.y = y;
    c.buildings[static_cast<size_t>(i)] = b;
    c.map[x][y] = TCell{b.kind, i};
    return i;
}

// A colonist; the defaults are an idle adult man in the prime of life.
inline TColonist person(int32_t profession, int32_t working = 0, int32_t age = 30, uint8_t male = 1, int32_t name = 0,
                        int32_t lifespan = 70) {
    TColonist c;
    c.name = name;
    c.male = male;
    c.lifespan = lifespan;
    c.age = age;
    c.profession = profession;
    c.working = working;
    return c;
}

// Replaces the colonists with these and recounts the workforce and the trades.
inline void settle(Game& g, std::initializer_list<TColonist> people) {
    g.colony.colonists.fill(TColonist{});
    g.colony.gs.population = 0;
    for (const TColonist& c : people) g.colony.colonists[static_cast<size_t>(g.colony.gs.population++)] = c;
    g.CountWorkforce();
    g.CountProfessions();
}

}  // namespace zarvel
