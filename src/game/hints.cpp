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
    return kind == ckPol || kind == ckLesopilka || kind == ckKamenolomny || kind == ckStorojka || kind == ckSchahta ||
           kind == ckRabpos || kind == ckRybackay;
}

using HintRow = std::pair<std::string_view, Hint>;  // control name, its hint

// The main window's controls other than the building buttons.
constexpr std::array<HintRow, 46> kMainHints = {{
    {"LSchet", Hint::Score},
    {"imPusto", Hint::Demolish},
    {"imUkrepit", Hint::Fortify},
    {"imFood", Hint::Food},
    {"LFood", Hint::Food},
    {"imDerevo", Hint::Wood},
    {"LDerevo", Hint::Wood},
    {"imKamen", Hint::Stone},
    {"LKamen", Hint::Stone},
    {"imSchkura", Hint::Hides},
    {"LSchkura", Hint::Hides},
    {"imJelezo", Hint::Iron},
    {"LJelezo", Hint::Iron},
    {"imSol", Hint::Sun},
    {"imSol_2", Hint::Sun},
    {"LGod", Hint::Year},
    {"LChel", Hint::Population},
    {"LRab", Hint::Workers},
    {"LSvob", Hint::Idle},
    {"LKinder", Hint::Children},
    {"LBomj", Hint::Homeless},
    {"LRodilos", Hint::Born},
    {"LKill", Hint::Died},
    {"LLife", Hint::Life},
    {"Panel1", Hint::None},
    {"PImage", Hint::None},
    {"LText", Hint::None},
    {"Panel3", Hint::None},
    {"Panel4", Hint::None},
    {"Panel2", Hint::None},
    {"PGlavnay", Hint::None},
    {"BHod", Hint::EndYear},
    {"GroupBox1", Hint::Memo},
    {"MText", Hint::Memo},
    {"LHoom", Hint::Counter},
    {"LPole", Hint::Counter},
    {"LZakroma", Hint::Counter},
    {"LLesopilka", Hint::Counter},
    {"LKamenolomny", Hint::Counter},
    {"LStorojka", Hint::Counter},
    {"LMasterskay", Hint::Counter},
    {"LSchkola", Hint::Counter},
    {"LBolnica", Hint::Counter},
    {"LSchahta", Hint::Counter},
    {"LRabpos", Hint::Counter},
    {"LRybackay", Hint::Counter},
}};

// The building dialog's controls.
constexpr std::array<HintRow, 16> kDialogHints = {{
    {"BMinus", Hint::Fire},
    {"BPlus", Hint::Hire},
    {"BOk", Hint::CloseDialog},
    {"GB1", Hint::None},
    {"infoSrok", Hint::Lifetime},
    {"infoMest", Hint::Places},
    {"infoMaxrab", Hint::MaxWorkers},
    {"StaticText1", Hint::None},
    {"Panel5", Hint::None},
    {"infoRab", Hint::Working},
    {"StaticText2", Hint::None},
    {"infoFood", Hint::FoodIncome},
    {"infoDerevo", Hint::WoodIncome},
    {"infoKamen", Hint::StoneIncome},
    {"infoSchkura", Hint::HidesIncome},
    {"infoJelezo", Hint::IronIncome},
}};

template <size_t N>
const Hint* findHint(const std::array<HintRow, N>& table, std::string_view control) {
    auto it = std::find_if(table.begin(), table.end(), [&](const HintRow& h) { return h.first == control; });
    return it == table.end() ? nullptr : &it->second;
}

// The main window's hints, then the building dialog's; nullptr for a control without one.
const Hint* hintOf(std::string_view control) {
    if (const Hint* hint = findHint(kMainHints, control)) return hint;
    return findHint(kDialogHints, control);
}

// Five numbers in resource order, joined by "-".
std::string joined(const Resources& r) {
    std::string s;
    for (int i = 0; i < kResources; ++i) {
        if (i > 0) s += '-';
        s += std::to_string(r[i]);
    }
    return s;
}

std::string buildingHint(const CatalogueRow& row) {
    return std::string(kindTexts(row).buttonVerb) + std::string(texts().cellKindNames[static_cast<size_t>(row.kind)]) + " (" +
           joined(row.cost) + ")";
}

int32_t cellUnder(int pixel) { return std::clamp((pixel - 1) / kCellPitch, 0, kMapSize - 1); }

}  // namespace

void Game::pointAtMap(int x, int y) {
    colony.gs.hoverX = cellUnder(x);
    colony.gs.hoverY = cellUnder(y);
    const TCell& cell = colony.map[colony.gs.hoverX][colony.gs.hoverY];

    std::string line = " (" + std::to_string(colony.gs.hoverX + 1) + ":" + std::to_string(colony.gs.hoverY + 1) + ")  ";
    std::string second;
    if (cell.kind >= 0 && cell.kind < kCellKinds) {
        const Texts& t = texts();
        const auto kind = static_cast<size_t>(cell.kind);
        // A cell pointing past the used buildings (only an opened file can do that) shows no building numbers.
        const bool hasRecord = cell.building >= 0 && cell.building < colony.buildingCount;
        const TBuilding* b = hasRecord ? &colony.buildings[static_cast<size_t>(cell.building)] : nullptr;
        line += t.cellSentences[kind];
        second = t.cellRemarks[kind];
        if (showsIncome(cell.kind) && b) second = std::string(t.incomeLine) + joined(b->income) + ")";
        if (cell.kind > ckLachuga && b)
            line += std::string(t.servesLine) + std::to_string(sub(b->lifetime, b->age)) + std::string(t.yearsLine);
    }
    win_.setText("LText2", second);
    win_.setText("LText", line);
}

void Game::pointAtBuildButton(int32_t kind) {
    win_.setText("LText2", "");
    if (const CatalogueRow* row = catalogueByKind(kind)) win_.setText("LText", buildingHint(*row));
}

void Game::pointAt(std::string_view control) {
    win_.setText("LText2", "");
    if (const Hint* hint = hintOf(control)) win_.setText("LText", texts().hints[static_cast<size_t>(*hint)]);
}

bool Game::hasHint(std::string_view control) { return hintOf(control) != nullptr; }

std::string Game::hintText(std::string_view control) {
    const Hint* hint = hintOf(control);
    return hint ? std::string(texts().hints[static_cast<size_t>(*hint)]) : std::string();
}

std::string Game::buildButtonHint(int32_t kind) {
    const CatalogueRow* row = catalogueByKind(kind);
    return row ? buildingHint(*row) : std::string();
}

void Game::pointAtCensusFilter() { win_.setText("LText", texts().censusHint); }

void Game::pointAtCancel() { win_.setText("LText", texts().cancelHint); }

}  // namespace zarvel
