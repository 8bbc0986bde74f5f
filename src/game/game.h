// One game of Зарвель: the colony, the session around it, the moves a player makes, and the rules' steps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// What one sitting adds to the colony: the armed action, the open panels, the pending building, the census filter,
// the sun, and the generator. None of it is saved.
struct Session {
    Armed armed = Armed::None;
    Panel panel = Panel::None;
    bool choosingTrade = false;  // the retraining choice over the census
    bool helpShown = false;
    TBuilding pending{};          // the selected kind's template
    int32_t pendingKind = 0;
    Resources pendingCost{};      // the selected kind's price, or fortifying's
    CensusFilter censusFilter{false, false, false, false, false, false, false, false, false, true};
    int32_t sunPhase = 0;
    int32_t sunPhase_2 = 0;
    Pcg32 rng;

    // Something started or open that a new action must wait for.
    bool busy() const { return armed != Armed::None || panel != Panel::None; }
    bool operator==(const Session&) const = default;
};

// Everything a player can do that may change the colony or the session. Each one passes Game::apply, so undo, a
// chronicle of the years or a replay can stand at one door.
enum class Act : uint8_t {
    NewGame,
    Open,              // a saved game, through the open dialog
    Save,              // through the save dialog
    SelectKind,        // arg: the building kind, ckHoom..ckGorcentr
    ChooseCell,        // the cell last pointed at: its report, its dialog, or what is armed
    ArmDemolish,
    ArmFortify,
    Cancel,            // whatever is armed
    EndYear,
    Hire,              // one more worker for the building in the dialog
    Fire,
    CloseDialog,
    OpenCensus,
    PreviousColonist,
    NextColonist,
    FilterCensus,      // arg: a trade 0..8 from prPahar, or kFilterAll
    CloseCensus,
    Retrain,           // the colonist in the census, paid now; the trade comes with ChooseTrade
    ChooseTrade,       // arg: a trade 0..8 from prPahar
    Dismiss,           // the colonist in the census, from his work
    ShowHelp,
    CloseHelp,
};

struct Move {
    Act act;
    int32_t arg = 0;

    bool operator==(const Move&) const = default;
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
    void apply(Move move);

    // ---- what the pointer shows under the map, changing nothing but the cell pointed at ----
    void pointAtMap(int x, int y);  // a pixel of the map
    void pointAtBuildButton(int32_t kind);
    void pointAt(Widget control);  // a control with a hint of its own (hasHint)
    void pointAtCensusFilter();
    void pointAtCancel();
    static bool hasHint(Widget control);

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
    void recomputeIncomeOf(TBuilding& b);    // a production building's income from its workers
    void removeCurrentBuilding();            // with the recounts and the refresh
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

    bool takeDown();  // removeCurrentBuilding without its recounts and refresh; true when workers were released
    void SayNoResources();
    void enablePlay();
    void placeSelected();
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
    bool censusShows(int32_t i) const;
    void takeWorkerFromEach(int32_t kind, bool recomputeIncome);

    Window& win_;
};

}  // namespace zarvel
