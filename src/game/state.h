// SPDX-License-Identifier: GPL-3.0-or-later
// The records and enumerations of one colony, and the colony itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace zarvel {

// The kinds of map cell, named as the saved file and the form name them.
enum TCellKind : int32_t {
    ckPusto = 0,    // empty ground
    ckGory,         // mountains
    ckLes,          // forest
    ckOzero,        // lake
    ckMogila,       // cemetery
    ckLachuga,      // hovel
    ckHoom,         // house
    ckPol,          // field
    ckZakroma,      // granary
    ckLesopilka,    // sawmill
    ckKamenolomny,  // quarry
    ckStorojka,     // hunter's lodge
    ckMasterskay,   // workshop
    ckSchkola,      // school
    ckBolnica,      // hospital
    ckSchahta,      // mine
    ckRabpos,       // workers' settlement
    ckRybackay,     // fishery
    ckGorcentr,     // town centre
};
constexpr int32_t kCellKinds = 19;

// A colonist's trade or state.
enum TProfession : int32_t {
    prRebenok = 0,  // child
    prNahlebnik,    // idle adult
    prBomj,         // homeless
    prPahar,        // ploughman
    prLesorub,      // woodcutter
    prKamnetes,     // stonemason
    prOhotnik,      // hunter
    prMaster,       // craftsman
    prVrach,        // doctor
    prSchahter,     // miner
    prRaboch,       // labourer
    prRybak,        // fisherman
};
constexpr int32_t kProfessions = 12;
constexpr int32_t kTrades = 9;  // prPahar .. prRybak

enum TResource : int32_t { rsFood = 0, rsDerevo, rsKamen, rsSchkura, rsJelezo };  // food, wood, stone, hides, iron
constexpr int kResources = 5;

using Resources = std::array<int32_t, kResources>;

constexpr int kMapSize = 15;
constexpr int kCellPitch = 31;  // a map cell's side in pixels, with its grid line

// The pixel corner of a map cell's picture, along either axis.
constexpr int32_t cellPixel(int32_t cell) { return kCellPitch * cell + 1; }
constexpr int32_t kMaxBuildings = 225;
constexpr int32_t kMaxColonists = 10000;
constexpr int32_t kGranaryKeeps = 20000;  // food each granary keeps over a year's end
constexpr int32_t kFamineLoss = 4;        // years of life a famine takes from everyone

// 49 integers; their order is the order of the saved file.
struct GameState {
    int32_t year = 0;
    int32_t score = 0;
    Resources stock{};
    Resources income{};
    int32_t hoverX = 0;
    int32_t hoverY = 0;
    int32_t curX = 0;
    int32_t curY = 0;
    int32_t censusIndex = 0;
    int32_t population = 0;
    int32_t workers = 0;
    int32_t idle = 0;
    int32_t children = 0;
    int32_t homeless = 0;
    int32_t born = 0;
    int32_t died = 0;
    int32_t averageLife = 0;
    int32_t nHoom = 0;
    int32_t nPol = 0;
    int32_t nZakroma = 0;
    int32_t nLesopilka = 0;
    int32_t nKamenolomny = 0;
    int32_t nStorojka = 0;
    int32_t nMasterskay = 0;
    int32_t nSchkola = 0;
    int32_t nBolnica = 0;
    int32_t nSchahta = 0;
    int32_t nRabpos = 0;
    int32_t nGorcentr = 0;
    int32_t nLachuga = 0;
    int32_t nReserved = 0;
    int32_t nRybackay = 0;
    std::array<int32_t, kTrades> nByProfession{};

    bool operator==(const GameState&) const = default;
};
constexpr int kGameStateFields = 49;

// Visits the 49 fields in file order; the one list that saving, opening and resetting share.
template <class State, class F>
void forEachField(State& s, F&& f) {
    f(s.year);
    f(s.score);
    for (auto& v : s.stock) f(v);
    for (auto& v : s.income) f(v);
    f(s.hoverX);
    f(s.hoverY);
    f(s.curX);
    f(s.curY);
    f(s.censusIndex);
    f(s.population);
    f(s.workers);
    f(s.idle);
    f(s.children);
    f(s.homeless);
    f(s.born);
    f(s.died);
    f(s.averageLife);
    f(s.nHoom);
    f(s.nPol);
    f(s.nZakroma);
    f(s.nLesopilka);
    f(s.nKamenolomny);
    f(s.nStorojka);
    f(s.nMasterskay);
    f(s.nSchkola);
    f(s.nBolnica);
    f(s.nSchahta);
    f(s.nRabpos);
    f(s.nGorcentr);
    f(s.nLachuga);
    f(s.nReserved);
    f(s.nRybackay);
    for (auto& v : s.nByProfession) f(v);
}

struct TCell {
    int32_t kind = ckPusto;
    int32_t building = 0;  // index into the buildings, for kinds from ckMogila on

    bool operator==(const TCell&) const = default;
};

struct TBuilding {
    int32_t kind = 0;
    int32_t places = 0;
    int32_t lifetime = -1;
    int32_t age = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t maxWorkers = 0;
    int32_t workers = 0;
    Resources income{};

    bool operator==(const TBuilding&) const = default;
};

struct TColonist {
    int32_t name = 0;
    uint8_t male = 1;
    int32_t lifespan = 0;
    int32_t age = 0;
    int32_t profession = 0;
    int32_t working = 0;

    bool operator==(const TColonist&) const = default;
};

using MapTable = std::array<std::array<TCell, kMapSize>, kMapSize>;  // map[x][y]
using BuildingTable = std::array<TBuilding, kMaxBuildings>;
using ColonistTable = std::array<TColonist, kMaxColonists>;

// Everything a saved game holds, and whether the colony has had its first death.
struct Colony {
    GameState gs;
    MapTable map{};
    BuildingTable buildings{};
    int32_t buildingCount = 0;
    ColonistTable colonists{};
    bool cemeteryBuilt = false;  // not in the file: an opened colony has one when its map shows one

    // The used rows only: the year leaves its dead past the population rather than pay to clear them.
    bool operator==(const Colony& o) const {
        const auto used = [](int32_t n, int32_t max) { return std::clamp(n, 0, max); };
        return gs == o.gs && map == o.map && buildingCount == o.buildingCount && cemeteryBuilt == o.cemeteryBuilt &&
               std::equal(buildings.begin(), buildings.begin() + used(buildingCount, kMaxBuildings),
                          o.buildings.begin()) &&
               std::equal(colonists.begin(), colonists.begin() + used(gs.population, kMaxColonists),
                          o.colonists.begin());
    }
};

// Census filter: flags 0..8 are the trades prPahar..prRybak, flag 9 is everybody.
constexpr int kFilterAll = 9;
using CensusFilter = std::array<bool, 10>;

constexpr bool onMap(int32_t x, int32_t y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

}  // namespace zarvel
