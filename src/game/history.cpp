// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo lists and their memory budget.
#include "history.h"

#include <utility>

namespace zarvel {

size_t Snapshot::bytes() const {
    size_t n = colony.capacity();
    // Capacity rather than size, because spare room takes memory too. The snapshot's fixed part is
    // counted by sizeof(Step).
    for (const auto& a : attached) n += sizeof(a) + a.capacity();
    return n;
}

void History::push(std::deque<Step>& to, Step step) {
    // Measured before the move below, which would leave the step's vectors empty.
    bytes_ += step.bytes();
    to.push_back(std::move(step));
}

// The list must not be empty; undo and redo leave that check to their caller.
History::Step History::pop(std::deque<Step>& from) {
    Step step = std::move(from.back());
    from.pop_back();
    bytes_ -= step.bytes();
    return step;
}

void History::record(std::string label, Snapshot before) {
    while (!redo_.empty()) pop(redo_);
    push(undo_, {std::move(label), std::move(before)});
    ++recorded_;
    keepWithinBudget();
}

Snapshot History::undo(Snapshot now) {
    Step step = pop(undo_);
    push(redo_, {step.label, std::move(now)});
    // Redo steps count towards the budget but only undo steps are dropped, so undoing can cost the
    // oldest moves.
    keepWithinBudget();
    return std::move(step.state);
}

Snapshot History::redo(Snapshot now) {
    Step step = pop(redo_);
    push(undo_, {step.label, std::move(now)});
    keepWithinBudget();
    return std::move(step.state);
}

void History::clear() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
}

// The oldest moves go first; the newest one stays whatever it costs.
void History::keepWithinBudget() {
    while (bytes_ > budget_ && undo_.size() > 1) {
        bytes_ -= undo_.front().bytes();
        undo_.pop_front();
    }
}

}  // namespace zarvel
