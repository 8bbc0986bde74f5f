// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's input: a saved file as long as its header says, then the moves to play on it, four bytes each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game.h"
#include "savefile.h"

namespace zarvel::fuzzing {

// A move's bytes: which move, the cell pointed at first, the kind a building button gives, the trade a census
// button gives. A cell byte past the map leaves the pointer where it was.
constexpr size_t kMoveBytes = 4;
constexpr size_t kMaxMoves = 250;  // a longer tail is cut here, so that one input stays quick
constexpr int kActs = static_cast<int>(Act::CloseHelp) + 1;
constexpr uint8_t kStay = 255;

struct Step {
    Move move;
    int32_t cell = -1;  // x * kMapSize + y, or -1 for no pointing
};

// Kinds -1..18 and trades -1..9: every button's value and one past each end, which no button gives.
inline Step stepOf(std::span<const uint8_t, kMoveBytes> b) {
    const auto act = static_cast<Act>(b[0] % kActs);
    int32_t arg = 0;
    if (act == Act::SelectKind) arg = b[2] % (kCellKinds + 1) - 1;
    if (act == Act::FilterCensus || act == Act::ChooseTrade) arg = b[3] % (kFilterAll + 2) - 1;
    return {{act, arg}, b[1] < kMapSize * kMapSize ? b[1] : -1};
}

// Points at the step's cell, if it names one, and makes its move, as the window would.
inline void play(Game& g, const Step& step) {
    if (step.cell >= 0) g.pointAtMap(kCellPitch * (step.cell / kMapSize) + 5, kCellPitch * (step.cell % kMapSize) + 5);
    g.apply(step.move);
}

inline std::array<uint8_t, kMoveBytes> bytesOf(Act act, int32_t cell = kStay, int32_t arg = 0) {
    const auto argByte = static_cast<uint8_t>(arg + 1);
    return {static_cast<uint8_t>(act), static_cast<uint8_t>(cell), act == Act::SelectKind ? argByte : uint8_t{0},
            act == Act::FilterCensus || act == Act::ChooseTrade ? argByte : uint8_t{0}};
}

struct Input {
    std::span<const uint8_t> file;
    std::span<const uint8_t> moves;
};

// The counts in the header give the file's length; an input too short for them, or for a header, is all file, so
// that short and damaged files still reach the reader.
inline Input split(std::span<const uint8_t> in) {
    auto int32At = [&](size_t offset) {
        uint32_t u = 0;
        for (size_t i = 4; i-- > 0;) u = (u << 8) | in[offset + i];
        return static_cast<int32_t>(u);
    };
    if (in.size() < kSaveHeaderBytes) return {in, {}};
    const int32_t population = int32At(kPopulationOffset), count = int32At(kBuildingCountOffset);
    if (population < 0 || population > kMaxColonists || count < 0 || count > kMaxBuildings) return {in, {}};
    const size_t length = saveSize(count, population);
    if (in.size() < length) return {in, {}};
    return {in.first(length), in.subspan(length)};
}

// The tail's moves in order; a last incomplete one is padded with zeros.
template <class F>
void forEachStep(std::span<const uint8_t> tail, F&& f) {
    for (size_t at = 0, n = 0; at < tail.size() && n < kMaxMoves; at += kMoveBytes, ++n) {
        std::array<uint8_t, kMoveBytes> b{};
        const size_t have = std::min(kMoveBytes, tail.size() - at);
        std::copy_n(tail.begin() + static_cast<std::ptrdiff_t>(at), have, b.begin());
        f(stepOf(b));
    }
}

}  // namespace zarvel::fuzzing
