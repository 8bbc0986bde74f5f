// SPDX-License-Identifier: GPL-3.0-or-later
// A colony played through the form's moves: buildings put up where they may stand, staffed, and years taken.
#pragma once

#include <QPoint>

#include "catalogue.h"
#include "controls.h"
#include "crafted_colony.h"
#include "ui_soak.h"

namespace zarvel::ui {

// Tries every empty cell until the rules accept the building there; false when none does.
inline bool putUp(TFZarvel& form, const char* button) {
    Game& g = form.game();
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            if (g.colony.map[x][y].kind != ckPusto) continue;
            const int32_t before = g.colony.buildingCount;
            form.play(*controlRow(*widgetNamed(button))->click);
            if (g.session.armed != Armed::Build) return false;  // not affordable
            form.clickMap(mapPoint({x, y}));
            if (g.colony.buildingCount > before) return true;
            form.play({Act::Cancel});
        }
    return false;
}

// Sends every idle colonist who has a trade to the buildings of that trade.
inline void staffAll(TFZarvel& form) {
    Game& g = form.game();
    for (int32_t b = 0; b < g.colony.buildingCount; ++b) {
        const TBuilding& building = g.colony.buildings[static_cast<size_t>(b)];
        if (tradeOfWorkplace(building.kind) < 0) continue;
        form.clickMap(mapPoint({building.x, building.y}));
        if (g.session.panel != Panel::BuildingDialog) continue;
        for (int k = 0; k < 30; ++k) form.play({Act::Hire});
        form.play({Act::CloseDialog});
    }
}

// A new colony with what its first stock pays for, played for `years` years, building and hiring every five.
inline void playColony(TFZarvel& form, int years, uint32_t seed = 7) {
    ModalAnswerer answers;  // the colony's end, should it come
    form.game().seed(seed);
    form.play({Act::NewGame});
    for (const char* b : {"imPol", "imHoom", "imHoom", "imZakroma", "imRybackay", "imRybackay"}) putUp(form, b);
    staffAll(form);
    for (int y = 0; y < years; ++y) {
        form.play({Act::EndYear});
        if (y % 5 != 4) continue;
        for (const char* b : {"imHoom", "imZakroma", "imLesopilka", "imKamenolomny", "imPol"}) putUp(form, b);
        staffAll(form);
    }
}

}  // namespace zarvel::ui
