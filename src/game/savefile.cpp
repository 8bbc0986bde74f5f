// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: its byte layout, the checks an opened file must pass, and the save and open commands.
#include "savefile.h"

#include "game.h"
#include "texts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace zarvel {

namespace {

// The 13 integers of a building in file order.
template <class B, class F>
void forEachBuildingField(B& b, F&& f) {
    f(b.kind);
    f(b.places);
    f(b.lifetime);
    f(b.age);
    f(b.x);
    f(b.y);
    f(b.maxWorkers);
    f(b.workers);
    for (auto& v : b.income) f(v);
}

// A colonist's fields in file order; `male` is the one single byte.
template <class C, class F>
void forEachColonistField(C& c, F&& f) {
    f(c.name);
    f(c.male);
    f(c.lifespan);
    f(c.age);
    f(c.profession);
    f(c.working);
}

int32_t int32At(std::span<const uint8_t> bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | bytes[offset + static_cast<size_t>(i)];
    return static_cast<int32_t>(u);
}

// Reads field after field; the caller has already checked that the file holds as many bytes as its counts say.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    void operator()(int32_t& v) {
        v = int32At(bytes_, pos_);
        pos_ += 4;
    }
    void operator()(uint8_t& v) { v = bytes_[pos_++]; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

constexpr bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool validState(const GameState& gs) {
    // The rules index the map with these, so a file may not move them off it.
    return onMap(gs.hoverX, gs.hoverY) && onMap(gs.curX, gs.curY) && inRange(gs.population, 0, kMaxColonists);
}

bool validColonist(const TColonist& c) {
    if (c.male > 1 || !inRange(c.working, 0, 1) || !inRange(c.profession, 0, kProfessions - 1)) return false;
    const size_t names = c.male == 1 ? texts().maleNames.size() : texts().femaleNames.size();
    return inRange(c.name, 0, static_cast<int32_t>(names) - 1);
}

}  // namespace

// Written through a pointer held in a local, so that the compiler keeps it in a register: the undo history
// encodes the colony at every move.
std::vector<uint8_t> encodeColony(const Colony& colony) {
    const auto buildings = std::span(colony.buildings).first(static_cast<size_t>(colony.buildingCount));
    const auto colonists = std::span(colony.colonists).first(static_cast<size_t>(colony.gs.population));
    std::vector<uint8_t> bytes(saveSize(colony.buildingCount, colony.gs.population));
    uint8_t* out = bytes.data();
    const auto w = [&out](auto v) {
        if constexpr (sizeof(v) == 1) {
            *out++ = v;
        } else if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &v, 4);
            out += 4;
        } else {
            const auto u = static_cast<uint32_t>(v);
            out[0] = static_cast<uint8_t>(u);
            out[1] = static_cast<uint8_t>(u >> 8);
            out[2] = static_cast<uint8_t>(u >> 16);
            out[3] = static_cast<uint8_t>(u >> 24);
            out += 4;
        }
    };
    forEachField(colony.gs, w);
    for (const auto& column : colony.map)
        for (const TCell& cell : column) {
            w(cell.kind);
            w(cell.building);
        }
    w(colony.buildingCount);
    for (const TBuilding& b : buildings) forEachBuildingField(b, w);
    for (const TColonist& c : colonists) forEachColonistField(c, w);
    return bytes;
}

namespace {

// Reads a whole file into a fresh colony; false as soon as it cannot be one this game wrote.
bool readColony(std::span<const uint8_t> bytes, Colony& s) {
    if (bytes.size() < kSaveHeaderBytes) return false;
    const int32_t population = int32At(bytes, kPopulationOffset);
    const int32_t count = int32At(bytes, kBuildingCountOffset);
    if (!inRange(population, 0, kMaxColonists) || !inRange(count, 0, kMaxBuildings)) return false;
    // Whatever follows the last colonist is not part of the game.
    if (bytes.size() < saveSize(count, population)) return false;

    Reader r(bytes);
    forEachField(s.gs, r);
    if (!validState(s.gs)) return false;

    for (auto& column : s.map)
        for (TCell& cell : column) {
            r(cell.kind);
            r(cell.building);
            if (!inRange(cell.kind, ckPusto, kCellKinds - 1)) return false;
            const int32_t last = cell.kind >= ckMogila ? count - 1 : kMaxBuildings - 1;
            if (!inRange(cell.building, 0, last)) return false;
        }

    r(s.buildingCount);
    for (int32_t k = 0; k < count; ++k) {
        TBuilding& b = s.buildings[static_cast<size_t>(k)];
        forEachBuildingField(b, r);
        if (!inRange(b.kind, ckMogila, ckGorcentr) || !onMap(b.x, b.y)) return false;
        const TCell& cell = s.map[b.x][b.y];
        if (cell.kind != b.kind || cell.building != k) return false;
    }
    // Every building's cell points back at it; now every building cell must be one of those.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const TCell& cell = s.map[x][y];
            if (cell.kind < ckMogila) continue;
            const TBuilding& b = s.buildings[static_cast<size_t>(cell.building)];
            if (b.x != x || b.y != y) return false;
        }

    for (TColonist& c : std::span(s.colonists).first(static_cast<size_t>(population))) {
        forEachColonistField(c, r);
        if (!validColonist(c)) return false;
    }
    s.cemeteryBuilt = std::any_of(s.buildings.begin(), s.buildings.begin() + count,
                                  [](const TBuilding& b) { return b.kind == ckMogila; });
    return true;
}

}  // namespace

void readBackColony(std::span<const uint8_t> bytes, Colony& colony) {
    const int32_t oldBuildings = std::clamp(colony.buildingCount, 0, kMaxBuildings);
    const int32_t oldPopulation = std::clamp(colony.gs.population, 0, kMaxColonists);
    const uint8_t* in = bytes.data();
    const auto r = [&in](auto& v) {
        if constexpr (sizeof(v) == 1) {
            v = *in++;
        } else if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, in, 4);
            in += 4;
        } else {
            v = static_cast<int32_t>(uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 |
                                     uint32_t{in[3]} << 24);
            in += 4;
        }
    };
    forEachField(colony.gs, r);
    for (auto& column : colony.map)
        for (TCell& cell : column) {
            r(cell.kind);
            r(cell.building);
        }
    r(colony.buildingCount);
    for (TBuilding& b : std::span(colony.buildings).first(static_cast<size_t>(colony.buildingCount)))
        forEachBuildingField(b, r);
    for (TColonist& c : std::span(colony.colonists).first(static_cast<size_t>(colony.gs.population)))
        forEachColonistField(c, r);
    // The slots the colony no longer uses are emptied, as the rules leave them.
    for (int32_t i = colony.buildingCount; i < oldBuildings; ++i)
        colony.buildings[static_cast<size_t>(i)] = TBuilding{};
    for (int32_t i = colony.gs.population; i < oldPopulation; ++i)
        colony.colonists[static_cast<size_t>(i)] = TColonist{};
    colony.cemeteryBuilt = false;
}

// On the heap: a colony is a quarter of a megabyte, which the stack would keep for the rest of the game.
std::unique_ptr<Colony> decodeColony(std::span<const uint8_t> bytes) {
    auto colony = std::make_unique<Colony>();
    if (!readColony(bytes, *colony)) colony.reset();
    return colony;
}

void Game::save() {
    const auto path = win_.runFileDialog(FileDialog::SD1);
    if (!path) return;
    if (!win_.writeFile(*path, encodeColony(colony))) {
        win_.showMessage(texts().cannotCreate);
        return;
    }
    outcome_.saved = *path;
    win_.showMessage(texts().saved);
}

void Game::open() {
    if (session.busy()) {
        win_.showMessage(texts().cannotOpenNow);
        return;
    }
    const auto path = win_.runFileDialog(FileDialog::OD1);
    if (!path) return;
    const auto bytes = win_.readFile(*path, kMaxSaveBytes);
    const auto saved = bytes ? decodeColony(*bytes) : nullptr;
    if (!saved) {
        win_.showMessage(texts().cannotOpen);
        return;
    }

    enablePlay();
    ResetGame();
    colony = *saved;
    CountProfessions();
    ShowStatus();
    RedrawMap();
    outcome_.opened = *path;
}

}  // namespace zarvel
