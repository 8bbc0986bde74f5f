// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls: each one's objectName, and for those a player clicks or points at, the move it sends and
// what pointing at it shows. The one place these names are written; the layout looks them up here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game.h"
#include "window.h"

namespace zarvel::ui {

// Ties the rules' widgets to their object names, and the controls a player uses to the moves or
// commands they send, in tables fixed at compile time. kWidgetNames is indexed directly by the
// enumeration, and a static_assert holds it to that order. kControls is searched row by row:
// controlFor goes from a move or command to an object name, controlRow from a widget to its row.
// Moves are for the rules, commands for the window itself. A new widget needs its row in
// kWidgetNames at the matching place, and one in kControls if it can be clicked.
struct WidgetName {
    Widget widget;
    const char* name;
};

// Every widget the rules know, in the order of the enumeration.
inline constexpr std::array<WidgetName, kWidgets> kWidgetNames = {{
    {Widget::BuildHouse, "imHoom"},
    {Widget::BuildField, "imPol"},
    {Widget::BuildGranary, "imZakroma"},
    {Widget::BuildSawmill, "imLesopilka"},
    {Widget::BuildQuarry, "imKamenolomny"},
    {Widget::BuildLodge, "imStorojka"},
    {Widget::BuildWorkshop, "imMasterskay"},
    {Widget::BuildSchool, "imSchkola"},
    {Widget::BuildHospital, "imBolnica"},
    {Widget::BuildMine, "imSchahta"},
    {Widget::BuildSettlement, "imRabpos"},
    {Widget::BuildFishery, "imRybackay"},
    {Widget::BuildCentre, "imGorcentr"},
    {Widget::Map, "imPole"},
    {Widget::DemolishTool, "imPusto"},
    {Widget::FortifyTool, "imUkrepit"},
    {Widget::CancelTool, "imOtmena"},
    {Widget::EndYear, "BHod"},
    {Widget::Hire, "BPlus"},
    {Widget::Fire, "BMinus"},
    {Widget::CloseDialog, "BOk"},
    {Widget::OpenCensus, "BPerepis"},
    {Widget::PreviousColonist, "Button1"},
    {Widget::NextColonist, "Button2"},
    {Widget::FilterPloughmen, "LPahar"},
    {Widget::FilterWoodcutters, "LLesorub"},
    {Widget::FilterStonemasons, "LKamnetes"},
    {Widget::FilterHunters, "LOhotnik"},
    {Widget::FilterCraftsmen, "LMaster"},
    {Widget::FilterDoctors, "LVrach"},
    {Widget::FilterMiners, "LSchahter"},
    {Widget::FilterLabourers, "LRaboch"},
    {Widget::FilterFishermen, "LPybak"},
    {Widget::FilterEveryone, "LVce"},
    {Widget::CloseCensus, "BitBtn1"},
    {Widget::Retrain, "BPereuchit"},
    {Widget::TradePloughman, "Button3"},
    {Widget::TradeWoodcutter, "Button4"},
    {Widget::TradeStonemason, "Button5"},
    {Widget::TradeHunter, "Button6"},
    {Widget::TradeCraftsman, "Button7"},
    {Widget::TradeDoctor, "Button8"},
    {Widget::TradeMiner, "Button9"},
    {Widget::TradeLabourer, "Button10"},
    {Widget::TradeFisherman, "Button11"},
    {Widget::Dismiss, "BUvolit"},
    {Widget::CloseHelp, "BitBtn2"},
    {Widget::MenuNew, "MNew"},
    {Widget::MenuOpen, "MOpen"},
    {Widget::MenuSave, "MSave"},
    {Widget::MenuExit, "MExit"},
    {Widget::MenuHelp, "NHelp"},
    {Widget::MenuContinue, "MContinue"},
    {Widget::MenuUndo, "MUndo"},
    {Widget::MenuRedo, "MRedo"},
    {Widget::MenuChronicle, "MChronicle"},
    {Widget::MenuBest, "MBest"},
    {Widget::MenuRussian, "MLanguageRu"},
    {Widget::MenuEnglish, "MLanguageEn"},
    {Widget::FoodIcon, "imFood"},
    {Widget::WoodIcon, "imDerevo"},
    {Widget::StoneIcon, "imKamen"},
    {Widget::HidesIcon, "imSchkura"},
    {Widget::IronIcon, "imJelezo"},
    {Widget::Food, "LFood"},
    {Widget::Wood, "LDerevo"},
    {Widget::Stone, "LKamen"},
    {Widget::Hides, "LSchkura"},
    {Widget::Iron, "LJelezo"},
    {Widget::Sun, "imSol"},
    {Widget::SecondSun, "imSol_2"},
    {Widget::Year, "LGod"},
    {Widget::Population, "LChel"},
    {Widget::Workers, "LRab"},
    {Widget::Idle, "LSvob"},
    {Widget::Children, "LKinder"},
    {Widget::Homeless, "LBomj"},
    {Widget::Born, "LRodilos"},
    {Widget::Died, "LKill"},
    {Widget::Life, "LLife"},
    {Widget::Score, "LSchet"},
    {Widget::MemoBox, "GroupBox1"},
    {Widget::Memo, "MText"},
    {Widget::LeftTop, "Panel1"},
    {Widget::Right, "Panel2"},
    {Widget::LeftMiddle, "Panel3"},
    {Widget::Tools, "Panel4"},
    {Widget::MapPanel, "PImage"},
    {Widget::Main, "PGlavnay"},
    {Widget::HintLine, "LText"},
    {Widget::SecondHintLine, "LText2"},
    {Widget::HouseCount, "LHoom"},
    {Widget::FieldCount, "LPole"},
    {Widget::GranaryCount, "LZakroma"},
    {Widget::SawmillCount, "LLesopilka"},
    {Widget::QuarryCount, "LKamenolomny"},
    {Widget::LodgeCount, "LStorojka"},
    {Widget::WorkshopCount, "LMasterskay"},
    {Widget::SchoolCount, "LSchkola"},
    {Widget::HospitalCount, "LBolnica"},
    {Widget::MineCount, "LSchahta"},
    {Widget::SettlementCount, "LRabpos"},
    {Widget::FisheryCount, "LRybackay"},
    {Widget::Dialog, "GB1"},
    {Widget::DialogLifetime, "infoSrok"},
    {Widget::DialogPlaces, "infoMest"},
    {Widget::DialogMaxWorkers, "infoMaxrab"},
    {Widget::DialogWorkersPart, "Panel5"},
    {Widget::WorkingCaption, "StaticText1"},
    {Widget::DialogWorking, "infoRab"},
    {Widget::IncomeCaption, "StaticText2"},
    {Widget::DialogFood, "infoFood"},
    {Widget::DialogWood, "infoDerevo"},
    {Widget::DialogStone, "infoKamen"},
    {Widget::DialogHides, "infoSchkura"},
    {Widget::DialogIron, "infoJelezo"},
    {Widget::Census, "Panel7"},
    {Widget::ColonistName, "LName"},
    {Widget::ColonistAge, "LLet"},
    {Widget::ColonistTrade, "LProf"},
    {Widget::ColonistWork, "LTrueRab"},
    {Widget::ColonistNumber, "STNum"},
    {Widget::TradeChoice, "Panel9"},
    {Widget::Help, "PHelp"},
}};

// Catches a missing row as well as a swapped pair. If the table is one row short, the array's last
// entry is zero-filled, so its widget is number 0 and not its own index, and the check fails
// there.
consteval bool inWidgetOrder() {
    for (size_t i = 0; i < kWidgetNames.size(); ++i)
        if (static_cast<size_t>(kWidgetNames[i].widget) != i) return false;
    return true;
}
// nameOf relies on this: it takes the row at the widget's number without looking at which widget
// the row names.
static_assert(inWidgetOrder(), "a widget missing from kWidgetNames or out of its place");

// The menus the rules never address, each named once.
inline constexpr const char* kEditMenuName = "NEdit";
inline constexpr const char* kViewMenuName = "NVid";
inline constexpr const char* kColonyMenuName = "MColony";
inline constexpr const char* kLanguageMenuName = "MLanguage";

// A direct lookup with no search or range check, so the argument must be a real enumerator and not
// a number cast past the end.
constexpr const char* nameOf(Widget w) { return kWidgetNames[static_cast<size_t>(w)].name; }

// Compares whole names, with case, from the first row on. A name outside the table gives nullopt;
// that includes the menus named above, such as NEdit, which have no Widget.
constexpr std::optional<Widget> widgetNamed(std::string_view name) {
    for (const WidgetName& w : kWidgetNames)
        if (name == w.name) return w.widget;
    return std::nullopt;
}

// Chooses what the pointer brings up over a control. Rows that don't say get Hint, as the trade
// buttons and everything built by detail::move do.
enum class Pointing {
    Hint,          // its hint, where the rules have one for it
    BuildButton,   // the kind's price and the verb that builds it
    CensusFilter,  // how the census filter works
    Cancel,
    Map,  // the cell under the pointer
};

// What the window does itself, around the rules' moves.
enum class Command { None, Exit, Continue, ShowChronicle, ShowBestTen, SpeakRussian, SpeakEnglish };

// In kControls a row has either a click or a command: the rows with a command leave click empty,
// and the others keep Command::None. Code that handles a click has to test click before using it.
struct Control {
    Widget widget;
    std::optional<Move> click;
    Pointing pointing = Pointing::Hint;
    Command command = Command::None;
    // Set only for Hire and Fire, where Shift sends HireAll and FireAll. Empty means that Shift
    // makes no difference.
    std::optional<Move> shiftClick{};  // what a click with Shift held sends instead, where it differs
};

namespace detail {
// The button is found by the kind's distance from ckHoom, counted on from BuildHouse, so the build
// buttons must stand in Widget in the same order as the kinds. The move carries the kind itself,
// not the distance.
constexpr Control kind(TCellKind k) {
    return {nthOf(Widget::BuildHouse, k - ckHoom), Move{Act::SelectKind, k}, Pointing::BuildButton};
}
// Flags count on from FilterPloughmen: 0 is the ploughmen, 3 the hunters, 8 the fishermen.
// FilterEveryone comes next in Widget, and kFilterAll has to lead there.
constexpr Control filter(int32_t flag) {
    return {nthOf(Widget::FilterPloughmen, flag), Move{Act::FilterCensus, flag}, Pointing::CensusFilter};
}
// Numbered like the filters, from TradePloughman: trade 2 is the stonemason and 8 the fisherman.
// Reordering these buttons in Widget would make a button send another trade's number.
constexpr Control trade(int32_t trade) { return {nthOf(Widget::TradePloughman, trade), Move{Act::ChooseTrade, trade}}; }
constexpr Control move(Widget widget, Act act) { return {widget, Move{act}}; }
}  // namespace detail

// The size is deduced, so a new row needs no count changed. Unlike kWidgetNames the order is free,
// except that the searches below return the first match, so two rows with the same move or widget
// would hide the later one.
inline constexpr std::array kControls = {
    detail::kind(ckHoom),
    detail::kind(ckPol),
    detail::kind(ckZakroma),
    detail::kind(ckLesopilka),
    detail::kind(ckKamenolomny),
    detail::kind(ckStorojka),
    detail::kind(ckMasterskay),
    detail::kind(ckSchkola),
    detail::kind(ckBolnica),
    detail::kind(ckSchahta),
    detail::kind(ckRabpos),
    detail::kind(ckRybackay),
    detail::kind(ckGorcentr),
    Control{Widget::Map, Move{Act::ChooseCell}, Pointing::Map},
    detail::move(Widget::DemolishTool, Act::ArmDemolish),
    detail::move(Widget::FortifyTool, Act::ArmFortify),
    Control{Widget::CancelTool, Move{Act::Cancel}, Pointing::Cancel},
    detail::move(Widget::EndYear, Act::EndYear),
    Control{Widget::Hire, Move{Act::Hire}, Pointing::Hint, Command::None, Move{Act::HireAll}},
    Control{Widget::Fire, Move{Act::Fire}, Pointing::Hint, Command::None, Move{Act::FireAll}},
    detail::move(Widget::CloseDialog, Act::CloseDialog),
    detail::move(Widget::OpenCensus, Act::OpenCensus),
    detail::move(Widget::PreviousColonist, Act::PreviousColonist),
    detail::move(Widget::NextColonist, Act::NextColonist),
    detail::filter(0),
    detail::filter(1),
    detail::filter(2),
    detail::filter(3),
    detail::filter(4),
    detail::filter(5),
    detail::filter(6),
    detail::filter(7),
    detail::filter(8),
    detail::filter(kFilterAll),
    detail::move(Widget::CloseCensus, Act::CloseCensus),
    detail::move(Widget::Retrain, Act::Retrain),
    detail::trade(0),
    detail::trade(1),
    detail::trade(2),
    detail::trade(3),
    detail::trade(4),
    detail::trade(5),
    detail::trade(6),
    detail::trade(7),
    detail::trade(8),
    detail::move(Widget::Dismiss, Act::Dismiss),
    detail::move(Widget::CloseHelp, Act::CloseHelp),
    Control{Widget::MenuContinue, std::nullopt, Pointing::Hint, Command::Continue},
    detail::move(Widget::MenuNew, Act::NewGame),
    detail::move(Widget::MenuOpen, Act::Open),
    detail::move(Widget::MenuSave, Act::Save),
    detail::move(Widget::MenuUndo, Act::Undo),
    detail::move(Widget::MenuRedo, Act::Redo),
    Control{Widget::MenuExit, std::nullopt, Pointing::Hint, Command::Exit},
    detail::move(Widget::MenuHelp, Act::ShowHelp),
    Control{Widget::MenuChronicle, std::nullopt, Pointing::Hint, Command::ShowChronicle},
    Control{Widget::MenuBest, std::nullopt, Pointing::Hint, Command::ShowBestTen},
    Control{Widget::MenuRussian, std::nullopt, Pointing::Hint, Command::SpeakRussian},
    Control{Widget::MenuEnglish, std::nullopt, Pointing::Hint, Command::SpeakEnglish},
};

// The control that sends a move; a move no control sends does not compile where a constant is needed.
constexpr const char* controlFor(Move move) {
    // An empty click equals no move, so the command rows are passed over. shiftClick is not
    // searched: HireAll and FireAll are not found here, though a control sends them.
    for (const Control& c : kControls)
        if (c.click == move) return nameOf(c.widget);
    // In a constant expression, reaching the throw stops the build. In a call made at run time it
    // throws this text as a const char*.
    throw "no control sends this move";
}
// Suits acts whose row is built from the act alone, such as Act::Save. Where the row also carries
// a kind, a filter flag or a trade, use the Move form and give that value too.
constexpr const char* controlFor(Act act) { return controlFor(Move{act}); }
constexpr const char* controlFor(Command command) {
    // Meant for a real command. None is what the rows with moves hold, so asking for it would
    // match the first of them and return imHoom.
    for (const Control& c : kControls)
        if (c.command == command) return nameOf(c.widget);
    throw "no control gives this command";
}

// Returns null for widgets that only show something, such as Widget::Year, so callers must test
// the result. The pointer leads into the constant table and stays valid for the whole run.
constexpr const Control* controlRow(Widget widget) {
    for (const Control& c : kControls)
        if (c.widget == widget) return &c;
    return nullptr;
}

}  // namespace zarvel::ui
