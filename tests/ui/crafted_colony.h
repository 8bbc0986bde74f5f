// SPDX-License-Identifier: GPL-3.0-or-later
// A colony written straight into the tables: every kind of cell on the two bottom rows of the map, drawn.
#pragma once

#include <QPoint>

#include "catalogue.h"
#include "colony_builder.h"
#include "game.h"

namespace zarvel::ui {

// Kinds 0..14 along row 13, kinds 15..18 at the start of row 14: clear of the panels that open over the map.
inline QPoint cellOfKind(int32_t kind) { return kind < kMapSize ? QPoint(kind, 13) : QPoint(kind - kMapSize, 14); }

// The game must be running (a new game); its map and buildings are replaced, its colonists kept.
inline void craftEveryKind(Game& g) {
    for (auto& column : g.colony.map)
        for (TCell& cell : column) cell.kind = ckPusto, cell.building = 0;
    g.colony.buildingCount = 0;
    for (int32_t kind = 0; kind < kCellKinds; ++kind) {
        const QPoint at = cellOfKind(kind);
        if (kind < ckMogila) {
            g.colony.map[at.x()][at.y()].kind = kind;
            continue;
        }
        TBuilding b{};
        b.kind = kind;
        if (const CatalogueRow* row = catalogueByKind(kind)) {
            b.places = row->places;
            b.lifetime = row->lifetime;
            b.maxWorkers = row->maxWorkers;
            b.income = row->income;
        }
        putRecord(g.colony, at.x(), at.y(), b);
    }
    g.CountBuildings();
    g.ShowStatus();
    g.RedrawMap();
}

// Where a click or a move lands on the map to reach a cell: its middle.
inline QPoint mapPoint(QPoint cell) { return {kCellPitch * cell.x() + 16, kCellPitch * cell.y() + 16}; }

}  // namespace zarvel::ui
