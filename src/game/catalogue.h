// SPDX-License-Identifier: GPL-3.0-or-later
// The building catalogue: every buildable kind's price, starting values and placing rule, and who works where.
#pragma once

#include <array>
#include <string_view>

#include "state.h"
#include "texts.h"

namespace zarvel {

enum class PlaceRule {
    None,            // any empty cell
    Neighbour,       // one of the four side neighbours is of kind near or orNear
    LeftOrRight,     // the left or right neighbour is of kind near
    PopulationOver,  // population above threshold
    TownCentre,      // population above threshold, and no town centre yet
};

struct CatalogueRow {
    TCellKind kind;
    Resources cost;
    int32_t places;
    int32_t lifetime;
    int32_t maxWorkers;
    Resources income;
    PlaceRule rule;
    int32_t near, orNear;  // the neighbour kinds for Neighbour and LeftOrRight, -1 for none
    int32_t threshold;     // population for PopulationOver / TownCentre
};

// Kinds ckHoom..ckGorcentr in kind order.
extern const std::array<CatalogueRow, 13> Catalogue;

// nullptr for a kind outside ckHoom..ckGorcentr.
const CatalogueRow* catalogueByKind(int32_t kind);

// The one mapping between a building kind and the trade that works in it; -1 where none does.
int32_t tradeOfWorkplace(int32_t kind);
int32_t workplaceOfTrade(int32_t profession);

// What the memo names a removed building or hovel; empty for anything else.
std::string_view removalName(int32_t kind);

// The texts of a buildable kind.
const KindTexts& kindTexts(const CatalogueRow& row);

}  // namespace zarvel
