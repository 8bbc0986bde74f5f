// SPDX-License-Identifier: GPL-3.0-or-later
// The two lines under the map: the cell under the pointer and the hover hints of every control.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "expected_catalogue.h"
#include "fake_window.h"

namespace zarvel {
namespace {

// Points at map pixels and controls and checks the two hint lines in the fake window. pointAtMap
// turns a pixel into a cell, stores it in hoverX and hoverY and describes what stands there; the
// other entry points describe buttons, labels and panels. Most tests first write a marker such as
// "old" or "before" into a line, because a cleared line and an untouched one could not be told
// apart otherwise. Tables of controls run through checkHints. Cell n covers pixels 31n + 1 to 31n
// + 31, so this helper aims at its middle.
constexpr int pixelOf(int cell) { return kCellPitch * cell + 16; }

// Works on the colony alone, with no window passed in, so the hint lines keep what the test wrote
// there.
void putBuilding(Game& g, int x, int y, TBuilding b) { putRecord(g.colony, x, y, b); }

// The text counts from 1 and names the column first. Pixel 31 still belongs to cell 0 and 32 to
// cell 1; 434 falls into cell 13 and 435 into cell 14. Positions outside are held to the nearest
// edge cell: -7 gives 0 and 470 gives 14.
TEST(MapCell, PixelsFallIntoCellsColumnFirst) {
    struct Case {
        int x, y, cx, cy;
        const char* coords;
    } const cases[] = {
        {0, 0, 0, 0, " (1:1)  "},
        {31, 31, 0, 0, " (1:1)  "},
        {32, 1, 1, 0, " (2:1)  "},
        {465, 32, 14, 1, " (15:2)  "},
        {435, 434, 14, 13, " (15:14)  "},
        // a grabbed mouse can report positions just outside the image
        {-7, 470, 0, 14, " (1:15)  "},
        {600, -40, 14, 0, " (15:1)  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Fixture f;
        f.g().pointAtMap(c.x, c.y);
        EXPECT_EQ(f.g().colony.gs.hoverX, c.cx);
        EXPECT_EQ(f.g().colony.gs.hoverY, c.cy);
        // Only the beginning is compared, since the rest of the line describes the cell and is
        // checked by the tests below.
        EXPECT_EQ(f.win[Widget::HintLine].substr(0, std::string(c.coords).size()), c.coords);
    }
}

TEST(MapCell, EmptyCellClearsTheSecondLine) {
    Fixture f;
    f.win.setText(Widget::SecondHintLine, "old");
    // The first pixel of column 3 and the last one of row 7, so both edges of a cell are tried at
    // once.
    f.g().pointAtMap(3 * kCellPitch + 1, 7 * kCellPitch + 31);
    EXPECT_EQ(f.win[Widget::HintLine], " (4:8)  Здесь пока нет ничего, что имело бы значение!");
    // The marker is gone, so the empty text was written by pointAtMap and is not left from before.
    EXPECT_EQ(f.win.text.at(Widget::SecondHintLine), "");
}

TEST(MapCell, DescribesWhatStandsOnTheCell) {
    // In each record the third and fourth values are lifetime and age, and the years shown are
    // their difference: 23 - 3 = 20, and 86 - 90 = -4, which is shown as it is. ckLachuga and
    // ckMogila show no years. The second line depends on the kind: the stored income in resource
    // order, a fixed sentence, or nothing.
    struct Case {
        TBuilding b;
        const char* first;  // after the coordinates
        const char* second;
    } const cases[] = {
        {{ckHoom, 20, 23, 3}, "ДОМ. Тут живут жители нашей колонии. (прослужит: 20 лет)", ""},
        {{ckLachuga, 5, 10, 2}, "ЛАЧУГА. А-а-а! Ну, тут у нас БОМЖики поселились...", ""},
        {{ckMogila, 0, -1, 0}, "КЛАДБИЩЕ. Мертвым ведь тоже надо где-то жить! :)", " Какой нафиг доход?! :0"},
        {{ckPol, 0, 96, 0, 0, 0, 80, 0, {0, 0, 0, 0, 0}},
         "ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)",
         " доход: (0-0-0-0-0)"},
        {{ckStorojka, 0, 17, 4, 0, 0, 12, 1, {-100, 0, 0, 10, 0}},
         "СТОРОЖКА. Здесь тебе и еды и шкур добудем. (прослужит: 13 лет)",
         " доход: (-100-0-0-10-0)"},
        {{ckRybackay, 5, 5, 5, 0, 0, 10, 0, {100, 5, 5, 3, 1}},
         "РЫБАЦКАЯ. Рыба тоже вкусная... :) (прослужит: 0 лет)",
         " доход: (100-5-5-3-1)"},
        {{ckSchkola, 0, 86, 90},
         "ШКОЛА. Думаю тут комментарии излишни. (прослужит: -4 лет)",
         "позволяет переучивать колонистов"},
        {{ckGorcentr, 40, 150, 1},
         "ГОРОДСКОЙ ЦЕНТР. Ну что, просто круто! :) (прослужит: 149 лет)",
         "увеличивает вместимость наших домов на 10 мест и + 40 мест в нем самом"},
        // numbers from an opened file wrap instead of overflowing
        {{ckMasterskay, 0, INT_MIN, 1},
         "МАСТЕРСКАЯ. До чего дошел прогресс!!! (прослужит: 2147483647 лет)",
         "увеличивает срок службы строения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Fixture f;
        putBuilding(f.g(), 2, 2, TBuilding{ckPusto});  // the record under test is not the first one
        putBuilding(f.g(), 9, 4, c.b);
        f.win.setText(Widget::SecondHintLine, "old");
        f.g().pointAtMap(pixelOf(9), pixelOf(4));
        EXPECT_EQ(f.win[Widget::HintLine], std::string(" (10:5)  ") + c.first);
        EXPECT_EQ(f.win.text.at(Widget::SecondHintLine), c.second);
    }
}

// Terrain has no building record, so its sentence comes from the kind alone and the second line
// must be emptied.
TEST(MapCell, TerrainHasNoSecondLine) {
    const char* const sentences[] = {"Здесь пока нет ничего, что имело бы значение!", "ГОРЫ.", "ЛЕС.",
                                     "ОЗЕРО. Здесь можно ловить рыбу."};
    Fixture f;
    // One number serves as kind, row and index into the sentences, which works because the four
    // ground kinds run from 0 without a gap.
    for (int32_t kind = ckPusto; kind <= ckOzero; ++kind) {
        SCOPED_TRACE(kind);
        f.g().colony.map[14][kind].kind = kind;
        f.win.setText(Widget::SecondHintLine, "old");
        f.g().pointAtMap(pixelOf(14), pixelOf(kind));
        EXPECT_EQ(f.win[Widget::HintLine], " (15:" + std::to_string(kind + 1) + ")  " + sentences[kind]);
        EXPECT_EQ(f.win.text.at(Widget::SecondHintLine), "");
    }
}

TEST(MapCell, DamagedCellShowsOnlyWhatIsSafe) {
    Fixture f;
    // The kind is still known, so its sentence appears, but without the years, which would have to
    // come from the absent record.
    f.g().colony.map[1][1] = TCell{ckHoom, 7};  // no such building record
    f.g().colony.map[2][1] = TCell{99, 0};      // no such kind
    f.g().pointAtMap(pixelOf(1), pixelOf(1));
    EXPECT_EQ(f.win[Widget::HintLine], " (2:2)  ДОМ. Тут живут жители нашей колонии.");
    f.g().pointAtMap(pixelOf(2), pixelOf(1));
    // An unknown kind leaves the coordinates with their two trailing spaces and nothing after
    // them.
    EXPECT_EQ(f.win[Widget::HintLine], " (3:2)  ");
    EXPECT_EQ(f.win.text.at(Widget::SecondHintLine), "");
}

// Follows the pointer from a building to the census labels and then to the panel around the map,
// to show which step clears which line.
TEST(MapCell, LeavingTheMapKeepsTheCell) {
    Fixture f;
    putBuilding(f.g(), 5, 6, TBuilding{ckBolnica, 0, 72, 0});
    f.g().pointAtMap(pixelOf(5), pixelOf(6));
    EXPECT_EQ(f.win[Widget::SecondHintLine],
              "чем больше врачей работает в больнице - тем больше продожительность жизни!");

    f.g().pointAtCensusFilter();  // the census labels keep the cell's second line
    EXPECT_EQ(f.win[Widget::SecondHintLine],
              "чем больше врачей работает в больнице - тем больше продожительность жизни!");
    f.g().pointAt(Widget::MapPanel);
    EXPECT_EQ(f.win.text.at(Widget::HintLine), "");
    EXPECT_EQ(f.win.text.at(Widget::SecondHintLine), "");
    // Both lines are empty by now, yet the last cell stays stored: leaving the map clears text,
    // not hoverX and hoverY.
    EXPECT_EQ(f.g().colony.gs.hoverX, 5);
    EXPECT_EQ(f.g().colony.gs.hoverY, 6);
}

using Handler = void (*)(Game&, Widget);

// One row of a hint table: the entry point to call, the control handed to it, and what both lines
// must hold afterwards. An empty string demands a cleared line, while "before" as the first text
// demands an untouched one.
struct HintCase {
    Handler handler;
    Widget control;
    const char* text;
    std::optional<const char*> second;  // nullopt: LText2 keeps what it had
};

// All rows share one fixture, so both lines are marked again ahead of each call; without that, a
// control that writes nothing would show the hint of the row above and confuse the result.
void checkHints(std::initializer_list<HintCase> cases) {
    Fixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        f.win.setText(Widget::HintLine, "before");
        f.win.setText(Widget::SecondHintLine, "before");
        c.handler(f.g(), c.control);
        EXPECT_EQ(f.win[Widget::HintLine], c.text);
        // A missing second text turns into the marker, so one comparison covers both the rows that
        // clear the line and those that keep it.
        EXPECT_EQ(f.win[Widget::SecondHintLine], c.second.value_or("before"));
    }
}

// The lambdas capture nothing and so convert to plain function pointers, which gives entry points
// with different parameters the one signature the tables need.
constexpr Handler kMain = [](Game& g, Widget control) { g.pointAt(control); };
// Dialog controls go through the same call as those of the main window; the second name only tells
// the rows apart.
constexpr Handler kDialog = kMain;
// The control is dropped because the call takes none: in these rows it serves only as a label in a
// failure message.
constexpr Handler kCensus = [](Game& g, Widget) { g.pointAtCensusFilter(); };
constexpr Handler kCancel = [](Game& g, Widget) { g.pointAtCancel(); };

// Compares each kind in the expected catalogue with its button. The button is identified by the
// building kind, and the second line must be cleared each time.
TEST(HoverHints, BuildingButtonsShowNameAndPrice) {
    Fixture f;
    for (const ExpectedKind& k : kExpectedKinds) {
        SCOPED_TRACE(k.kind);
        f.win.setText(Widget::SecondHintLine, "before");
        f.g().pointAtBuildButton(k.kind);
        EXPECT_EQ(f.win[Widget::HintLine], k.buttonHint);
        EXPECT_EQ(f.win[Widget::SecondHintLine], "");
    }
}

TEST(HoverHints, MainWindowControls) {
    // An icon and the number beside it must give the same hint, so shared sentences are written
    // once and used for both.
    const char* const food = " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год].";
    const char* const sun = " Ну-у-у, это же солнышко! :) ишь как светит!!! :)))";
    const char* const info = " Окно информации";
    checkHints({
        {kMain, Widget::Score, " Ваш счет игры! Оценка Ваших способностей, как старосты.", ""},
        {kMain, Widget::DemolishTool, " Снести постройку. Ресурсов не требуется, ломать - не строить! :)", ""},
        {kMain, Widget::FortifyTool, " Укрепить постройку на 30 лет (10000-3000-2000-500-250)", ""},
        {kMain, Widget::FoodIcon, food, ""},
        {kMain, Widget::Food, food, ""},
        {kMain, Widget::Wood, " Это кол.древесины в нашей колонии, + [кол.древесины которое мы получим за год].", ""},
        {kMain, Widget::StoneIcon, " Это кол.камней в нашей колонии, + [кол.камней которое мы получим за год].", ""},
        {kMain, Widget::Hides, " Это кол.шкур в нашей колонии, + [кол.шкур которое мы получим за год].", ""},
        {kMain, Widget::IronIcon, " Это кол.железа в нашей колонии, + [кол.железа которое мы получим за год].", ""},
        {kMain, Widget::Sun, sun, ""},
        {kMain, Widget::SecondSun, sun, ""},
        {kMain, Widget::Year, " Столько лет прошло со дня основания!", ""},
        {kMain, Widget::Population, " Здесь Вы можете видеть общую численность нашей колонии", ""},
        {kMain, Widget::Workers, " Количество работающих(занятых) людей в колонии", ""},
        {kMain, Widget::Idle, " Вот столько у нас нахлебников. Сэр, заставьте их работать!", ""},
        {kMain, Widget::Children, " Количество детей в колонии.", ""},
        {kMain, Widget::Homeless,
         " Количество БОМЖей в колонии. Лучше бы их не было, а то, знаете ли, какие они...угу-гу-у-у", ""},
        {kMain, Widget::Born,
         " Количество новорожденных за год! Дети - цветы жизни! :) Господа, дарите их женщинам! :)", ""},
        {kMain, Widget::Died, " Количество умерших за год. :(  Неприятная статистика, когда больше нуля.", ""},
        {kMain, Widget::Life, " Средняя продолжительность жизни людей в колонии.", ""},
        {kMain, Widget::EndYear, " Щелкни на эту кнопочку, если все указания на следующий год даны...", ""},
        {kMain, Widget::MemoBox, info, ""},
        {kMain, Widget::Memo, info, ""},
    });
}

// Twelve counters share a single sentence. It must not be confused with the hint of the matching
// building button, which carries the price.
TEST(HoverHints, CountersShowOneHintNotThePrice) {
    const char* const counter = " Количество соответствующих построек в нашей колонии.";
    checkHints({
        {kMain, Widget::HouseCount, counter, ""},
        {kMain, Widget::FieldCount, counter, ""},
        {kMain, Widget::GranaryCount, counter, ""},
        {kMain, Widget::SawmillCount, counter, ""},
        {kMain, Widget::QuarryCount, counter, ""},
        {kMain, Widget::LodgeCount, counter, ""},
        {kMain, Widget::WorkshopCount, counter, ""},
        {kMain, Widget::SchoolCount, counter, ""},
        {kMain, Widget::HospitalCount, counter, ""},
        {kMain, Widget::MineCount, counter, ""},
        {kMain, Widget::SettlementCount, counter, ""},
        {kMain, Widget::FisheryCount, counter, ""},
    });
}

// Here the empty first text is a demand: these surfaces must wipe the old hint, unlike a control
// without a hint, which leaves it standing.
TEST(HoverHints, PlainPanelsEmptyBothLines) {
    checkHints({
        {kMain, Widget::LeftTop, "", ""},
        {kMain, Widget::MapPanel, "", ""},
        {kMain, Widget::HintLine, "", ""},
        {kMain, Widget::LeftMiddle, "", ""},
        {kMain, Widget::Tools, "", ""},
        {kMain, Widget::Right, "", ""},
        {kMain, Widget::Main, "", ""},
        {kDialog, Widget::Dialog, "", ""},
        {kDialog, Widget::WorkingCaption, "", ""},
        {kDialog, Widget::DialogWorkersPart, "", ""},
        {kDialog, Widget::IncomeCaption, "", ""},
    });
}

// The fixture never opens the dialog, so these hints depend on the control alone and not on which
// panel is showing.
TEST(HoverHints, BuildingDialogControls) {
    checkHints({
        {kDialog, Widget::Fire, " Нажмите сюда, чтобы уволить работника.", ""},
        {kDialog, Widget::Hire, " Нажмите сюда, чтобы принять на работу работника.", ""},
        {kDialog, Widget::CloseDialog, " Нажмите сюда, чтобы закрыть это окно.", ""},
        {kDialog, Widget::DialogLifetime, " Показывает, сколько простоит выбранное строение лет.", ""},
        {kDialog, Widget::DialogPlaces, " Показывает, могут ли жители нашей колонии селиться в выбранном строении.",
         ""},
        {kDialog, Widget::DialogMaxWorkers, " Показывает, сколько в выбранном строении может работать колонистов.", ""},
        {kDialog, Widget::DialogWorking, " Количество работающих колонистов в выбранном строении.", ""},
        {kDialog, Widget::DialogFood, " Показывает, доход еды.", ""},
        {kDialog, Widget::DialogWood, " Показывает, доход древесины.", ""},
        {kDialog, Widget::DialogStone, " Показывает, доход камня.", ""},
        {kDialog, Widget::DialogHides, " Показывает, доход шкурок.", ""},
        {kDialog, Widget::DialogIron, " Показывает, доход железа.", ""},
    });
}

// The three labels expect one and the same sentence, since pointAtCensusFilter is not told which
// label it is. Both entry points write the first line only, so whatever the second held stays
// readable.
TEST(HoverHints, CensusLabelsAndCancelKeepTheSecondLine) {
    const char* const census = " Щелкайте на профессии, которые Вы хотите просматривать в переписи!";
    checkHints({
        {kCensus, Widget::FilterPloughmen, census, std::nullopt},
        {kCensus, Widget::FilterMiners, census, std::nullopt},
        {kCensus, Widget::FilterEveryone, census, std::nullopt},
        {kCancel, Widget::CancelTool, " Щёлкни сюда, если хочешь отменить действие...", std::nullopt},
    });
}

// pointAt clears the second line even when it finds no sentence for the control, so the two lines
// do not always change together.
TEST(HoverHints, UnknownControlLeavesTheHintAndClearsTheSecondLine) {
    checkHints({
        {kMain, Widget::Census, "before", ""},
        {kMain, Widget::BuildHouse, "before", ""},  // a building button's hint comes from its kind, not its name
    });
}

TEST(HoverHints, SameWhateverIsArmed) {
    Fixture f;
    f.g().apply({Act::NewGame});
    // Set after NewGame, because starting a game would drop both the armed tool and the open
    // panel.
    f.g().session.armed = Armed::Build;
    f.g().session.panel = Panel::BuildingDialog;
    f.g().pointAtBuildButton(ckRybackay);
    // The same text as with nothing armed: an armed tool or an open dialog must not change or
    // suppress the hint.
    EXPECT_EQ(f.win[Widget::HintLine], expectedKind(ckRybackay).buttonHint);
}

}  // namespace
}  // namespace zarvel
