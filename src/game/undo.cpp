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

namespace {

// A move's name is kept as what the move was, not in words, so that the menu and the memo name it in whichever
// language is spoken when they show it; a label without the mark (a group the caller names) is shown as it is.
constexpr char kNamedMove = '\x1f';
enum class Named : char {
    NewGame = 'n',
    Open = 'o',
    Build = 'b',     // the kind
    Demolish = 'd',  // the kind, or none
    Fortify = 'f',   // the kind, or none
    Year = 'y',      // the year the turn brings
    Hire = 'h',
    Fire = 'x',
    Dismiss = 'u',
    Retrain = 'r',
};

std::string named(Named what, int64_t value = -1) {
    return std::string{kNamedMove, static_cast<char>(what)} + std::to_string(value);
}

std::string kindName(int64_t kind) {
    return kind >= 0 && kind < kCellKinds ? std::string(texts().cellKindNames[static_cast<size_t>(kind)])
                                          : std::string();
}

}  // namespace

std::string Game::told(const std::string& label) {
    if (label.size() < 3 || label[0] != kNamedMove) return label;
    const Texts& t = texts();
    const int64_t value = std::stoll(label.substr(2));
    switch (static_cast<Named>(label[1])) {
        case Named::NewGame: return std::string(t.movedNewGame);
        case Named::Open: return std::string(t.movedOpen);
        case Named::Build: return std::string(t.movedBuild) + kindName(value);
        case Named::Demolish: return std::string(t.movedDemolish) + kindName(value);
        case Named::Fortify: return std::string(t.movedFortify) + kindName(value);
        case Named::Year: return std::string(t.movedYear) + std::to_string(value) + std::string(t.movedYearEnd);
        case Named::Hire: return std::string(t.movedHire);
        case Named::Fire: return std::string(t.movedFire);
        case Named::Dismiss: return std::string(t.movedDismiss);
        case Named::Retrain: return std::string(t.movedRetrain);
    }
    return label;
}

// Empty for what the history does not keep: looking, arming, opening panels, saving, and anything before a game.
std::string Game::moveLabel(Move move) const {
    if (!playing_) return {};
    const auto kindAtPointer = [&]() -> int64_t {
        if (!onMap(colony.gs.hoverX, colony.gs.hoverY)) return -1;
        return colony.map[colony.gs.hoverX][colony.gs.hoverY].kind;
    };
    switch (move.act) {
        case Act::NewGame: return named(Named::NewGame);
        case Act::Open: return named(Named::Open);
        case Act::ChooseCell:
            if (session.panel != Panel::None) return {};
            switch (session.armed) {
                case Armed::Build:
                    if (session.pendingKind < 0 || session.pendingKind >= kCellKinds) return {};
                    return named(Named::Build, session.pendingKind);
                case Armed::Demolish: return named(Named::Demolish, kindAtPointer());
                case Armed::Fortify: return named(Named::Fortify, kindAtPointer());
                case Armed::None: return {};
            }
            return {};
        case Act::EndYear: return named(Named::Year, static_cast<int64_t>(colony.gs.year) + 1);
        case Act::Hire:
        case Act::HireAll: return named(Named::Hire);
        case Act::Fire:
        case Act::FireAll: return named(Named::Fire);
        case Act::Dismiss: return named(Named::Dismiss);
        case Act::Retrain: return named(Named::Retrain);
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
    const std::string label = told(history.undoLabel());
    restore(history.undo(snapshot()));
    win_.memoAdd(std::string(texts().undone) + label);
}

void Game::redo() {
    if (!canRedo()) return;
    const std::string label = told(history.redoLabel());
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
         history.canUndo() ? told(history.undoLabel()) : std::string());
    item(1, Widget::MenuRedo, t.redoItem, canRedo(), history.canRedo(),
         history.canRedo() ? told(history.redoLabel()) : std::string());
    editMenuWritten_ = true;
}

}  // namespace zarvel
