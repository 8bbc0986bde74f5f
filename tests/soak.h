// SPDX-License-Identifier: GPL-3.0-or-later
// A long random game: every player action in turn, and after each a check that the game is still whole.
#pragma once

#include <random>
#include <string>

#include "catalogue.h"
#include "fake_window.h"
#include "savefile.h"
#include "wholeness.h"

namespace zarvel {

// Plays random actions of a soak (the rules' or the window's), checking the game after each; what broke first and
// after which action, or empty.
template <class Soak>
std::string soakFor(Soak& soak, long long actions) {
    for (long long i = 0; i < actions; ++i) {
        const std::string action = soak.step();
        const std::string broken = soak.failure();
        if (!broken.empty()) return "after action " + std::to_string(i) + " (" + action + "): " + broken;
    }
    return {};
}

class RulesSoak {
public:
    explicit RulesSoak(uint32_t seed) : fx_(seed), pick_(seed) { fx_.g().apply({Act::NewGame}); }

    Game& game() { return fx_.g(); }
    long long turns() const { return turns_; }

    // One random action of a player; returns its name.
    std::string step() {
        Game& g = fx_.g();
        static constexpr std::array kHovered = {Widget::Food,  Widget::Hire,         Widget::EndYear, Widget::MapPanel,
                                                Widget::Score, Widget::DemolishTool, Widget::Memo,    Widget::Census};
        if (below(40) == 0) g.colony.gs.stock = {90000, 9000, 9000, 9000, 9000};  // so the dearer actions happen too
        switch (below(24)) {
            case 0:
            case 1:
            case 2: play({Act::SelectKind, Catalogue[below(13)].kind}); return "building button";
            case 3:
            case 4:
            case 5:
            case 6:
                if (below(2) == 0) play({Act::Cancel});  // so that clicks also report and open the dialog
                if (g.session.armed == Armed::Build && below(2) == 0) {
                    pointAtEmptyGround();  // where a building can go, so that the colony grows
                } else {
                    g.pointAtMap(below(466), below(466));
                }
                play({Act::ChooseCell});
                return "map click";
            case 7:
                if (below(3) != 0) return "no demolition";
                play({Act::ArmDemolish});
                return "demolish";
            case 8: play({Act::ArmFortify}); return "fortify";
            case 9: play({Act::Cancel}); return "cancel";
            case 10:
                if (!shown(Widget::Dialog)) return "dialog closed";
                if (below(3) == 0)
                    play({Act::CloseDialog});
                else if (below(2))
                    play({below(8) == 0 ? Act::HireAll : Act::Hire});
                else
                    play({below(8) == 0 ? Act::FireAll : Act::Fire});
                return "dialog";
            case 11:
                if (choosing()) return "census busy";
                if (censusUsable()) {  // a census left open would keep the map from every click
                    play({Act::CloseCensus});
                    return "census ok";
                }
                play({Act::OpenCensus});
                return "census";
            case 12:
                if (!censusUsable()) return "census closed";
                below(2) ? play({Act::NextColonist}) : play({Act::PreviousColonist});
                return "census arrows";
            case 13:
                if (!censusUsable()) return "census closed";
                play({Act::FilterCensus, below(10)});
                return "census filter";
            case 14:
                if (!censusUsable()) return "census closed";
                play({Act::CloseCensus});
                return "census ok";
            case 15:  // the choice stays open over other actions, years among them
                if (choosing()) {
                    play({Act::ChooseTrade, below(9)});
                    return "choose a trade";
                }
                if (censusUsable()) play({Act::Retrain});
                return "retrain";
            case 16:
                if (!censusUsable()) return "census closed";
                play({Act::Dismiss});
                return "dismiss";
            case 17:
                g.pointAt(kHovered[below(8)]);
                g.pointAtBuildButton(ckHoom);
                g.pointAtCensusFilter();
                g.pointAtCancel();
                return "hover";
            case 18:
            case 19:
            case 20:
                play({Act::EndYear});
                ++turns_;
                return "year";
            case 21:
            case 22: return undoOrRedo(below(2) == 0 ? Act::Undo : Act::Redo);
            default:
                if (choosing()) return "menu disabled";
                return saveAndOpen();
        }
    }

private:
    // A player reaches only what the window shows and enables.
    bool shown(Widget name) const {
        auto it = fx_.win.visible.find(name);
        return it != fx_.win.visible.end() && it->second;
    }
    bool choosing() const { return shown(Widget::TradeChoice); }
    bool censusUsable() const { return shown(Widget::Census) && !choosing(); }

    void pointAtEmptyGround() {
        Game& g = fx_.g();
        const int start = below(kMapSize * kMapSize);
        for (int i = 0; i < kMapSize * kMapSize; ++i) {
            const int cell = (start + i) % (kMapSize * kMapSize);
            if (g.colony.map[cell / kMapSize][cell % kMapSize].kind == ckPusto) {
                g.pointAtMap(kCellPitch * (cell / kMapSize) + 15, kCellPitch * (cell % kMapSize) + 15);
                return;
            }
        }
    }

    // Undo or redo, as the menu offers them.
    std::string undoOrRedo(Act act) {
        const Widget item = act == Act::Undo ? Widget::MenuUndo : Widget::MenuRedo;
        const std::string name = ui::nameOf(item);
        auto it = fx_.win.enabled.find(item);
        if (it == fx_.win.enabled.end() || !it->second) return name + " disabled";
        play({act});
        return name;
    }

    // Every move passes here, so that the soak keeps its own record of the games an undo and a redo bring back.
    void play(Move move) {
        Game& g = fx_.g();
        const Snapshot before = g.snapshot();
        const size_t recorded = g.history.recorded();
        const bool wasChoosing = choosing();
        g.apply(move);
        if (!wasChoosing && choosing()) retrainBefore_ = before;  // the choice's group starts here
        if (move.act == Act::Undo || move.act == Act::Redo) {
            auto& from = move.act == Act::Undo ? undone_ : redone_;
            auto& to = move.act == Act::Undo ? redone_ : undone_;
            if (from.empty() || !(g.snapshot() == from.back()))
                failure_ = "an undo or a redo brought back another game; ";
            if (!from.empty()) from.pop_back();
            to.push_back(before);
        } else if (g.history.recorded() > recorded) {
            undone_.push_back(wasChoosing && !choosing() ? retrainBefore_ : before);
            redone_.clear();
        }
        while (undone_.size() > g.history.undoDepth()) undone_.erase(undone_.begin());
        if (undone_.size() != g.history.undoDepth() || redone_.size() != g.history.redoDepth())
            failure_ += "the history lost count of its moves; ";
    }

    int32_t below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(pick_); }

    // Saves, opens the save again, and checks that nothing but what a file does not hold has changed.
    std::string saveAndOpen() {
        Game& g = fx_.g();
        fx_.win.dialogAnswers = {std::string("soak.zrv")};
        play({Act::Save});
        const bool busy = g.session.busy();
        FakeWindow other;
        Game copy(other, 1);
        copy.start();
        other.files = fx_.win.files;
        other.dialogAnswers = {std::string("soak.zrv")};
        copy.apply({Act::Open});
        if (!sameSave(g, copy)) failure_ = "a save opened again differs";
        if (!busy) {
            fx_.win.dialogAnswers = {std::string("soak.zrv")};
            play({Act::Open});
            if (!sameSave(g, copy)) failure_ = "opening our own save changed the game";
        }
        return "save and open";
    }

public:
    std::string failure() {
        std::string f = failure_ + wholeness(fx_.g());
        failure_.clear();
        return f;
    }

private:
    Fixture fx_;
    std::mt19937 pick_;
    long long turns_ = 0;
    std::string failure_;
    std::vector<Snapshot> undone_, redone_;  // what an undo and a redo must bring back, the last one last
    Snapshot retrainBefore_;
};

}  // namespace zarvel
