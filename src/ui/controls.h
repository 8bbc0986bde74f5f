// The form's controls that a player clicks or points at: each one's objectName, the move it sends, and what
// pointing at it shows. The one place these names are written; the layout looks them up here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game.h"

namespace zarvel::ui {

enum class Pointing {
    Hint,          // its hint, where the rules have one for its name
    BuildButton,   // the kind's price and the verb that builds it
    CensusFilter,  // how the census filter works
    Cancel,
    Map,  // the cell under the pointer
};

// What the window does itself, around the rules' moves.
enum class Command { None, Exit, Continue, ShowChronicle, ShowBestTen };

struct Control {
    std::string_view name;
    std::optional<Move> click;
    Pointing pointing = Pointing::Hint;
    Command command = Command::None;
    std::optional<Move> shiftClick{};  // what a click with Shift held sends instead, where it differs
};

namespace detail {
constexpr Control kind(std::string_view name, TCellKind k) {
    return {name, Move{Act::SelectKind, k}, Pointing::BuildButton};
}
constexpr Control filter(std::string_view name, int32_t flag) {
    return {name, Move{Act::FilterCensus, flag}, Pointing::CensusFilter};
}
constexpr Control trade(std::string_view name, int32_t trade) { return {name, Move{Act::ChooseTrade, trade}}; }
constexpr Control move(std::string_view name, Act act) { return {name, Move{act}}; }
}  // namespace detail

inline constexpr std::array kControls = {
    detail::kind("imHoom", ckHoom),
    detail::kind("imPol", ckPol),
    detail::kind("imZakroma", ckZakroma),
    detail::kind("imLesopilka", ckLesopilka),
    detail::kind("imKamenolomny", ckKamenolomny),
    detail::kind("imStorojka", ckStorojka),
    detail::kind("imMasterskay", ckMasterskay),
    detail::kind("imSchkola", ckSchkola),
    detail::kind("imBolnica", ckBolnica),
    detail::kind("imSchahta", ckSchahta),
    detail::kind("imRabpos", ckRabpos),
    detail::kind("imRybackay", ckRybackay),
    detail::kind("imGorcentr", ckGorcentr),
    Control{"imPole", Move{Act::ChooseCell}, Pointing::Map},
    detail::move("imPusto", Act::ArmDemolish),
    detail::move("imUkrepit", Act::ArmFortify),
    Control{"imOtmena", Move{Act::Cancel}, Pointing::Cancel},
    detail::move("BHod", Act::EndYear),
    Control{"BPlus", Move{Act::Hire}, Pointing::Hint, Command::None, Move{Act::HireAll}},
    Control{"BMinus", Move{Act::Fire}, Pointing::Hint, Command::None, Move{Act::FireAll}},
    detail::move("BOk", Act::CloseDialog),
    detail::move("BPerepis", Act::OpenCensus),
    detail::move("Button1", Act::PreviousColonist),
    detail::move("Button2", Act::NextColonist),
    detail::filter("LPahar", 0),
    detail::filter("LLesorub", 1),
    detail::filter("LKamnetes", 2),
    detail::filter("LOhotnik", 3),
    detail::filter("LMaster", 4),
    detail::filter("LVrach", 5),
    detail::filter("LSchahter", 6),
    detail::filter("LRaboch", 7),
    detail::filter("LPybak", 8),
    detail::filter("LVce", kFilterAll),
    detail::move("BitBtn1", Act::CloseCensus),
    detail::move("BPereuchit", Act::Retrain),
    detail::trade("Button3", 0),
    detail::trade("Button4", 1),
    detail::trade("Button5", 2),
    detail::trade("Button6", 3),
    detail::trade("Button7", 4),
    detail::trade("Button8", 5),
    detail::trade("Button9", 6),
    detail::trade("Button10", 7),
    detail::trade("Button11", 8),
    detail::move("BUvolit", Act::Dismiss),
    detail::move("BitBtn2", Act::CloseHelp),
    Control{"MContinue", std::nullopt, Pointing::Hint, Command::Continue},
    detail::move("MNew", Act::NewGame),
    detail::move("MOpen", Act::Open),
    detail::move("MSave", Act::Save),
    detail::move("MUndo", Act::Undo),
    detail::move("MRedo", Act::Redo),
    Control{"MExit", std::nullopt, Pointing::Hint, Command::Exit},
    detail::move("NHelp", Act::ShowHelp),
    Control{"MChronicle", std::nullopt, Pointing::Hint, Command::ShowChronicle},
    Control{"MBest", std::nullopt, Pointing::Hint, Command::ShowBestTen},
};

// The control that sends a move; a move no control sends does not compile where a constant is needed.
constexpr const char* controlFor(Move move) {
    for (const Control& c : kControls)
        if (c.click == move) return c.name.data();
    throw "no control sends this move";
}
constexpr const char* controlFor(Act act) { return controlFor(Move{act}); }
constexpr const char* controlFor(Command command) {
    for (const Control& c : kControls)
        if (c.command == command) return c.name.data();
    throw "no control gives this command";
}

constexpr const Control* controlNamed(std::string_view name) {
    for (const Control& c : kControls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace zarvel::ui
