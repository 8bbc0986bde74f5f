// SPDX-License-Identifier: GPL-3.0-or-later
// One game of Зарвель: the colony, the session around it, the moves a player makes, and the rules' steps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history.h"
#include "random.h"
#include "state.h"
#include "window.h"

namespace zarvel {

// Building indices grouped by kind, in list order within a kind, so a death's lost work visits only its kind.
class KindIndex {
public:
    KindIndex(const BuildingTable& buildings, int32_t count) {
        for (int32_t b = 0; b < count; ++b)
            if (validKind(buildings[b].kind)) ++start_[buildings[b].kind + 1];
        for (int32_t k = 0; k < kCellKinds; ++k) start_[k + 1] += start_[k];
        std::array<int32_t, kCellKinds + 1> next = start_;
        for (int32_t b = 0; b < count; ++b)
            if (validKind(buildings[b].kind)) order_[next[buildings[b].kind]++] = static_cast<int16_t>(b);
    }
    template <class F>
    void forEach(int32_t kind, F&& f) const {
        if (!validKind(kind)) return;
        for (int32_t i = start_[kind]; i < start_[kind + 1]; ++i) f(static_cast<int32_t>(order_[i]));
    }

private:
    static constexpr bool validKind(int32_t k) { return k >= 0 && k < kCellKinds; }
    std::array<int32_t, kCellKinds + 1> start_{};
    std::array<int16_t, kMaxBuildings> order_{};
};

// What the player has armed: the next map click builds, demolishes or fortifies.
enum class Armed { None, Build, Demolish, Fortify };
// The panel that holds the map's clicks; the building dialog and the census never open together.
enum class Panel { None, BuildingDialog, Census };

struct YearReport;

// What one sitting adds to the colony: the armed action, the open panels, the pending building, the census filter,
// the sun, and the generator. None of it is saved.
struct Session {
    Armed armed = Armed::None;
    Panel panel = Panel::None;
    bool choosingTrade = false;  // the retraining choice over the census
    bool helpShown = false;
    TBuilding pending{};  // the selected kind's template
    int32_t pendingKind = 0;
    Resources pendingCost{};  // the selected kind's price, or fortifying's
    CensusFilter censusFilter{false, false, false, false, false, false, false, false, false, true};
    int32_t sunPhase = 0;
    int32_t sunPhase_2 = 0;
    Pcg32 rng;
    YearReport* report = nullptr;  // when set, the year turn writes what it did into it, changing nothing for it

    // Something started or open that a new action must wait for.
    bool busy() const { return armed != Armed::None || panel != Panel::None; }
    bool operator==(const Session&) const = default;
};

// Everything a player can do that may change the colony or the session. Each one passes Game::apply, so undo, a
// chronicle of the years or a replay can stand at one door.
enum class Act : uint8_t {
    NewGame,
    Open,        // a saved game, through the open dialog
    Save,        // through the save dialog
    SelectKind,  // arg: the building kind, ckHoom..ckGorcentr
    ChooseCell,  // the cell last pointed at: its report, its dialog, or what is armed
    ArmDemolish,
    ArmFortify,
    Cancel,  // whatever is armed
    EndYear,
    Hire,  // one more worker for the building in the dialog
    Fire,
    HireAll,  // as many idle colonists of the trade as the building takes, in one line
    FireAll,  // every worker of the building, in one line
    CloseDialog,
    OpenCensus,
    PreviousColonist,
    NextColonist,
    FilterCensus,  // arg: a trade 0..8 from prPahar, or kFilterAll
    CloseCensus,
    Retrain,      // the colonist in the census, paid now; the trade comes with ChooseTrade
    ChooseTrade,  // arg: a trade 0..8 from prPahar
    Dismiss,      // the colonist in the census, from his work
    ShowHelp,
    CloseHelp,
    Undo,  // the last move kept by the history, taken back
    Redo,  // the move last taken back, done again
};

// Whether a building kind may stand on a cell now, and if not, the line the rules give for it.
struct PlaceCue {
    bool fits = false;
    std::string_view reason;  // empty where it fits
};

struct Move {
    Act act;
    int32_t arg = 0;

    bool operator==(const Move&) const = default;
};

enum class Placing { Fits, Occupied, RuleBroken, SecondCentre };

// How a colony came to its end.
enum class Ending : uint8_t { DiedOut, NewGame };

struct EndedColony {
    Ending how;
    int32_t year;  // its last year, and its score and colonists then
    int32_t score;
    int32_t population;
};

// What a move did beyond the screen, for those who follow the game: a chronicle, the best colonies, the recent
// games, an autosave. A refused or cancelled move leaves it empty.
struct Outcome {
    bool yearEnded = false;
    bool newColony = false;            // a new game began: the player's, or the one after the colony died out
    std::optional<EndedColony> ended;  // the colony the new one replaced
    std::string opened;                // the file a whole colony was opened from
    std::string saved;                 // the file a save wrote
};

// Something kept beside the colony that must go back with it (a chronicle of the years): what to keep in each
// snapshot, and how to put it back when an undo or a redo restores that snapshot.
struct Attachment {
    std::function<std::vector<uint8_t>()> keep;
    std::function<void(std::span<const uint8_t>)> restore;
};

class Game {
public:
    Game(Window& window, uint32_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Colony colony;
    Session session;

    // ---- what a player does ----
    void start();  // the window has just opened: the title, the grid, no game yet
    Outcome apply(Move move);

    // ---- taking moves back ----
    History history;
    // Several moves as one step of the history, labelled by `label`; groups nest, the outermost one counts.
    void beginGroup(std::string label);
    void endGroup();
    void attach(Attachment attachment) { attachments_.push_back(std::move(attachment)); }
    bool canUndo() const;  // something to take back, and nothing started or open
    bool canRedo() const;
    Snapshot snapshot() const;

    // ---- what the pointer shows under the map, changing nothing but the cell pointed at ----
    void pointAtMap(int x, int y);  // a pixel of the map
    void pointAtBuildButton(int32_t kind);
    void pointAt(Widget control);  // a control with a hint of its own (hasHint)
    void pointAtCensusFilter();
    void pointAtCancel();
    static bool hasHint(Widget control);
    static std::string hintText(Widget control);       // what pointAt shows, empty for none
    static std::string buildButtonHint(int32_t kind);  // what pointAtBuildButton shows

    // ---- questions that change nothing and draw no number ----
    PlaceCue mayStand(int32_t kind, int32_t x, int32_t y) const;  // the placing rules, then the price

    // ---- the texts on the screen again, in the language now spoken, changing nothing ----
    void retell();

    // ---- the clock ----
    void turnSun();
    void turnSecondSun();

    // ---- the rules' steps, which the tests' reference year and colony builders call ----
    void seed(uint32_t s) { session.rng.seed(s); }
    void skipDraws(uint64_t n) { session.rng.advance(n); }
    int32_t Rnd(int32_t n);
    void ResetGame();
    void DrawGrid();
    void RedrawMap();
    void PlacePending();                         // the player's template
    void placeBuilding(const TBuilding& templ);  // copies templ onto (curX, curY)
    void AddColonist();
    void ComputeIncome();
    void CountBuildings();
    void CountProfessions();
    void CountWorkforce();
    void ShowStatus();
    void KillColonist(int32_t i);
    void AddNewborns(int32_t n);
    void recomputeBuildingOnCurrentCell();  // the first half of ComputeIncome
    void recomputeIncomeOf(TBuilding& b);   // a production building's income from its workers
    void removeCurrentBuilding();           // with the recounts and the refresh
    void ShowBuildingDialog();
    void ShowCensus();

    TCell& curCell() { return colony.map[colony.gs.curX][colony.gs.curY]; }

private:
    void newGame();
    void open();
    void save();
    void selectKind(int32_t kind);
    void clickCell();
    void armDemolish();
    void armFortify();
    void cancel();
    void endYear();
    void hire();
    void fire();
    void hireAll();
    void fireAll();
    std::string_view hireOne();  // the refusal, or empty once one more works
    std::string_view fireOne();  // likewise
    void closeDialog();
    void openCensus();
    void previousColonist();
    void nextColonist();
    void filterCensus(int32_t flag);
    void closeCensus();
    void retrain();
    void chooseTrade(int32_t trade);
    void dismiss();
    void showHelp();
    void closeHelp();
    void undo();
    void redo();

    void dispatch(Move move);
    std::string moveLabel(Move move) const;             // what the history keeps of a move, language aside
    static std::string told(const std::string& label);  // a kept label in the language now spoken
    bool tookEffect(const Snapshot& before, const Snapshot& after) const;
    void restore(const Snapshot& s);
    void showEditMenu();
    void showCounters();
    void tellCensus();  // ShowCensus on an index already in range
    bool takeDown();    // removeCurrentBuilding without its recounts and refresh; true when workers were released
    void SayNoResources();
    void enablePlay();
    void placeSelected();
    Placing placingOf(int32_t kind, int32_t x, int32_t y) const;
    void demolishBranch();
    void fortifyBranch();
    void cellReport();
    void sayBusy();
    struct Losses;
    struct Workforce;
    void collapse();
    int32_t ageAndBury();
    int32_t newTradesAndCount(int32_t lostYears, Workforce& counted, int32_t& newlyIdle);
    bool loseWork(const TColonist& c, const KindIndex& index, Losses& losses);
    int32_t emptyGround() const;
    bool placeOnRandomCell(const TBuilding& templ, bool groundLeft);
    TBuilding& shownBuilding();
    void addToLifetimes(int32_t years);
    void addToLifespans(int32_t years);
    bool clampCensusIndex();
    void closeTradeChoice();  // Panel9 hidden, the census and the game menu back in use
    bool censusShows(int32_t i) const;
    void takeWorkerFromEach(int32_t kind, bool recomputeIncome);

    Window& win_;
    Outcome outcome_;          // of the move being applied
    bool playing_ = false;     // a colony has been founded or opened
    bool retraining_ = false;  // the retraining's group waits for the trade
    struct Group {
        int depth = 0;
        std::string label;
        Snapshot before;
        bool surelyChanged = false;  // a year or a new colony: no need to compare
    } group_;
    std::vector<Attachment> attachments_;
    std::array<std::pair<std::string, bool>, 2> editMenuShown_;  // what the two items last showed, written on change
    bool editMenuWritten_ = false;
};

}  // namespace zarvel
