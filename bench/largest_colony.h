// SPDX-License-Identifier: GPL-3.0-or-later
// The largest colony the game can hold: a map full of buildings of every kind with workers, 10000 colonists.
#pragma once

#include <random>

#include "catalogue.h"
#include "colony_builder.h"
#include "game.h"

namespace zarvel {

// Every cell a building, kinds in turn, each with some workers; colonists of every age and trade. Lives and service
// lives carry the years the working doctors and masters gave when they were hired, as in a played game.
inline void buildLargestColony(Game& g, uint32_t seed = 42) {
    std::mt19937 rnd(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    g.apply({Act::NewGame});
    g.ResetGame();
    g.colony.gs.stock = {9000000, 90000, 90000, 90000, 90000};  // enough food that the year is no famine
    g.colony.gs.averageLife = 80;
    std::array<int32_t, kTrades> jobs{};  // workers placed in buildings, by trade
    int32_t kind = ckMogila;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            TBuilding t;
            t.kind = kind;
            t.lifetime = 200;
            t.age = pick(0, 150);
            if (const CatalogueRow* row = catalogueByKind(kind)) {
                t.places = row->places;
                t.maxWorkers = row->maxWorkers;
                t.income = row->income;
                t.lifetime = row->lifetime + 150;
            }
            if (const int32_t p = tradeOfWorkplace(kind); p >= 0) {
                t.workers = pick(1, t.maxWorkers);
                jobs[static_cast<size_t>(p - prPahar)] += t.workers;
            }
            place(g, x, y, t);
            g.ComputeIncome();
            kind = kind == ckGorcentr ? ckMogila : kind + 1;
        }
    const int32_t doctors = jobs[prVrach - prPahar], masters = jobs[prMaster - prPahar];
    for (int32_t b = 0; b < g.colony.buildingCount; ++b) g.colony.buildings[b].lifetime += masters;
    for (int32_t i = 0; i < kMaxColonists; ++i) {
        TColonist& c = g.colony.colonists[i];
        c.male = static_cast<uint8_t>(pick(0, 1));
        c.name = c.male ? pick(0, 35) : pick(0, 16);
        c.lifespan = pick(60, 109) + doctors;
        c.age = pick(0, c.lifespan - 1);
        c.profession = c.age < 16 ? prRebenok : pick(0, 9) == 0 ? prBomj : pick(prPahar, prRybak);
        int32_t& open = jobs[static_cast<size_t>(std::max(0, c.profession - prPahar))];
        if (c.profession >= prPahar && open > 0) {
            c.working = 1;
            --open;
        }
    }
    g.colony.gs.population = kMaxColonists;
    g.colony.cemeteryBuilt = true;
    g.colony.gs.curX = 7;
    g.colony.gs.curY = 7;
    g.CountBuildings();
    g.CountWorkforce();
    g.CountProfessions();
    g.ShowStatus();
}

}  // namespace zarvel
