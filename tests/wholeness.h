// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of a game after any move, for the soaks and the fuzzer.
#pragma once

#include <sstream>
#include <string>

#include "game.h"

namespace zarvel {

// What must hold after any action; the empty string when it does.
inline std::string wholeness(const Game& g) {
    std::ostringstream out;
    if (g.colony.buildingCount < 0 || g.colony.buildingCount > kMaxBuildings)
        out << "BuildingCount " << g.colony.buildingCount << "; ";
    if (g.colony.gs.population < 0 || g.colony.gs.population > kMaxColonists)
        out << "population " << g.colony.gs.population << "; ";
    // The counts bound every loop and index below, so a bad one ends the check here, before
    // anything is read past the arrays.
    if (!out.str().empty()) return out.str();
    for (int32_t i = 0; i < g.colony.buildingCount; ++i) {
        const TBuilding& b = g.colony.buildings[i];
        // onMap goes first so that the map is never indexed with a bad position. Two buildings on
        // one cell are caught too, since the cell can name only one index.
        if (!onMap(b.x, b.y) || g.colony.map[b.x][b.y].kind != b.kind || g.colony.map[b.x][b.y].building != i)
            out << "building " << i << " not on its cell; ";
    }
    // The same link from the other side: a cell still naming a building that now stands elsewhere
    // passes the loop above and shows up only here.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const TCell& c = g.colony.map[x][y];
            // Kinds below ckMogila are skipped, whatever their building field holds.
            if (c.kind < ckMogila) continue;
            if (c.building < 0 || c.building >= g.colony.buildingCount) {
                out << "cell " << x << ":" << y << " points at no building; ";
                continue;
            }
            const TBuilding& b = g.colony.buildings[c.building];
            if (b.x != x || b.y != y || b.kind != c.kind)
                out << "cell " << x << ":" << y << " holds another building; ";
        }
    for (int32_t i = 0; i < g.colony.gs.population; ++i)
        if (g.colony.colonists[i].working != 0 && g.colony.colonists[i].working != 1)
            out << "colonist " << i << " working; ";
    // Exactly one filter must be on; none and two are both reported.
    int filters = 0;
    for (bool f : g.session.censusFilter) filters += f;
    if (filters != 1) out << filters << " census filters; ";
    // With 3 colonists the index must be 0 to 2; with none, or another panel open, it may be
    // stale.
    if (g.session.panel == Panel::Census && g.colony.gs.population > 0 &&
        (g.colony.gs.censusIndex < 0 || g.colony.gs.censusIndex >= g.colony.gs.population))
        out << "census shows " << g.colony.gs.censusIndex << " of " << g.colony.gs.population << "; ";
    return out.str();
}

}  // namespace zarvel
