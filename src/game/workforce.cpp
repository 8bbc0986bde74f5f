// SPDX-License-Identifier: GPL-3.0-or-later
// The workforce: the building dialog with hiring and firing, the census, retraining and dismissal.
#include <string>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {

std::string num(int32_t v) { return std::to_string(v); }

// The ten filter labels, flag k for label k; the first nine also show the counts of the trades.
constexpr Resources kRetrainPrice = {500, 20, 10, 5, 1};
// The same list is walked to lock these items when a trade choice opens and to unlock them when it
// closes, so an item added here is covered both ways.
constexpr std::array kGameMenu = {Widget::MenuNew, Widget::MenuOpen, Widget::MenuSave};

}  // namespace

// ---- the building dialog ----

TBuilding& Game::shownBuilding() { return colony.buildings[static_cast<size_t>(curCell().building)]; }

// Moves the end of service of every building, not its age; a negative number takes back what a
// hired master gave.
void Game::addToLifetimes(int32_t years) {
    for (int32_t i = 0; i < colony.buildingCount; ++i)
        colony.buildings[i].lifetime = add(colony.buildings[i].lifetime, years);
}

void Game::addToLifespans(int32_t years) {
    for (int32_t i = 0; i < colony.gs.population; ++i)
        colony.colonists[i].lifespan = add(colony.colonists[i].lifespan, years);
}

// Works on the building of the current cell, so whoever moves curX and curY decides what is shown.
// The years left are lifetime minus age: a lifetime of 50 at age 12 shows 38. The income lines
// rely on the widgets from DialogFood on running in resource order.
void Game::ShowBuildingDialog() {
    const TBuilding& b = shownBuilding();
    const Texts& t = texts();
    win_.setText(Widget::DialogPlaces, std::string(t.dialogPlaces) + num(b.places));
    win_.setText(Widget::DialogLifetime,
                 std::string(t.dialogServes) + num(sub(b.lifetime, b.age)) + std::string(t.years));
    win_.setText(Widget::DialogMaxWorkers, std::string(t.dialogMaxWorkers) + num(b.maxWorkers));
    win_.setText(Widget::DialogWorking, num(b.workers));
    for (int r = 0; r < kResources; ++r)
        win_.setText(nthOf(Widget::DialogFood, r), std::string(t.dialogIncome[r]) + num(b.income[r]));
}

// Answers with the refusal to show, or with an empty text when there is none. It changes the
// colonist and the building but not the stored counts, so the caller has to run CountWorkforce
// before the next hire or the status line reads them.
std::string_view Game::hireOne() {
    if (colony.gs.idle < 1) return texts().nobodyIdle;
    TBuilding& b = shownBuilding();
    // A file may hold more workers than places; such a building is as full as one at its limit.
    if (b.workers >= b.maxWorkers) return texts().allPlacesTaken;
    const int32_t p = tradeOfWorkplace(curCell().kind);
    // Empty here means that nothing was done, not that somebody was hired; hireAll tells the two
    // apart by its own trade test.
    if (p < 0) return {};
    TColonist* hired = nullptr;
    for (int32_t i = 0; i < colony.gs.population && !hired; ++i)
        if (colony.colonists[i].working == 0 && colony.colonists[i].profession == p) hired = &colony.colonists[i];
    // The idle count above covers all trades, so it can be positive while nobody of this trade is
    // free.
    if (!hired) return texts().noIdleOfTrade[static_cast<size_t>(p - prPahar)];
    hired->working = 1;
    b.workers = add(b.workers, 1);
    // A working master adds a year to every building and a working doctor a year to every
    // colonist, himself included. fireOne and dismiss take the same year back, so a change here
    // must be made there too.
    if (p == prMaster) addToLifetimes(1);
    if (p == prVrach) addToLifespans(1);
    return {};
}

std::string_view Game::fireOne() {
    TBuilding& b = shownBuilding();
    // Never below zero, even for a count an opened file left negative.
    if (b.workers <= 0) return texts().nobodyToFire;
    const int32_t p = tradeOfWorkplace(curCell().kind);
    if (p < 0) return {};
    // The first working colonist of the trade in list order is released, whichever building is
    // shown.
    for (int32_t i = 0; i < colony.gs.population; ++i)
        if (colony.colonists[i].working != 0 && colony.colonists[i].profession == p) {
            colony.colonists[i].working = 0;
            break;
        }
    --b.workers;
    if (p == prMaster) addToLifetimes(-1);
    if (p == prVrach) addToLifespans(-1);
    return {};
}

void Game::hire() {
    if (const auto refusal = hireOne(); !refusal.empty()) {
        win_.memoAdd(refusal);
        return;
    }
    CountWorkforce();
    ShowStatus();
    ShowBuildingDialog();
}

void Game::fire() {
    if (const auto refusal = fireOne(); !refusal.empty()) {
        win_.memoAdd(refusal);
        return;
    }
    CountWorkforce();
    ShowStatus();
    ShowBuildingDialog();
}

// One hire after another, each seeing the counts the one before left, until the first refusal; a building
// whose kind takes no trade hires nobody and ends at once.
void Game::hireAll() {
    // Without a trade hireOne returns an empty text and changes nothing, so the loop below would
    // not end by itself.
    const bool hasTrade = tradeOfWorkplace(curCell().kind) >= 0;
    int32_t hired = 0;
    std::string_view refusal;
    while ((refusal = hireOne()).empty()) {
        // Needed inside the loop, because hireOne tests the stored idle count, which its own hire
        // does not lower.
        CountWorkforce();
        if (!hasTrade) break;
        ++hired;
    }
    // A refusal is told only when it came first. With three free places and two idle colonists of
    // the trade, two are hired, the third call is refused, and the memo reports 2 without the
    // reason.
    if (hired == 0 && !refusal.empty()) {
        win_.memoAdd(refusal);
        return;
    }
    win_.memoAdd(std::string(texts().hiredCount) + num(hired));
    ShowStatus();
    ShowBuildingDialog();
}

void Game::fireAll() {
    // For a kind without a trade fireOne succeeds without lowering the workers, so this flag is
    // what stops the loop after one call.
    const bool hasTrade = tradeOfWorkplace(curCell().kind) >= 0;
    int32_t fired = 0;
    std::string_view refusal;
    while ((refusal = fireOne()).empty() && hasTrade) ++fired;
    if (fired == 0 && !refusal.empty()) {
        win_.memoAdd(refusal);
        return;
    }
    win_.memoAdd(std::string(texts().firedCount) + num(fired));
    // One recount after the loop is enough: fireOne looks at the building's own workers, not at
    // the stored counts.
    CountWorkforce();
    ShowStatus();
    ShowBuildingDialog();
}

void Game::closeDialog() {
    win_.setVisible(Widget::Dialog, false);
    // Another panel that has become the current one stays so.
    if (session.panel == Panel::BuildingDialog) session.panel = Panel::None;
}

// ---- the census ----

// Deaths compact the list under the census; the shown colonist is then the last living one.
bool Game::clampCensusIndex() {
    if (colony.gs.population <= 0) {
        colony.gs.censusIndex = 0;
        // False tells the caller that there is no colonist to read at the index, even though it is
        // 0.
        return false;
    }
    // With 8 colonists an index of 10 becomes 7; a negative one is raised to 0 below.
    if (colony.gs.censusIndex >= colony.gs.population) colony.gs.censusIndex = colony.gs.population - 1;
    if (colony.gs.censusIndex < 0) colony.gs.censusIndex = 0;
    return true;
}

// Answers for the single-trade filters only: a code outside prPahar..prRybak matches none of them.
// The filter for everybody is tested by the callers before they come here.
bool Game::censusShows(int32_t i) const {
    const int32_t p = colony.colonists[static_cast<size_t>(i)].profession;
    return p >= prPahar && p <= prRybak && session.censusFilter[static_cast<size_t>(p - prPahar)];
}

void Game::openCensus() {
    if (colony.gs.population <= 0) return;
    // An open census does not block itself; opening it again just refreshes it.
    if (session.busy() && session.panel != Panel::Census) {
        win_.memoClear();
        win_.memoAdd(texts().censusNotNow);
        return;
    }
    ShowCensus();
    win_.setVisible(Widget::Census, true);
    session.panel = Panel::Census;
}

void Game::ShowCensus() {
    clampCensusIndex();
    tellCensus();
}

void Game::tellCensus() {
    for (int t = 0; t < kTrades; ++t)
        win_.setText(nthOf(Widget::FilterPloughmen, t),
                     std::string(texts().tradeCounts[t]) + num(colony.gs.nByProfession[t]));
    // The trade counts above are already written by now, so they stay current even in an empty
    // colony.
    if (colony.gs.censusIndex < 0 || colony.gs.censusIndex >= colony.gs.population) return;  // nobody to show
    const TColonist& c = colony.colonists[static_cast<size_t>(colony.gs.censusIndex)];
    const Texts& t = texts();
    win_.setText(Widget::ColonistName, std::string(t.name) + std::string(colonistName(c)));
    win_.setText(Widget::ColonistAge, std::string(t.age) + num(c.age) + std::string(t.years));
    win_.setText(Widget::ColonistTrade,
                 std::string(t.profession) + std::string(t.professionNames[static_cast<size_t>(c.profession)]));
    // Age is tested first, so anyone under 16 is shown as a child whatever the work flag says.
    win_.setText(Widget::ColonistWork, c.age < 16 ? t.stillChild : c.working > 0 ? t.working : t.idleAdult);
    win_.setText(Widget::ColonistNumber, num(colony.gs.censusIndex + 1));
}

void Game::nextColonist() {
    clampCensusIndex();
    // Also covers the empty colony, where index 0 is compared with -1.
    if (colony.gs.censusIndex >= colony.gs.population - 1) return;
    if (session.censusFilter[kFilterAll]) {
        ++colony.gs.censusIndex;
    } else {
        // When no later colonist passes the filter the index stays where it was.
        for (int32_t j = colony.gs.censusIndex + 1; j < colony.gs.population; ++j)
            if (censusShows(j)) {
                colony.gs.censusIndex = j;
                break;
            }
    }
    ShowCensus();
}

void Game::previousColonist() {
    clampCensusIndex();
    if (colony.gs.censusIndex <= 0) return;
    if (session.censusFilter[kFilterAll]) {
        --colony.gs.censusIndex;
    } else {
        for (int32_t j = colony.gs.censusIndex - 1; j >= 0; --j)
            if (censusShows(j)) {
                colony.gs.censusIndex = j;
                break;
            }
    }
    ShowCensus();
}

void Game::filterCensus(int32_t flag) {
    if (flag < 0 || flag > kFilterAll) return;
    // Exactly one flag is left set. The shown colonist does not change until the next step forward
    // or back.
    for (int k = 0; k < 10; ++k) {
        session.censusFilter[k] = k == flag;
        win_.setBackground(nthOf(Widget::FilterPloughmen, k), k == flag ? Colour::Silver : Colour::Olive);
    }
}

void Game::closeCensus() {
    win_.setVisible(Widget::Census, false);
    if (session.panel == Panel::Census) session.panel = Panel::None;
}

// ---- retraining and dismissal ----

void Game::retrain() {
    if (!clampCensusIndex()) return;
    const TColonist& c = colony.colonists[static_cast<size_t>(colony.gs.censusIndex)];
    // Every condition is checked before anything is paid, and only the first one that fails is
    // told.
    for (int r = 0; r < kResources; ++r)
        if (colony.gs.stock[r] < kRetrainPrice[r]) {
            win_.memoAdd(texts().retrainNotEnough);
            return;
        }
    if (colony.gs.nSchkola < 1) {
        win_.memoAdd(texts().noSchool);
        return;
    }
    if (c.working != 0) {
        win_.memoAdd(texts().retrainWorking);
        return;
    }
    if (c.profession == prBomj) {
        win_.memoAdd(texts().retrainHomeless);
        return;
    }
    if (c.profession == prRebenok) {
        win_.memoAdd(texts().retrainChild);
        return;
    }
    // While this flag is set, apply keeps the history step open, so the payment and the later
    // choice are undone together.
    session.choosingTrade = true;
    win_.setVisible(Widget::TradeChoice, true);
    win_.setEnabled(Widget::Census, false);
    for (auto item : kGameMenu) win_.setEnabled(item, false);
    // Each stock was compared with its price above, so none falls below zero.
    for (int r = 0; r < kResources; ++r) colony.gs.stock[r] = sub(colony.gs.stock[r], kRetrainPrice[r]);
    ShowStatus();
}

void Game::chooseTrade(int32_t trade) {
    // A number outside the trades leaves the choice open and the price paid.
    if (trade < 0 || trade >= kTrades) return;
    if (clampCensusIndex()) colony.colonists[static_cast<size_t>(colony.gs.censusIndex)].profession = prPahar + trade;
    closeTradeChoice();
    // Must come before ShowCensus, which prints the stored trade counts.
    CountProfessions();
    // A year taken during the choice can shift the list onto a child or a homeless colonist, whose new trade
    // then changes who is idle and what the colony eats.
    CountWorkforce();
    ShowStatus();
    ShowCensus();
}

// Undoes the locks that retrain set. The year's end calls it too when the colony dies out, so it
// must not depend on a colonist being there.
void Game::closeTradeChoice() {
    session.choosingTrade = false;
    win_.setVisible(Widget::TradeChoice, false);
    win_.setEnabled(Widget::Census, true);
    for (auto item : kGameMenu) win_.setEnabled(item, true);
}

void Game::dismiss() {
    if (!clampCensusIndex()) return;
    TColonist& c = colony.colonists[static_cast<size_t>(colony.gs.censusIndex)];
    if (c.working == 0) return;
    // Doctors and masters give years, so those are withdrawn and no income is recomputed; the
    // other trades change what their buildings yield.
    if (c.profession == prVrach) {
        addToLifespans(-1);
        takeWorkerFromEach(ckBolnica, false);
    } else if (c.profession == prMaster) {
        addToLifetimes(-1);
        takeWorkerFromEach(ckMasterskay, false);
    } else if (const int32_t kind = workplaceOfTrade(c.profession); kind >= 0) {
        takeWorkerFromEach(kind, true);
    }
    // Cleared before the recount, which goes by this flag.
    c.working = 0;
    CountWorkforce();
    CountProfessions();
    ShowBuildingDialog();
    ShowStatus();
    ShowCensus();
}

// The colonist's workplace is not recorded, so every building of his kind gives up one worker.
void Game::takeWorkerFromEach(int32_t kind, bool recomputeIncome) {
    for (int32_t i = 0; i < colony.buildingCount; ++i) {
        TBuilding& b = colony.buildings[i];
        // Buildings without workers are passed over, so no count goes negative. Three buildings of
        // the kind with 3, 0 and 1 workers end with 2, 0 and 0.
        if (b.kind != kind || b.workers <= 0) continue;
        --b.workers;
        if (!recomputeIncome) continue;
        // The current cell stays on the last building changed, and that is the one dismiss then
        // shows in the dialog.
        colony.gs.curX = b.x;
        colony.gs.curY = b.y;
        ComputeIncome();
    }
}

}  // namespace zarvel
