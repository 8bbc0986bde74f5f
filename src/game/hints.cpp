// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lines under the map say: the cell under the pointer and the control under the mouse.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {

// Kinds whose second line is the building's income; the others show their remark, if any.
constexpr bool showsIncome(int32_t kind) {
    // Kinds left out, such as ckHoom, ckSchkola and ckGorcentr, keep their remark in pointAtMap
    // even when they have a building record.
    return kind == ckPol || kind == ckLesopilka || kind == ckKamenolomny || kind == ckStorojka || kind == ckSchahta ||
           kind == ckRabpos || kind == ckRybackay;
}

using HintRow = std::pair<Widget, Hint>;  // a control, its hint

// The main window's controls other than the building buttons.
constexpr std::array<HintRow, 46> kMainHints = {{
    {Widget::Score, Hint::Score},
    {Widget::DemolishTool, Hint::Demolish},
    {Widget::FortifyTool, Hint::Fortify},
    {Widget::FoodIcon, Hint::Food},
    {Widget::Food, Hint::Food},
    {Widget::WoodIcon, Hint::Wood},
    {Widget::Wood, Hint::Wood},
    {Widget::StoneIcon, Hint::Stone},
    {Widget::Stone, Hint::Stone},
    {Widget::HidesIcon, Hint::Hides},
    {Widget::Hides, Hint::Hides},
    {Widget::IronIcon, Hint::Iron},
    {Widget::Iron, Hint::Iron},
    {Widget::Sun, Hint::Sun},
    {Widget::SecondSun, Hint::Sun},
    {Widget::Year, Hint::Year},
    {Widget::Population, Hint::Population},
    {Widget::Workers, Hint::Workers},
    {Widget::Idle, Hint::Idle},
    {Widget::Children, Hint::Children},
    {Widget::Homeless, Hint::Homeless},
    {Widget::Born, Hint::Born},
    {Widget::Died, Hint::Died},
    {Widget::Life, Hint::Life},
    {Widget::LeftTop, Hint::None},
    {Widget::MapPanel, Hint::None},
    {Widget::HintLine, Hint::None},
    {Widget::LeftMiddle, Hint::None},
    {Widget::Tools, Hint::None},
    {Widget::Right, Hint::None},
    {Widget::Main, Hint::None},
    {Widget::EndYear, Hint::EndYear},
    {Widget::MemoBox, Hint::Memo},
    {Widget::Memo, Hint::Memo},
    {Widget::HouseCount, Hint::Counter},
    {Widget::FieldCount, Hint::Counter},
    {Widget::GranaryCount, Hint::Counter},
    {Widget::SawmillCount, Hint::Counter},
    {Widget::QuarryCount, Hint::Counter},
    {Widget::LodgeCount, Hint::Counter},
    {Widget::WorkshopCount, Hint::Counter},
    {Widget::SchoolCount, Hint::Counter},
    {Widget::HospitalCount, Hint::Counter},
    {Widget::MineCount, Hint::Counter},
    {Widget::SettlementCount, Hint::Counter},
    {Widget::FisheryCount, Hint::Counter},
}};

// The building dialog's controls.
constexpr std::array<HintRow, 16> kDialogHints = {{
    {Widget::Fire, Hint::Fire},
    {Widget::Hire, Hint::Hire},
    {Widget::CloseDialog, Hint::CloseDialog},
    {Widget::Dialog, Hint::None},
    {Widget::DialogLifetime, Hint::Lifetime},
    {Widget::DialogPlaces, Hint::Places},
    {Widget::DialogMaxWorkers, Hint::MaxWorkers},
    {Widget::WorkingCaption, Hint::None},
    {Widget::DialogWorkersPart, Hint::None},
    {Widget::DialogWorking, Hint::Working},
    {Widget::IncomeCaption, Hint::None},
    {Widget::DialogFood, Hint::FoodIncome},
    {Widget::DialogWood, Hint::WoodIncome},
    {Widget::DialogStone, Hint::StoneIncome},
    {Widget::DialogHides, Hint::HidesIncome},
    {Widget::DialogIron, Hint::IronIncome},
}};

// The result points into the table itself, so the table must outlive it; hintOf passes only the
// two constant tables above, which last as long as the program.
template <size_t N>
const Hint* findHint(const std::array<HintRow, N>& table, Widget control) {
    auto it = std::find_if(table.begin(), table.end(), [&](const HintRow& h) { return h.first == control; });
    return it == table.end() ? nullptr : &it->second;
}

// The main window's hints, then the building dialog's; nullptr for a control without one.
const Hint* hintOf(Widget control) {
    // A null result means the control is in neither table. That differs from Hint::None, which is
    // a listed control whose own entry is shown.
    if (const Hint* hint = findHint(kMainHints, control)) return hint;
    return findHint(kDialogHints, control);
}

// Five numbers in resource order, joined by "-".
std::string joined(const Resources& r) {
    std::string s;
    for (int i = 0; i < kResources; ++i) {
        // The separator goes before each number but the first, so {10, 5, 0, 0, 2} gives
        // 10-5-0-0-2.
        if (i > 0) s += '-';
        s += std::to_string(r[i]);
    }
    return s;
}

// Uses row.kind as an index without a check, so a catalogue row must hold a kind from 0 to
// kCellKinds - 1.
std::string buildingHint(const CatalogueRow& row) {
    return std::string(kindTexts(row).buttonVerb) + std::string(texts().cellKindNames[static_cast<size_t>(row.kind)]) +
           " (" + joined(row.cost) + ")";
}

// Undoes cellPixel: cell c starts at pixel 31 * c + 1, so pixel 31 gives 30 / 31 = 0 and pixel 32
// gives 31 / 31 = 1. The clamp keeps the borders and anything outside on the map: pixel 466 gives
// 15, which becomes 14.
int32_t cellUnder(int pixel) { return std::clamp((pixel - 1) / kCellPitch, 0, kMapSize - 1); }

}  // namespace

void Game::pointAtMap(int x, int y) {
    // The cell is kept in the game state, so it goes into saves and snapshots. It must stay on the
    // map: it indexes the map just below, and readColony refuses a file where it does not.
    colony.gs.hoverX = cellUnder(x);
    colony.gs.hoverY = cellUnder(y);
    const TCell& cell = colony.map[colony.gs.hoverX][colony.gs.hoverY];

    // Cells count from 0 but are shown from 1, so pixel (1, 32) is cell (0, 1) and reads (1:2).
    std::string line = " (" + std::to_string(colony.gs.hoverX + 1) + ":" + std::to_string(colony.gs.hoverY + 1) + ")  ";
    std::string second;
    // The kind indexes the text tables, so one outside them leaves just the coordinates and an
    // empty second line.
    if (cell.kind >= 0 && cell.kind < kCellKinds) {
        const Texts& t = texts();
        const auto kind = static_cast<size_t>(cell.kind);
        // A cell pointing past the used buildings (only an opened file can do that) shows no building numbers.
        const bool hasRecord = cell.building >= 0 && cell.building < colony.buildingCount;
        // Bare ground has building 0 by default, so b may be set there too once the colony has a
        // building. The kind tests below, not b alone, keep that building's numbers off such
        // cells.
        const TBuilding* b = hasRecord ? &colony.buildings[static_cast<size_t>(cell.building)] : nullptr;
        line += t.cellSentences[kind];
        second = t.cellRemarks[kind];
        if (showsIncome(cell.kind) && b) second = std::string(t.incomeLine) + joined(b->income) + ")";
        // Cemeteries and hovels come at or before ckLachuga and get no years left. For the rest, a
        // lifetime of 50 at age 12 shows 38; sub wraps, since an opened file may hold extreme
        // values.
        if (cell.kind > ckLachuga && b)
            line += std::string(t.servesLine) + std::to_string(sub(b->lifetime, b->age)) + std::string(t.yearsLine);
    }
    win_.setText(Widget::SecondHintLine, second);
    win_.setText(Widget::HintLine, line);
}

void Game::pointAtBuildButton(int32_t kind) {
    // Cleared first, so a cell's remark or income does not linger beside a button's hint, even
    // when the kind has no catalogue row and the first line stays as it was.
    win_.setText(Widget::SecondHintLine, "");
    if (const CatalogueRow* row = catalogueByKind(kind)) win_.setText(Widget::HintLine, buildingHint(*row));
}

void Game::pointAt(Widget control) {
    win_.setText(Widget::SecondHintLine, "");
    // An unlisted control leaves the first line alone, while one listed with Hint::None replaces
    // it with that entry.
    if (const Hint* hint = hintOf(control)) win_.setText(Widget::HintLine, texts().hints[static_cast<size_t>(*hint)]);
}

// True for controls listed with Hint::None as well.
bool Game::hasHint(Widget control) { return hintOf(control) != nullptr; }

std::string Game::hintText(Widget control) {
    const Hint* hint = hintOf(control);
    return hint ? std::string(texts().hints[static_cast<size_t>(*hint)]) : std::string();
}

// Gives the text pointAtBuildButton would show without touching the window; empty for a kind the
// catalogue lacks.
std::string Game::buildButtonHint(int32_t kind) {
    const CatalogueRow* row = catalogueByKind(kind);
    return row ? buildingHint(*row) : std::string();
}

void Game::pointAtCensusFilter() { win_.setText(Widget::HintLine, texts().censusHint); }

void Game::pointAtCancel() { win_.setText(Widget::HintLine, texts().cancelHint); }

}  // namespace zarvel
