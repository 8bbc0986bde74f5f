// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back: the one door every move passes, what the history calls each move, undo and redo.
#include <algorithm>
#include <cstddef>
#include <string>

#include "game.h"
#include "savefile.h"
#include "texts.h"

namespace zarvel {

Outcome Game::apply(Move move) {
    outcome_ = {};
    const std::string label = moveLabel(move);
    const bool choosing = session.choosingTrade;
    if (!label.empty()) beginGroup(label);
    dispatch(move);
    if (move.act == Act::EndYear || move.act == Act::NewGame) group_.surelyChanged = true;
    if (!label.empty()) {
        // The price is paid now and the trade comes later: one move, whatever happens in between.
        if (move.act == Act::Retrain && !choosing && session.choosingTrade && !retraining_)
            retraining_ = true;
        else
            endGroup();
    }
    // The trade chosen, or the choice closed by a colony that died out: the retraining's step is over.
    if (retraining_ && !session.choosingTrade) {
        retraining_ = false;
        endGroup();
    }
    showEditMenu();
    return std::move(outcome_);
}

// Empty for what the history does not keep: looking, arming, opening panels, saving, and anything before a game.
std::string Game::moveLabel(Move move) const {
    if (!playing_) return {};
    const Texts& t = texts();
    const auto kindAtPointer = [&] {
        if (!onMap(colony.gs.hoverX, colony.gs.hoverY)) return std::string();
        const int32_t kind = colony.map[colony.gs.hoverX][colony.gs.hoverY].kind;
        return kind >= 0 && kind < kCellKinds ? std::string(t.cellKindNames[static_cast<size_t>(kind)]) : std::string();
    };
    switch (move.act) {
        case Act::NewGame: return std::string(t.movedNewGame);
        case Act::Open: return std::string(t.movedOpen);
        case Act::ChooseCell:
            if (session.panel != Panel::None) return {};
            switch (session.armed) {
                case Armed::Build:
                    if (session.pendingKind < 0 || session.pendingKind >= kCellKinds) return {};
                    return std::string(t.movedBuild) +
                           std::string(t.cellKindNames[static_cast<size_t>(session.pendingKind)]);
                case Armed::Demolish: return std::string(t.movedDemolish) + kindAtPointer();
                case Armed::Fortify: return std::string(t.movedFortify) + kindAtPointer();
                case Armed::None: return {};
            }
            return {};
        case Act::EndYear:
            return std::string(t.movedYear) + std::to_string(static_cast<int64_t>(colony.gs.year) + 1) +
                   std::string(t.movedYearEnd);
        case Act::Hire:
        case Act::HireAll: return std::string(t.movedHire);
        case Act::Fire:
        case Act::FireAll: return std::string(t.movedFire);
        case Act::Dismiss: return std::string(t.movedDismiss);
        case Act::Retrain: return std::string(t.movedRetrain);
        default: return {};
    }
}

void Game::beginGroup(std::string label) {
    if (group_.depth++ > 0) return;
    group_.label = std::move(label);
    group_.before = snapshot();
    group_.surelyChanged = false;
}

void Game::endGroup() {
    if (group_.depth == 0 || --group_.depth > 0) return;
    if (group_.surelyChanged || tookEffect(group_.before, snapshot()))
        history.record(std::move(group_.label), std::move(group_.before));
    group_.before = Snapshot();
    showEditMenu();  // a group the form closes itself, after its last move
}

Snapshot Game::snapshot() const {
    Snapshot s{encodeColony(colony), colony.cemeteryBuilt, session.rng, std::vector<std::vector<uint8_t>>{}};
    s.attached.reserve(attachments_.size());
    for (const Attachment& a : attachments_) s.attached.push_back(a.keep());
    return s;
}

// A click that only moved the pointer's or the current cell is no move: a refused placement, say.
bool Game::tookEffect(const Snapshot& before, const Snapshot& after) const {
    if (before.rng != after.rng || before.cemeteryBuilt != after.cemeteryBuilt || before.attached != after.attached)
        return true;
    const auto& a = before.colony;
    const auto& b = after.colony;
    if (a.size() != b.size()) return true;
    const auto pointerEnd = static_cast<std::ptrdiff_t>(kPointerOffset + kPointerBytes);
    return !std::equal(a.begin(), a.begin() + kPointerOffset, b.begin()) ||
           !std::equal(a.begin() + pointerEnd, a.end(), b.begin() + pointerEnd);
}

bool Game::canUndo() const {
    return history.canUndo() && !session.busy() && !session.choosingTrade && group_.depth == 0;
}
bool Game::canRedo() const {
    return history.canRedo() && !session.busy() && !session.choosingTrade && group_.depth == 0;
}

void Game::undo() {
    if (!canUndo()) return;
    const std::string label = history.undoLabel();
    restore(history.undo(snapshot()));
    win_.memoAdd(std::string(texts().undone) + label);
}

void Game::redo() {
    if (!canRedo()) return;
    const std::string label = history.redoLabel();
    restore(history.redo(snapshot()));
    win_.memoAdd(std::string(texts().redone) + label);
}

// The whole window shows the restored game, as after opening one, without recomputing a number of it.
void Game::restore(const Snapshot& s) {
    readBackColony(s.colony, colony);
    colony.cemeteryBuilt = s.cemeteryBuilt;
    session.rng = s.rng;
    for (size_t i = 0; i < attachments_.size() && i < s.attached.size(); ++i) attachments_[i].restore(s.attached[i]);
    enablePlay();
    showCounters();
    RedrawMap();
    pointAtMap(cellPixel(colony.gs.hoverX), cellPixel(colony.gs.hoverY));
}

// Written only when they change, so that a move which keeps nothing leaves the window as it was.
void Game::showEditMenu() {
    const Texts& t = texts();
    const auto item = [&](size_t i, Widget name, std::string_view caption, bool possible, bool kept,
                          const std::string& label) {
        std::pair<std::string, bool> shown{std::string(caption), possible};
        if (kept) shown.first += std::string(t.itemLabel) + label;
        if (shown == editMenuShown_[i] && editMenuWritten_) return;
        win_.setText(name, shown.first);
        win_.setEnabled(name, possible);
        editMenuShown_[i] = std::move(shown);
    };
    item(0, Widget::MenuUndo, t.undoItem, canUndo(), history.canUndo(),
         history.canUndo() ? history.undoLabel() : std::string());
    item(1, Widget::MenuRedo, t.redoItem, canRedo(), history.canRedo(),
         history.canRedo() ? history.redoLabel() : std::string());
    editMenuWritten_ = true;
}

}  // namespace zarvel
