// SPDX-License-Identifier: GPL-3.0-or-later
// The core of a game: chance, reset, start-up, the map, a new colony, the counters and the status panels.
#include "game.h"

#include <memory>
#include <string>

#include "catalogue.h"
#include "num.h"
#include "texts.h"

namespace zarvel {

namespace {
// Runs a colony from founding to status display. A move arrives in dispatch and goes to one
// handler; newGame resets the state, draws a map and 25 colonists, then counts and shows them. The
// colonist and building tables are the source, while the counters and income in colony.gs are
// derived from them and go stale until recomputed. So a change to the tables needs the matching
// count first, then ShowStatus, which works out income from those counts and writes the panels.
// Random numbers here come through Rnd from session.rng, so the order of draws decides what a seed
// produces.
constexpr std::array kPlayPanels = {Widget::Right, Widget::Tools, Widget::LeftTop, Widget::LeftMiddle, Widget::Map};

std::string num(int32_t v) { return std::to_string(v); }
}  // namespace

Game::Game(Window& window, uint32_t seed) : win_(window) { session.rng.seed(seed); }

// Gives 0 to n - 1 by taking the remainder of one draw: Rnd(6) + 4 lies between 4 and 9. Adding,
// dropping or reordering a call shifts the numbers that later calls receive.
int32_t Game::Rnd(int32_t n) {
    if (n <= 0) return 0;  // a negative bound has no range; it draws nothing
    return static_cast<int32_t>(session.rng.next() % static_cast<uint32_t>(n));
}

void Game::dispatch(Move move) {
    switch (move.act) {
        case Act::NewGame:
            // Copies the old colony's figures before newGame runs, because ResetGame wipes year,
            // score and population.
            outcome_.ended = EndedColony{Ending::NewGame, colony.gs.year, colony.gs.score, colony.gs.population};
            newGame();
            break;
        case Act::Open: open(); break;
        case Act::Save: save(); break;
        case Act::SelectKind: selectKind(move.arg); break;
        case Act::ChooseCell: clickCell(); break;
        case Act::ArmDemolish: armDemolish(); break;
        case Act::ArmFortify: armFortify(); break;
        case Act::Cancel: cancel(); break;
        case Act::EndYear: endYear(); break;
        case Act::Hire: hire(); break;
        case Act::Fire: fire(); break;
        case Act::HireAll: hireAll(); break;
        case Act::FireAll: fireAll(); break;
        case Act::CloseDialog: closeDialog(); break;
        case Act::OpenCensus: openCensus(); break;
        case Act::PreviousColonist: previousColonist(); break;
        case Act::NextColonist: nextColonist(); break;
        case Act::FilterCensus: filterCensus(move.arg); break;
        case Act::CloseCensus: closeCensus(); break;
        case Act::Retrain: retrain(); break;
        case Act::ChooseTrade: chooseTrade(move.arg); break;
        case Act::Dismiss: dismiss(); break;
        case Act::ShowHelp: showHelp(); break;
        case Act::CloseHelp: closeHelp(); break;
        case Act::Undo: undo(); break;
        case Act::Redo: redo(); break;
    }
}

// A new colony with the pointer's cell kept, and nothing armed or open but the retraining choice and the help.
void Game::ResetGame() {
    // The pointer's cell is read out first, since rebuilding the colony in place overwrites it.
    // The generator in session is left alone, so a second new game continues the same sequence
    // instead of repeating the first map.
    const int32_t hoverX = colony.gs.hoverX, hoverY = colony.gs.hoverY;
    std::construct_at(&colony);  // a fresh colony made in place: a temporary would add its size to the stack
    colony.gs.hoverX = hoverX;
    colony.gs.hoverY = hoverY;
    colony.gs.curX = 1;
    colony.gs.curY = 1;
    session.pendingKind = 0;
    session.pendingCost = {};
    session.armed = Armed::None;
    session.panel = Panel::None;
}

// Leaves the play panels and the year button disabled, so they stay out of use until enablePlay
// turns them on for a colony.
void Game::start() {
    win_.setText(Widget::Year, texts().startTitle);
    DrawGrid();
    ResetGame();
    for (auto name : kPlayPanels) win_.setEnabled(name, false);
    win_.setEnabled(Widget::EndYear, false);
    showEditMenu();
}

namespace {
// The phase is wrapped on entry, not after the increment, so it may rest at 4 between calls: frame
// 3 is shown, phase becomes 4, and the next call sets it to 0 before showing. Each sun passes its
// own counter.
void nextSunFrame(Window& win, Widget sun, int32_t& phase) {
    if (phase > 3) phase = 0;
    win.showSunFrame(sun, phase);
    ++phase;
}
}  // namespace

void Game::turnSun() { nextSunFrame(win_, Widget::Sun, session.sunPhase); }
void Game::turnSecondSun() { nextSunFrame(win_, Widget::SecondSun, session.sunPhase_2); }

void Game::showHelp() {
    session.helpShown = true;
    win_.setVisible(Widget::Help, true);
}
void Game::closeHelp() {
    session.helpShown = false;
    win_.setVisible(Widget::Help, false);
}

// ---- map ----

void Game::DrawGrid() { win_.drawGrid(); }

void Game::RedrawMap() {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) win_.drawCell(cellPixel(x), cellPixel(y), colony.map[x][y].kind);
}

void Game::PlacePending() { placeBuilding(session.pending); }

// Appends the building at index buildingCount and stores that index in the cell, which is how the
// map finds its building later. Needs a free slot in the table and curX, curY on the map. Counters
// and income are not refreshed here, so the caller does that.
void Game::placeBuilding(const TBuilding& templ) {
    const int32_t b = colony.buildingCount;
    TBuilding& nb = colony.buildings[static_cast<size_t>(b)];
    nb = templ;
    // Set after the template is copied, or the template's own coordinates would replace the chosen
    // cell.
    nb.x = colony.gs.curX;
    nb.y = colony.gs.curY;
    TCell& cell = curCell();
    cell.kind = nb.kind;
    cell.building = b;
    win_.drawCell(cellPixel(colony.gs.curX), cellPixel(colony.gs.curY), cell.kind);
    ++colony.buildingCount;
}

// ---- new game ----

void Game::enablePlay() {
    playing_ = true;
    for (auto name : kPlayPanels) win_.setEnabled(name, true);
    win_.setVisible(Widget::Dialog, false);
    win_.setVisible(Widget::Census, false);
    win_.setEnabled(Widget::EndYear, true);
}

// ResetGame has to come before the values below it, since it replaces the whole colony. The map is
// drawn from the generator before the colonists are, so changing the terrain counts also changes
// the people a seed gives.
void Game::newGame() {
    outcome_.newColony = true;
    enablePlay();
    ResetGame();
    colony.gs.year = 0;
    colony.gs.score = 0;
    colony.gs.stock = {40000, 2000, 800, 390, 60};
    colony.gs.averageLife = 80;

    const int32_t mountains = Rnd(6) + 4;
    const int32_t forests = Rnd(8) + 4;
    const int32_t lakes = Rnd(4) + 1;
    // Mountains do not check the cell, so two may fall on the same one and the map can show fewer
    // than were drawn.
    for (int32_t i = 0; i < mountains; ++i) {
        const int32_t x = Rnd(15);
        const int32_t y = Rnd(15);
        colony.map[x][y].kind = ckGory;
    }
    auto scatter = [this](int32_t count, TCellKind kind) {
        for (int32_t i = 0; i < count; ++i) {
            int32_t x, y;
            // Redraws until the cell is ckPusto, so forests and lakes never overlap anything and
            // their counts are exact. At most 9 mountains, 11 forests and 4 lakes take 24 of the
            // 225 cells, so a free one remains.
            do {
                x = Rnd(15);
                y = Rnd(15);
            } while (colony.map[x][y].kind != ckPusto);
            colony.map[x][y].kind = kind;
        }
    };
    scatter(forests, ckLes);
    scatter(lakes, ckOzero);

    for (int i = 0; i < 25; ++i) AddColonist();
    // Set by hand because CountProfessions, called below, does not touch idle.
    colony.gs.idle = colony.gs.population;
    // AddColonist makes newborn children; this turns them into adults aged 19 to 25.
    for (int32_t i = 0; i < colony.gs.population; ++i) {
        colony.colonists[i].age = Rnd(7) + 19;
        colony.colonists[i].profession = prNahlebnik;
    }
    // One trade for each of the 25 colonists added above, by index. Keep the length equal to that
    // loop's count: a longer list would write past the living colonists, a shorter one would leave
    // some as prNahlebnik.
    static constexpr std::array<int32_t, 25> kStartTrades = {
        prPahar,   prPahar,   prRybak,   prPahar,    prPahar,    prPahar,    prLesorub,  prLesorub,  prLesorub,
        prLesorub, prLesorub, prLesorub, prKamnetes, prKamnetes, prKamnetes, prKamnetes, prKamnetes, prOhotnik,
        prOhotnik, prLesorub, prOhotnik, prOhotnik,  prRybak,    prRybak,    prPahar,
    };
    for (size_t i = 0; i < kStartTrades.size(); ++i) colony.colonists[i].profession = kStartTrades[i];

    // Must precede ShowStatus, whose food bill uses the homeless and children counts: 25 adults
    // with no buildings give a food income of -2500.
    CountProfessions();
    ShowStatus();
    RedrawMap();
}

// Appends a newborn at index population, so the table needs a free slot. Either branch makes three
// draws in all: sex, name, lifespan. The name ranges differ by sex, and the lifespan is 60 to 109.
// Only population is updated; the other counters wait for a recount.
void Game::AddColonist() {
    TColonist c;
    if (Rnd(2) == 0) {
        c.name = Rnd(36);
        c.male = 1;
    } else {
        c.name = Rnd(17);
        c.male = 0;
    }
    c.lifespan = Rnd(50) + 60;
    c.age = 0;
    c.profession = prRebenok;
    c.working = 0;
    colony.colonists[static_cast<size_t>(colony.gs.population)] = c;
    ++colony.gs.population;
}

// ---- economy and counters ----

namespace {
// Yield per worker of each kind; a zero leaves that income alone, a kind of all zeros is no production.
constexpr std::array<Resources, kCellKinds> kPerWorker = [] {
    std::array<Resources, kCellKinds> rates{};
    rates[ckPol] = {500, 0, 0, 0, 0};
    rates[ckLesopilka] = {0, 20, 0, 0, 0};
    rates[ckKamenolomny] = {0, 0, 15, 0, 0};
    rates[ckStorojka] = {0, 0, 0, 10, 0};
    rates[ckSchahta] = {0, 0, 0, 0, 5};
    // The one kind here with two yields: 4 workers earn 40 in slot 2 and 28 in slot 4.
    rates[ckRabpos] = {0, 0, 10, 0, 7};
    rates[ckRybackay] = {400, 0, 0, 0, 0};
    return rates;
}();
}  // namespace

// The range check guards the table index. A resource with a zero rate keeps whatever income the
// building already holds, rather than being cleared.
void Game::recomputeIncomeOf(TBuilding& b) {
    if (b.kind < 0 || b.kind >= kCellKinds) return;
    const Resources& rate = kPerWorker[static_cast<size_t>(b.kind)];
    for (int r = 0; r < kResources; ++r)
        if (rate[r] != 0) b.income[r] = mul(b.workers, rate[r]);
}

// Leaves before reading cell.building when the cell's kind produces nothing, so that index is used
// for production buildings only.
void Game::recomputeBuildingOnCurrentCell() {
    const TCell& cell = curCell();
    if (cell.kind < 0 || cell.kind >= kCellKinds || kPerWorker[static_cast<size_t>(cell.kind)] == Resources{}) return;
    recomputeIncomeOf(colony.buildings[static_cast<size_t>(cell.building)]);
}

// Only the building on the current cell is recomputed; the rest contribute their stored income, so
// a change of workers elsewhere needs recomputeIncomeOf first. The stock is not changed.
void Game::ComputeIncome() {
    recomputeBuildingOnCurrentCell();
    Resources total{};
    for (int32_t i = 0; i < colony.buildingCount; ++i)
        for (int r = 0; r < kResources; ++r) total[r] = add(total[r], colony.buildings[i].income[r]);
    // Homeless and children come from the last count. With 30 people, 5 homeless and 10 children,
    // 15 adults eat 1500, the homeless 600 and the children 500, so 2600 is taken from food, which
    // may go below zero.
    const int32_t adults = sub(sub(colony.gs.population, colony.gs.homeless), colony.gs.children);
    const int32_t eaten = add(add(mul(adults, 100), mul(colony.gs.homeless, 120)), mul(colony.gs.children, 50));
    total[rsFood] = sub(total[rsFood], eaten);
    colony.gs.income = total;
}

namespace {
// Returns null for a kind without a counter, which callers must allow for when the kind comes from
// data.
int32_t* buildingCounter(GameState& gs, int32_t kind) {
    switch (kind) {
        case ckLachuga: return &gs.nLachuga;
        case ckHoom: return &gs.nHoom;
        case ckPol: return &gs.nPol;
        case ckZakroma: return &gs.nZakroma;
        case ckLesopilka: return &gs.nLesopilka;
        case ckKamenolomny: return &gs.nKamenolomny;
        case ckStorojka: return &gs.nStorojka;
        case ckMasterskay: return &gs.nMasterskay;
        case ckSchkola: return &gs.nSchkola;
        case ckBolnica: return &gs.nBolnica;
        case ckSchahta: return &gs.nSchahta;
        case ckRabpos: return &gs.nRabpos;
        case ckRybackay: return &gs.nRybackay;
        case ckGorcentr: return &gs.nGorcentr;
        default: return nullptr;
    }
}
}  // namespace

void Game::CountBuildings() {
    // Dereferences without a null check, so every value from ckLachuga to ckGorcentr needs a case
    // in buildingCounter; a kind added between them must get one too.
    for (int32_t kind = ckLachuga; kind <= ckGorcentr; ++kind) *buildingCounter(colony.gs, kind) = 0;
    for (int32_t i = 0; i < colony.buildingCount; ++i)
        if (int32_t* counter = buildingCounter(colony.gs, colony.buildings[i].kind)) ++*counter;
}

// Recounts trades, children and homeless, but not workers or idle, which CountWorkforce handles.
// Slot 0 of nByProfession is prPahar, and a profession outside the tested ones is counted nowhere.
void Game::CountProfessions() {
    colony.gs.nByProfession = {};
    colony.gs.homeless = 0;
    colony.gs.children = 0;
    for (int32_t i = 0; i < colony.gs.population; ++i) {
        const int32_t p = colony.colonists[i].profession;
        if (p == prRebenok)
            ++colony.gs.children;
        else if (p == prBomj)
            ++colony.gs.homeless;
        else if (p >= prPahar && p <= prRybak)
            ++colony.gs.nByProfession[static_cast<size_t>(p - prPahar)];
    }
}

// Leaves nByProfession alone, so a change of trade needs CountProfessions as well. Idle means no
// work and a profession above prBomj, which keeps the homeless out of it.
void Game::CountWorkforce() {
    colony.gs.workers = colony.gs.idle = colony.gs.children = colony.gs.homeless = 0;
    for (int32_t i = 0; i < colony.gs.population; ++i) {
        const TColonist& c = colony.colonists[i];
        if (c.profession == prRebenok) ++colony.gs.children;
        if (c.working == 0 && c.profession > prBomj) ++colony.gs.idle;
        if (c.profession == prBomj) ++colony.gs.homeless;
        if (c.working > 0) ++colony.gs.workers;
    }
}

// ---- status ----

void Game::ShowStatus() {
    ComputeIncome();
    showCounters();
}

// Prints colony.gs as it stands, without recomputing anything.
void Game::showCounters() {
    const Texts& t = texts();
    win_.setText(Widget::Year, std::string(t.year) + num(colony.gs.year));
    // Relies on the five stock widgets following Widget::Food in resource order. A line reads like
    // 40000+[-2500]: stock, then yearly income.
    for (int r = 0; r < kResources; ++r)
        win_.setText(nthOf(Widget::Food, r), num(colony.gs.stock[r]) + "+[" + num(colony.gs.income[r]) + "]");
    win_.setText(Widget::Population, std::string(t.population) + num(colony.gs.population));
    win_.setText(Widget::Workers, std::string(t.workers) + num(colony.gs.workers));
    win_.setText(Widget::Idle, std::string(t.idle) + num(colony.gs.idle));
    win_.setText(Widget::Children, std::string(t.children) + num(colony.gs.children));
    win_.setText(Widget::Homeless, std::string(t.homeless) + num(colony.gs.homeless));
    win_.setText(Widget::Born, std::string(t.born) + num(colony.gs.born));
    win_.setText(Widget::Died, std::string(t.died) + num(colony.gs.died));
    win_.setText(Widget::Life, std::string(t.averageLife) + num(colony.gs.averageLife) + std::string(t.years));
    // nLachuga and nGorcentr are counted but have no label here.
    const std::array<std::pair<Widget, int32_t>, 12> counters = {{
        {Widget::HouseCount, colony.gs.nHoom},
        {Widget::FieldCount, colony.gs.nPol},
        {Widget::GranaryCount, colony.gs.nZakroma},
        {Widget::SawmillCount, colony.gs.nLesopilka},
        {Widget::QuarryCount, colony.gs.nKamenolomny},
        {Widget::LodgeCount, colony.gs.nStorojka},
        {Widget::WorkshopCount, colony.gs.nMasterskay},
        {Widget::SchoolCount, colony.gs.nSchkola},
        {Widget::HospitalCount, colony.gs.nBolnica},
        {Widget::MineCount, colony.gs.nSchahta},
        {Widget::SettlementCount, colony.gs.nRabpos},
        {Widget::FisheryCount, colony.gs.nRybackay},
    }};
    for (const auto& [label, value] : counters) win_.setText(label, num(value));
    win_.setText(Widget::Score, std::string(t.score) + num(colony.gs.score));
}

}  // namespace zarvel
