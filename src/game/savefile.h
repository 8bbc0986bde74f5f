// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's byte layout: encoding a colony, and decoding and checking a file before it may replace one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "state.h"

namespace zarvel {

constexpr size_t kSaveHeaderBytes = 2000;  // GameState, the map and BuildingCount
constexpr size_t kSavedBuildingBytes = 52;
constexpr size_t kSavedColonistBytes = 21;
constexpr size_t kPopulationOffset = 68;
constexpr size_t kMapOffset = 196;
constexpr size_t kBuildingCountOffset = 1996;

constexpr size_t saveSize(int32_t buildings, int32_t population) {
    return kSaveHeaderBytes + kSavedBuildingBytes * static_cast<size_t>(buildings) +
           kSavedColonistBytes * static_cast<size_t>(population);
}
constexpr size_t kMaxSaveBytes = saveSize(kMaxBuildings, kMaxColonists);  // 223700

std::vector<uint8_t> encodeColony(const Colony& colony);

// Null when the file is not one this game could have written: shorter than its counts, counts or values out of
// their tables, or cells and buildings that do not point at each other. Bytes after the last colonist are ignored.
std::unique_ptr<Colony> decodeColony(std::span<const uint8_t> bytes);

// Reads back over a colony of this sitting what encodeColony wrote from another, without the checks a file must
// pass; what the file's bytes leave out (cemeteryBuilt) is cleared.
void readBackColony(std::span<const uint8_t> bytes, Colony& colony);

// The bytes of the pointer's and the current cell (hoverX, hoverY, curX, curY), which a mere click changes.
constexpr size_t kPointerOffset = 48;
constexpr size_t kPointerBytes = 16;

}  // namespace zarvel
