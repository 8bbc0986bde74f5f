// SPDX-License-Identifier: GPL-3.0-or-later
// Construction: selecting a kind, placing it, demolition, fortification, cancel, the cell report, removal.
#include <algorithm>
#include <string>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {
// Arming needs 250 iron, but only 200 is taken.
constexpr Resources kFortifyNeeds = {10000, 3000, 2000, 500, 250};
// Copied into session.pendingCost by armFortify and deducted only when a click finds a building,
// so an armed but unused fortification costs nothing.
constexpr Resources kFortifyPrice = {10000, 3000, 2000, 500, 200};
// Added to a building's lifetime while its age stays as it is, so a house with a lifetime of 23
// goes to 53. Repeated fortifying keeps adding.
constexpr int32_t kFortifyYears = 30;
// One constant for three places: a house built under a town centre, the standing houses when a
// centre rises, and the same houses when it is removed. They must agree, or building and removing
// a centre would leave houses with a changed number of places.
constexpr int32_t kCentreHousePlaces = 10;

// The lines the memo adds about a kind after its header; an empty second line is not shown.
std::array<std::string_view, 2> notesOf(int32_t kind) {
    const Texts& t = texts();
    switch (kind) {
        case ckZakroma: return {t.granaryNote, ""};
        case ckSchkola: return {t.schoolNote, ""};
        case ckGorcentr: return {t.centreNote, ""};
        case ckBolnica: return {t.hospitalNote, t.hospitalNote2};
        default: return {"", ""};
    }
}

void addNotes(Window& win, int32_t kind) {
    for (auto line : notesOf(kind))
        if (!line.empty()) win.memoAdd(line);
}

// Having exactly the price is enough, and a single short resource refuses the whole purchase.
bool affords(const Resources& stock, const Resources& cost) {
    for (int r = 0; r < kResources; ++r)
        if (stock[r] < cost[r]) return false;
    return true;
}

// Does not look at the stock first: the commands ask affords when they are armed, and the price is
// taken later, on the click that succeeds.
void pay(Resources& stock, const Resources& cost) {
    for (int r = 0; r < kResources; ++r) stock[r] = sub(stock[r], cost[r]);
}

// Answers -1 off the map, so neighbour lookups from an edge cell never index outside the table.
int32_t kindAt(const MapTable& map, int32_t x, int32_t y) { return onMap(x, y) ? map[x][y].kind : -1; }

bool sidesHave(const MapTable& map, int32_t x, int32_t y, int32_t kind, bool leftRightOnly) {
    // Catalogue rows use -1 for "no neighbour kind", the same value kindAt gives off the map.
    // Without this line a granary at x = 0 would pass its rule, because its orNear of -1 would
    // equal the missing cell on the left.
    if (kind < 0) return false;
    if (kindAt(map, x - 1, y) == kind || kindAt(map, x + 1, y) == kind) return true;
    return !leftRightOnly && (kindAt(map, x, y - 1) == kind || kindAt(map, x, y + 1) == kind);
}

std::string headerLine(const CatalogueRow& row, int32_t x, int32_t y) {
    // Cells count from 0 inside and from 1 on the screen: x = 4, y = 0 is shown as 5:1.
    return std::string(kindTexts(row).header) + std::to_string(x + 1) + ":" + std::to_string(y + 1) + ")";
}

// The building a cell holds, or nullptr for terrain, cemeteries, hovels and a cell whose index is out of the list.
TBuilding* buildingOn(const TCell& cell, BuildingTable& buildings, int32_t count) {
    if (cell.kind < ckHoom || cell.kind > ckGorcentr) return nullptr;
    // The limit is the smaller of the count and the table size, so neither a stale index nor an
    // oversized count reaches past the array. The pointer names a slot, not a building: after
    // takeDown shifts the list, the same slot may hold the next one.
    if (cell.building < 0 || cell.building >= std::min(count, kMaxBuildings)) return nullptr;
    return &buildings[static_cast<size_t>(cell.building)];
}
}  // namespace

// ---- selection ----

void Game::sayBusy() {
    win_.memoClear();
    win_.memoAdd(texts().busy);
}

void Game::SayNoResources() {
    win_.memoClear();
    win_.memoAdd(texts().noResources);
}

void Game::selectKind(int32_t kind) {
    const CatalogueRow* row = catalogueByKind(kind);
    if (!row) return;
    // Another kind may replace a selected one.
    if (session.busy() && session.armed != Armed::Build) {
        sayBusy();
        return;
    }
    // Starts from a blank building so that nothing of an earlier selection survives, even when the
    // new kind turns out to be too dear.
    session.pending = TBuilding{};
    session.pending.lifetime = 0;
    session.pending.x = colony.gs.curX;
    session.pending.y = colony.gs.curY;
    // Disarmed before the price is checked: choosing a kind the colony cannot afford also drops
    // the kind selected before it.
    session.armed = Armed::None;
    if (!affords(colony.gs.stock, row->cost)) {
        SayNoResources();
        return;
    }
    win_.memoClear();
    win_.memoAdd(kindTexts(*row).prompt);
    session.armed = Armed::Build;
    session.pendingKind = row->kind;
    session.pending.kind = row->kind;
    // These are copies, so placeSelected can raise the places of this one building without
    // altering the catalogue row.
    session.pending.places = row->places;
    session.pending.lifetime = row->lifetime;
    session.pending.maxWorkers = row->maxWorkers;
    session.pending.income = row->income;
    session.pendingCost = row->cost;
}

// ---- the map click ----

void Game::clickCell() {
    // An open panel swallows the click, which keeps the current cell fixed while the building
    // dialog describes it.
    if (session.panel != Panel::None) return;
    if (!onMap(colony.gs.hoverX, colony.gs.hoverY)) return;  // no cell under the pointer
    // The current cell has to move before the switch, since each branch below works on curX and
    // curY, not on the hover position.
    colony.gs.curX = colony.gs.hoverX;
    colony.gs.curY = colony.gs.hoverY;
    switch (session.armed) {
        case Armed::None: cellReport(); break;
        case Armed::Build: placeSelected(); break;
        case Armed::Demolish: demolishBranch(); break;
        case Armed::Fortify: fortifyBranch(); break;
    }
}

// The one reading of the placing rules, for the click and for the question asked before it.
Placing Game::placingOf(int32_t kind, int32_t x, int32_t y) const {
    const CatalogueRow* row = catalogueByKind(kind);
    if (!row || !onMap(x, y)) return Placing::Occupied;
    // A full list cannot take another building, whatever the cell shows.
    if (colony.map[x][y].kind != ckPusto || colony.buildingCount >= kMaxBuildings || colony.buildingCount < 0)
        return Placing::Occupied;
    bool allowed = true;
    // The neighbour rules look only at side cells, never diagonals. The population rules are
    // strict: a threshold of 60 needs at least 61 colonists.
    switch (row->rule) {
        case PlaceRule::None: break;
        case PlaceRule::Neighbour:
            allowed = sidesHave(colony.map, x, y, row->near, false) || sidesHave(colony.map, x, y, row->orNear, false);
            break;
        case PlaceRule::LeftOrRight: allowed = sidesHave(colony.map, x, y, row->near, true); break;
        case PlaceRule::PopulationOver:
        case PlaceRule::TownCentre: allowed = colony.gs.population > row->threshold; break;
    }
    if (!allowed) return Placing::RuleBroken;
    // Asked after the population, so with 200 colonists or fewer a second centre is refused for
    // the broken rule and not for being the second.
    if (row->rule == PlaceRule::TownCentre && colony.gs.nGorcentr > 0) return Placing::SecondCentre;
    return Placing::Fits;
}

PlaceCue Game::mayStand(int32_t kind, int32_t x, int32_t y) const {
    const CatalogueRow* row = catalogueByKind(kind);
    if (!row) return {false, texts().cannotBuild};
    // Uses the same verdicts and refusal texts as placeSelected, but only returns them: neither
    // the memo nor the armed command changes.
    switch (placingOf(kind, x, y)) {
        case Placing::Occupied: return {false, texts().cannotBuild};
        case Placing::RuleBroken: return {false, kindTexts(*row).refusal};
        case Placing::SecondCentre: return {false, texts().onlyOneCentre};
        case Placing::Fits: break;
    }
    // The price was met when the kind was chosen, but a year since may have eaten into the stock.
    if (!affords(colony.gs.stock, row->cost)) return {false, texts().noResources};
    return {true, {}};
}

void Game::placeSelected() {
    const CatalogueRow* row = catalogueByKind(session.pendingKind);
    if (!row) return;
    // An occupied cell or a broken rule leaves the kind armed, so the player can try another cell
    // at once. A second centre disarms it, because that refusal does not depend on the cell.
    switch (placingOf(session.pendingKind, colony.gs.curX, colony.gs.curY)) {
        case Placing::Occupied: win_.memoAdd(texts().cannotBuild); return;
        case Placing::RuleBroken:
            win_.memoClear();
            win_.memoAdd(kindTexts(*row).refusal);
            return;
        case Placing::SecondCentre:
            win_.memoClear();
            win_.memoAdd(texts().onlyOneCentre);
            session.armed = Armed::None;
            win_.memoAdd(texts().cancelled);
            return;
        case Placing::Fits: break;
    }

    // A house built while a centre stands gets the bonus on its own copy: 20 places become 30.
    if (session.pendingKind == ckHoom && colony.gs.nGorcentr > 0)
        session.pending.places = add(session.pending.places, kCentreHousePlaces);
    // A new centre gives the houses already standing the same bonus, so the order of building
    // house and centre makes no difference. takeDown takes it back.
    if (session.pendingKind == ckGorcentr)
        for (int32_t i = 0; i < colony.buildingCount; ++i)
            if (colony.buildings[i].kind == ckHoom)
                colony.buildings[i].places = add(colony.buildings[i].places, kCentreHousePlaces);

    PlacePending();
    session.armed = Armed::None;
    // Charges the price remembered by selectKind, and only after every refusal above has returned.
    pay(colony.gs.stock, session.pendingCost);
    win_.memoClear();
    win_.memoAdd(kindTexts(*row).success);
    CountBuildings();
    session.pendingKind = 0;
    ShowStatus();
}

// ---- demolition, fortification, cancel ----

void Game::armDemolish() {
    // Stricter than selectKind: a selected building kind is not replaced here, it has to be
    // cancelled or placed first.
    if (session.busy()) {
        sayBusy();
        return;
    }
    win_.memoClear();
    win_.memoAdd(texts().demolishPrompt);
    session.armed = Armed::Demolish;
}

void Game::armFortify() {
    if (session.busy()) {
        sayBusy();
        return;
    }
    // Checked against the needs, while the price stored below is the smaller sum that will be
    // paid.
    if (!affords(colony.gs.stock, kFortifyNeeds)) {
        win_.memoClear();
        win_.memoAdd(texts().notEnough);
        return;
    }
    session.armed = Armed::Fortify;
    session.pendingCost = kFortifyPrice;
    win_.memoClear();
    win_.memoAdd(texts().fortifyPrompt);
}

void Game::cancel() {
    // Nothing has to be refunded, as prices are taken only on success. The pending building is
    // left as it is, since selectKind overwrites it.
    if (session.panel == Panel::Census || session.armed == Armed::None) return;
    session.armed = Armed::None;
    win_.memoClear();
    win_.memoAdd(texts().cancelled);
}

void Game::demolishBranch() {
    // Narrower than takeDown's own test: buildingOn rejects cemeteries and hovels, which takeDown
    // would accept. A miss keeps demolition armed for another click.
    if (buildingOn(curCell(), colony.buildings, colony.buildingCount)) {
        removeCurrentBuilding();
        session.armed = Armed::None;
    } else {
        win_.memoClear();
        win_.memoAdd(texts().cannotDemolish);
    }
}

void Game::fortifyBranch() {
    TBuilding* b = buildingOn(curCell(), colony.buildings, colony.buildingCount);
    if (!b) {
        win_.memoClear();
        win_.memoAdd(texts().cannotFortify);
        return;
    }
    // Changes the building in the list itself through the pointer. A miss has returned above,
    // unpaid and still armed.
    b->lifetime = add(b->lifetime, kFortifyYears);
    win_.memoClear();
    win_.memoAdd(texts().fortified);
    pay(colony.gs.stock, session.pendingCost);
    ShowStatus();
    session.armed = Armed::None;
}

// ---- the cell report ----

void Game::cellReport() {
    const TCell& cell = curCell();
    // The kind serves directly as an index into groundReports, so the texts must follow the order
    // of the kinds from ckPusto to ckLachuga.
    if (cell.kind >= ckPusto && cell.kind <= ckLachuga) {
        win_.memoClear();
        win_.memoAdd(texts().groundReports[static_cast<size_t>(cell.kind)]);
        return;
    }
    const CatalogueRow* row = catalogueByKind(cell.kind);
    const TBuilding* b = buildingOn(cell, colony.buildings, colony.buildingCount);
    if (!row || !b) return;
    const std::string header = headerLine(*row, colony.gs.curX, colony.gs.curY);
    win_.memoClear();
    // A kind that employs people opens the dialog, with only its notes in the memo; the others are
    // described entirely in the memo.
    if (row->maxWorkers > 0) {
        addNotes(win_, cell.kind);
        win_.setText(Widget::Dialog, header);
        win_.setVisible(Widget::DialogWorkersPart, true);
        ShowBuildingDialog();
        win_.setVisible(Widget::Dialog, true);
        // From here clickCell ignores the map until the panel is closed.
        session.panel = Panel::BuildingDialog;
        return;
    }
    win_.memoAdd(header);
    if (cell.kind == ckHoom)
        win_.memoAdd(std::string(texts().housePlaces) + std::to_string(b->places) + std::string(texts().people));
    addNotes(win_, cell.kind);
    // Years left, not total life: a lifetime of 23 at age 5 shows 18.
    win_.memoAdd(std::string(texts().serves) + std::to_string(sub(b->lifetime, b->age)) + std::string(texts().years));
}

// ---- the screen in another language ----

// What the panels show now, told again; the lines under the map wait for the pointer's next move, and the memo
// keeps what it said.
void Game::retell() {
    win_.setText(Widget::HintLine, "");
    win_.setText(Widget::SecondHintLine, "");
    editMenuWritten_ = false;
    showEditMenu();
    if (!playing_) {
        win_.setText(Widget::Year, texts().startTitle);
        return;
    }
    showCounters();
    tellCensus();
    // The dialog's title and contents are built from texts, so an open one is written again for
    // the current cell; with another panel or none there is nothing more to do.
    if (session.panel != Panel::BuildingDialog) return;
    if (const CatalogueRow* row = catalogueByKind(curCell().kind)) {
        win_.setText(Widget::Dialog, headerLine(*row, colony.gs.curX, colony.gs.curY));
        ShowBuildingDialog();
    }
}

// ---- removal ----

void Game::removeCurrentBuilding() {
    // takeDown answers whether workers were released, not whether something was removed. The
    // workforce tallies are redone only in that case, the building tallies and the status every
    // time.
    if (takeDown()) {
        CountWorkforce();
        CountProfessions();
    }
    CountBuildings();
    ShowStatus();
}

bool Game::takeDown() {
    if (!onMap(colony.gs.curX, colony.gs.curY)) return false;
    TCell& cell = curCell();
    if (cell.kind < ckMogila) return false;  // terrain holds no building
    const int32_t count = std::min(colony.buildingCount, kMaxBuildings);
    const int32_t index = cell.building;
    if (index < 0 || index >= count) return false;  // the cell points at no building of the list
    // A copy, not a reference: the shift below overwrites this slot, and the workers are still
    // needed for the return value.
    const TBuilding b = colony.buildings[static_cast<size_t>(index)];

    win_.memoAdd(std::string(texts().removed) + std::string(removalName(cell.kind)));

    // Undoes the bonus given in placeSelected, so houses with 30 places return to 20.
    if (cell.kind == ckGorcentr)
        for (int32_t i = 0; i < count; ++i)
            if (colony.buildings[i].kind == ckHoom)
                colony.buildings[i].places = sub(colony.buildings[i].places, kCentreHousePlaces);

    if (b.workers != 0) {
        const int32_t profession = tradeOfWorkplace(b.kind);
        // Bounded to the table, so a wrong population count cannot lead the loops past the last
        // colonist.
        const int32_t population = std::clamp(colony.gs.population, 0, kMaxColonists);
        int32_t released = 0;
        for (int32_t i = 0; i < population; ++i) {
            TColonist& c = colony.colonists[static_cast<size_t>(i)];
            // Colonists carry a trade but no workplace, so the first working ones of that trade in
            // the list are released, as many as the building employed. If fewer are found, the
            // loop simply ends with the population.
            if (c.profession == profession && c.working > 0) {
                c.working = 0;
                ++released;
            }
            if (released == b.workers) break;
        }
        // Each working master had added a year to every building, each working doctor a year to every life.
        if (b.kind == ckMasterskay)
            for (int32_t i = 0; i < count; ++i)
                colony.buildings[i].lifetime = sub(colony.buildings[i].lifetime, b.workers);
        if (b.kind == ckBolnica)
            for (int32_t i = 0; i < population; ++i)
                colony.colonists[static_cast<size_t>(i)].lifespan =
                    sub(colony.colonists[static_cast<size_t>(i)].lifespan, b.workers);
    }

    // Closes the gap without changing the order: removing index 2 of 5 moves 3 to 2 and 4 to 3.
    // Each moved building's map cell must get the new index, or it would point at its neighbour in
    // the list.
    for (int32_t i = index; i + 1 < count; ++i) {
        colony.buildings[static_cast<size_t>(i)] = colony.buildings[static_cast<size_t>(i) + 1];
        const TBuilding& moved = colony.buildings[static_cast<size_t>(i)];
        if (onMap(moved.x, moved.y)) colony.map[moved.x][moved.y].building = i;
    }
    // After the shift the last slot is a duplicate, so it is blanked. The count is at least 1
    // here, because a valid index was found.
    colony.buildings[static_cast<size_t>(count) - 1] = TBuilding{};
    colony.buildingCount = count - 1;

    // Done last, because the removal text and the centre check above still read the old kind from
    // this cell.
    cell.kind = ckPusto;
    cell.building = 0;
    win_.drawCell(cellPixel(colony.gs.curX), cellPixel(colony.gs.curY), ckPusto);
    return b.workers != 0;
}

}  // namespace zarvel
