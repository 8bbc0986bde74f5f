// SPDX-License-Identifier: GPL-3.0-or-later
// The only way the rules reach the screen: a small drawing and dialog interface the front end implements.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

enum class Colour { Silver, Olive };
enum class FileDialog { SD1, OD1 };

// Every control of the form that the rules write to, click through or give a hint for. The front end's table
// gives each its objectName; groups that the rules index run in the order of their index.
enum class Widget : uint8_t {
    // the building buttons, ckHoom..ckGorcentr
    BuildHouse,
    BuildField,
    BuildGranary,
    BuildSawmill,
    BuildQuarry,
    BuildLodge,
    BuildWorkshop,
    BuildSchool,
    BuildHospital,
    BuildMine,
    BuildSettlement,
    BuildFishery,
    BuildCentre,
    Map,
    DemolishTool,
    FortifyTool,
    CancelTool,
    EndYear,
    // the building dialog's buttons
    Hire,
    Fire,
    CloseDialog,
    // the census's buttons, and its filter labels: the trades prPahar..prRybak, then everybody
    OpenCensus,
    PreviousColonist,
    NextColonist,
    FilterPloughmen,
    FilterWoodcutters,
    FilterStonemasons,
    FilterHunters,
    FilterCraftsmen,
    FilterDoctors,
    FilterMiners,
    FilterLabourers,
    FilterFishermen,
    FilterEveryone,
    CloseCensus,
    Retrain,
    // the retraining choice, prPahar..prRybak
    TradePloughman,
    TradeWoodcutter,
    TradeStonemason,
    TradeHunter,
    TradeCraftsman,
    TradeDoctor,
    TradeMiner,
    TradeLabourer,
    TradeFisherman,
    Dismiss,
    CloseHelp,
    // the menu
    MenuNew,
    MenuOpen,
    MenuSave,
    MenuExit,
    MenuHelp,
    MenuContinue,
    MenuUndo,
    MenuRedo,
    MenuChronicle,
    MenuBest,
    MenuRussian,
    MenuEnglish,
    // the stock line: the resources' pictures, then their counts in resource order
    FoodIcon,
    WoodIcon,
    StoneIcon,
    HidesIcon,
    IronIcon,
    Food,
    Wood,
    Stone,
    Hides,
    Iron,
    // the left column
    Sun,
    SecondSun,
    Year,
    Population,
    Workers,
    Idle,
    Children,
    Homeless,
    Born,
    Died,
    Life,
    Score,
    MemoBox,
    Memo,
    // the panels
    LeftTop,
    Right,
    LeftMiddle,
    Tools,
    MapPanel,
    Main,
    // the two lines under the map
    HintLine,
    SecondHintLine,
    // the building counters under the buttons, ckHoom..ckRybackay
    HouseCount,
    FieldCount,
    GranaryCount,
    SawmillCount,
    QuarryCount,
    LodgeCount,
    WorkshopCount,
    SchoolCount,
    HospitalCount,
    MineCount,
    SettlementCount,
    FisheryCount,
    // the building dialog, its income lines in resource order
    Dialog,
    DialogLifetime,
    DialogPlaces,
    DialogMaxWorkers,
    DialogWorkersPart,
    WorkingCaption,
    DialogWorking,
    IncomeCaption,
    DialogFood,
    DialogWood,
    DialogStone,
    DialogHides,
    DialogIron,
    // the census and the retraining choice over it
    Census,
    ColonistName,
    ColonistAge,
    ColonistTrade,
    ColonistWork,
    ColonistNumber,
    TradeChoice,
    Help,
};
constexpr size_t kWidgets = static_cast<size_t>(Widget::Help) + 1;

// The widget `i` places after `first` in its group.
constexpr Widget nthOf(Widget first, int32_t i) { return static_cast<Widget>(static_cast<int32_t>(first) + i); }

class Window {
public:
    virtual ~Window() = default;

    virtual void setText(Widget control, std::string_view text) = 0;  // caption or label text
    virtual void setVisible(Widget control, bool visible) = 0;
    virtual void setEnabled(Widget control, bool enabled) = 0;
    virtual void setBackground(Widget control, Colour colour) = 0;

    virtual void memoClear() = 0;                     // MText
    virtual void memoAdd(std::string_view line) = 0;  // MText, one paragraph per line

    virtual void drawGrid() = 0;                                      // green ground and silver lines on imPole
    virtual void drawCell(int32_t px, int32_t py, int32_t kind) = 0;  // the kind's picture at a pixel corner
    virtual void showSunFrame(Widget sun, int frame) = 0;             // Sun or SecondSun

    virtual void showMessage(std::string_view text) = 0;                      // modal, returns when closed
    virtual std::optional<std::string> runFileDialog(FileDialog dialog) = 0;  // nullopt when cancelled

    // Writes the whole file or nothing: false on any error, an earlier file left intact.
    virtual bool writeFile(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Reads at most maxBytes + 1 bytes, so an oversized file is seen without reading it whole.
    virtual std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes) = 0;
};

}  // namespace zarvel
