// SPDX-License-Identifier: GPL-3.0-or-later
// The moves a player can take back and do again: for each, the game as it was on the other side of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "random.h"

namespace zarvel {

// A game at one moment, compactly: the colony as a save encodes it, what the file leaves out, and the generator,
// so that a year taken again is the same year.
struct Snapshot {
    std::vector<uint8_t> colony;
    bool cemeteryBuilt = false;
    Pcg32 rng;
    std::vector<std::vector<uint8_t>> attached;  // what each attachment kept, in the order they were attached

    size_t bytes() const;
    bool operator==(const Snapshot&) const = default;
};

class History {
public:
    static constexpr size_t kBudget = size_t{64} << 20;  // at the largest colony, some 290 moves

    explicit History(size_t budget = kBudget) : budget_(budget) {}

    // A new move, with the game before it; what could be redone is gone.
    void record(std::string label, Snapshot before);
    // Hands back the game before the last move and keeps `now` for a redo; only when canUndo().
    Snapshot undo(Snapshot now);
    // Hands back the game after the move last undone and keeps `now` for an undo; only when canRedo().
    Snapshot redo(Snapshot now);
    void clear();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::string& undoLabel() const { return undo_.back().label; }
    const std::string& redoLabel() const { return redo_.back().label; }
    size_t undoDepth() const { return undo_.size(); }
    size_t redoDepth() const { return redo_.size(); }
    size_t bytes() const { return bytes_; }
    size_t recorded() const { return recorded_; }  // moves kept since the start, the dropped ones too

private:
    struct Step {
        std::string label;
        Snapshot state;
        size_t bytes() const { return sizeof(Step) + label.size() + state.bytes(); }
    };
    void push(std::deque<Step>& to, Step step);
    Step pop(std::deque<Step>& from);
    void keepWithinBudget();

    std::deque<Step> undo_, redo_;
    size_t bytes_ = 0;
    size_t recorded_ = 0;
    size_t budget_;
};

}  // namespace zarvel
