// The building catalogue: every buildable kind's price, starting values, rule and texts, and who works where.
#pragma once

#include <array>
#include <string_view>

#include "state.h"

namespace zarvel {

enum class PlaceRule {
    None,            // any empty cell
    Neighbour,       // one of the four side neighbours is of kind a or b
    LeftOrRight,     // the left or right neighbour is of kind a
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
    std::string_view prompt;
    PlaceRule rule;
    int32_t near, orNear;    // the neighbour kinds for Neighbour and LeftOrRight, -1 for none
    int32_t threshold;       // population for PopulationOver / TownCentre
    std::string_view refusal;
    std::string_view success;
    std::string_view header;       // cell report and dialog caption, before the coordinates
    std::string_view removalName;  // after "Разрушена постройка: "
    std::string_view hintPrefix;   // before the kind's name in the button's hover hint
};

// Kinds ckHoom..ckGorcentr in kind order.
extern const std::array<CatalogueRow, 13> Catalogue;

// nullptr for a kind outside ckHoom..ckGorcentr.
const CatalogueRow* catalogueByKind(int32_t kind);

// The one mapping between a building kind and the trade that works in it; -1 where none does.
int32_t tradeOfWorkplace(int32_t kind);
int32_t workplaceOfTrade(int32_t profession);

// "ЛАЧУГА. Это хорошо! :)" for a hovel, the catalogue's name for a building, empty otherwise.
std::string_view removalName(int32_t kind);

// The message of the building dialog when no idle colonist of the trade is left; empty for no trade.
std::string_view noIdleMessage(int32_t profession);

}  // namespace zarvel
