// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue rows and the trade of every workplace.
#include "catalogue.h"

namespace zarvel {

// The rows must stay in kind order without gaps, because catalogueByKind finds a row by position
// and not by its kind field. Each cost and income lists food, wood, stone, hides and iron. A near
// or orNear of -1 means no such neighbour, and the threshold counts only for the two population
// rules.
const std::array<CatalogueRow, 13> Catalogue = {{
    {.kind = ckHoom,
     .cost = {5000, 300, 80, 80, 3},
     .places = 20,
     .lifetime = 23,
     .maxWorkers = 0,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckPol,
     .orNear = ckGorcentr,
     .threshold = 0},
    {.kind = ckPol,
     .cost = {20000, 300, 80, 60, 0},
     .places = 0,
     .lifetime = 96,
     .maxWorkers = 80,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::None,
     .near = -1,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckZakroma,
     .cost = {200, 500, 500, 130, 0},
     .places = 0,
     .lifetime = 52,
     .maxWorkers = 0,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckHoom,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckLesopilka,
     .cost = {5000, 80, 0, 60, 0},
     .places = 0,
     .lifetime = 12,
     .maxWorkers = 12,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckLes,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckKamenolomny,
     .cost = {2000, 200, 20, 40, 1},
     .places = 0,
     .lifetime = 21,
     .maxWorkers = 12,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckGory,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckStorojka,
     .cost = {3000, 300, 100, 20, 1},
     .places = 0,
     .lifetime = 17,
     .maxWorkers = 12,
     .income = {1000, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckLes,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckMasterskay,
     .cost = {10000, 600, 600, 600, 400},
     .places = 0,
     .lifetime = 45,
     .maxWorkers = 15,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::PopulationOver,
     .near = -1,
     .orNear = -1,
     .threshold = 60},
    {.kind = ckSchkola,
     .cost = {6000, 400, 700, 150, 0},
     .places = 0,
     .lifetime = 86,
     .maxWorkers = 0,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::None,
     .near = -1,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckBolnica,
     .cost = {2000, 800, 1000, 500, 200},
     .places = 0,
     .lifetime = 72,
     .maxWorkers = 30,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckGorcentr,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckSchahta,
     .cost = {8000, 600, 300, 0, 50},
     .places = 0,
     .lifetime = 28,
     .maxWorkers = 12,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::LeftOrRight,
     .near = ckGory,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckRabpos,
     .cost = {10000, 1000, 800, 800, 160},
     .places = 15,
     .lifetime = 38,
     .maxWorkers = 17,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::Neighbour,
     .near = ckGory,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckRybackay,
     .cost = {0, 30, 5, 10, 0},
     .places = 5,
     .lifetime = 5,
     .maxWorkers = 10,
     .income = {100, 5, 5, 3, 1},
     .rule = PlaceRule::Neighbour,
     .near = ckOzero,
     .orNear = -1,
     .threshold = 0},
    {.kind = ckGorcentr,
     .cost = {50000, 1500, 3000, 1000, 1500},
     .places = 40,
     .lifetime = 150,
     .maxWorkers = 0,
     .income = {0, 0, 0, 0, 0},
     .rule = PlaceRule::TownCentre,
     .near = -1,
     .orNear = -1,
     .threshold = 200},
}};

const CatalogueRow* catalogueByKind(int32_t kind) {
    // Terrain, cemeteries and hovels end here with nullptr, so callers can pass any cell's kind
    // and test the result.
    if (kind < ckHoom || kind > ckGorcentr) return nullptr;
    // The first buildable kind maps to row 0, the one after it to row 1, and so on.
    return &Catalogue[static_cast<size_t>(kind - ckHoom)];
}

namespace {
struct Workplace {
    int32_t kind;
    int32_t profession;
};
// Holds the same nine kinds that have maxWorkers above 0 in the catalogue. A kind given workers
// there needs a row here too, or takeDown could not find the trade to release. A kind or a trade
// should appear once, since both searches stop at the first match.
constexpr std::array<Workplace, kTrades> kWorkplaces = {{
    {ckPol, prPahar},
    {ckLesopilka, prLesorub},
    {ckKamenolomny, prKamnetes},
    {ckStorojka, prOhotnik},
    {ckMasterskay, prMaster},
    {ckBolnica, prVrach},
    {ckSchahta, prSchahter},
    {ckRabpos, prRaboch},
    {ckRybackay, prRybak},
}};
}  // namespace

// The colonists' side of a building: takeDown uses it to know whose work ends when the building
// goes.
int32_t tradeOfWorkplace(int32_t kind) {
    for (const auto& w : kWorkplaces)
        if (w.kind == kind) return w.profession;
    // Houses, granaries, schools and the town centre come here, as nobody works in them.
    return -1;
}

// The reverse search over the same table, so the two directions cannot disagree.
int32_t workplaceOfTrade(int32_t profession) {
    for (const auto& w : kWorkplaces)
        if (w.profession == profession) return w.kind;
    return -1;
}

std::string_view removalName(int32_t kind) {
    // Hovels have no catalogue row, so their name must be handled before the lookup.
    if (kind == ckLachuga) return texts().hovelRemoved;
    const CatalogueRow* row = catalogueByKind(kind);
    // A cemetery gets an empty name, and takeDown then writes its removal line without one.
    return row ? kindTexts(*row).removalName : std::string_view{};
}

// There is no range check: the row must carry a kind from ckHoom to ckGorcentr, as every row of
// the catalogue does. The result refers to the texts and is not a copy.
const KindTexts& kindTexts(const CatalogueRow& row) { return texts().kinds[static_cast<size_t>(row.kind - ckHoom)]; }

}  // namespace zarvel
