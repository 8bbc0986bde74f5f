// The saved game's byte layout: encoding a game, and decoding and checking a file before it may replace one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game.h"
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

struct SavedCell {
    int32_t kind = ckPusto;
    int32_t building = 0;

    bool operator==(const SavedCell&) const = default;
};

// What a file holds, decoded and checked; the used buildings and colonists only.
struct SavedGame {
    GameState gs;
    std::array<std::array<SavedCell, kMapSize>, kMapSize> map{};  // map[x][y]
    std::vector<TBuilding> buildings;
    std::vector<TColonist> colonists;  // gs.population of them
};

std::vector<uint8_t> encodeGame(const Game& game);
std::vector<uint8_t> encodeSaved(const SavedGame& saved);

// Nothing when the file is not one this game could have written: wrong length, counts or values out of their
// tables, or cells and buildings that do not point at each other.
std::optional<SavedGame> decodeGame(std::span<const uint8_t> bytes);

}  // namespace zarvel
