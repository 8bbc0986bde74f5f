// A long random game: every player action in turn, and after each a check that the game is still whole.
#pragma once

#include <random>
#include <sstream>
#include <string>

#include "catalogue.h"
#include "fake_window.h"
#include "savefile.h"

namespace zarvel {

// What must hold after any action; the empty string when it does.
inline std::string wholeness(const Game& g) {
    std::ostringstream out;
    if (g.colony.buildingCount < 0 || g.colony.buildingCount > kMaxBuildings) out << "BuildingCount " << g.colony.buildingCount << "; ";
    if (g.colony.gs.population < 0 || g.colony.gs.population > kMaxColonists) out << "population " << g.colony.gs.population << "; ";
    if (!out.str().empty()) return out.str();
    for (int32_t i = 0; i < g.colony.buildingCount; ++i) {
        const TBuilding& b = g.colony.buildings[i];
        if (!onMap(b.x, b.y) || g.colony.map[b.x][b.y].kind != b.kind || g.colony.map[b.x][b.y].building != i)
            out << "building " << i << " not on its cell; ";
    }
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const TCell& c = g.colony.map[x][y];
            if (c.kind < ckMogila) continue;
            if (c.building < 0 || c.building >= g.colony.buildingCount) {
                out << "cell " << x << ":" << y << " points at no building; ";
                continue;
            }
            const TBuilding& b = g.colony.buildings[c.building];
            if (b.x != x || b.y != y || b.kind != c.kind) out << "cell " << x << ":" << y << " holds another building; ";
        }
    for (int32_t i = 0; i < g.colony.gs.population; ++i)
        if (g.colony.colonists[i].working != 0 && g.colony.colonists[i].working != 1) out << "colonist " << i << " working; ";
    int filters = 0;
    for (bool f : g.session.censusFilter) filters += f;
    if (filters != 1) out << filters << " census filters; ";
    if (g.session.panel == Panel::Census && g.colony.gs.population > 0 && (g.colony.gs.censusIndex < 0 || g.colony.gs.censusIndex >= g.colony.gs.population))
        out << "census shows " << g.colony.gs.censusIndex << " of " << g.colony.gs.population << "; ";
    return out.str();
}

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
        switch (below(22)) {
            case 0:
            case 1:
            case 2:
                g.apply({Act::SelectKind, Catalogue[below(13)].kind});
                return "building button";
            case 3:
            case 4:
            case 5:
            case 6:
                if (below(2) == 0) g.apply({Act::Cancel});  // so that clicks also report and open the dialog
                if (g.session.armed == Armed::Build && below(2) == 0) {
                    pointAtEmptyGround();  // where a building can go, so that the colony grows
                } else {
                    g.pointAtMap(below(466), below(466));
                }
                g.apply({Act::ChooseCell});
                return "map click";
            case 7:
                if (below(3) != 0) return "no demolition";
                g.apply({Act::ArmDemolish});
                return "demolish";
            case 8:
                g.apply({Act::ArmFortify});
                return "fortify";
            case 9:
                g.apply({Act::Cancel});
                return "cancel";
            case 10:
                if (!shown(Widget::Dialog)) return "dialog closed";
                below(3) == 0 ? g.apply({Act::CloseDialog}) : below(2) ? g.apply({Act::Hire}) : g.apply({Act::Fire});
                return "dialog";
            case 11:
                if (choosing()) return "census busy";
                if (censusUsable()) {  // a census left open would keep the map from every click
                    g.apply({Act::CloseCensus});
                    return "census ok";
                }
                g.apply({Act::OpenCensus});
                return "census";
            case 12:
                if (!censusUsable()) return "census closed";
                below(2) ? g.apply({Act::NextColonist}) : g.apply({Act::PreviousColonist});
                return "census arrows";
            case 13:
                if (!censusUsable()) return "census closed";
                g.apply({Act::FilterCensus, below(10)});
                return "census filter";
            case 14:
                if (!censusUsable()) return "census closed";
                g.apply({Act::CloseCensus});
                return "census ok";
            case 15:  // the choice stays open over other actions, years among them
                if (choosing()) {
                    g.apply({Act::ChooseTrade, below(9)});
                    return "choose a trade";
                }
                if (censusUsable()) g.apply({Act::Retrain});
                return "retrain";
            case 16:
                if (!censusUsable()) return "census closed";
                g.apply({Act::Dismiss});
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
                g.apply({Act::EndYear});
                ++turns_;
                return "year";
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

    int32_t below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(pick_); }

    // Saves, opens the save again, and checks that nothing but what a file does not hold has changed.
    std::string saveAndOpen() {
        Game& g = fx_.g();
        fx_.win.dialogAnswers = {std::string("soak.zrv")};
        g.apply({Act::Save});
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
            g.apply({Act::Open});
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
};

}  // namespace zarvel
