// SPDX-License-Identifier: GPL-3.0-or-later
// The two lines under the map as the mouse moves over the real window: cells, every control's hint, before a game.
#include "rules_hint.h"
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

struct Hints : FormTest {
    Pointer pointer{*form};

    Game& g() { return form->game(); }
    std::string text(const char* name) { return FormTest::text(name).toStdString(); }
    std::string lines() { return text("LText") + "|" + text("LText2"); }
    void glide(const char* name, QPoint at) { pointer.move(w(name), at); }
    void glideOverCell(int x, int y) { glide("imPole", QPoint(kCellPitch * x + 16, kCellPitch * y + 16)); }

    // A spot of the control that none of its named children covers.
    QPoint bareSpot(const char* name) {
        QWidget* c = w(name);
        for (int y = 1; y < c->height(); y += 2)
            for (int x = 1; x < c->width(); x += 2) {
                const QWidget* child = c->childAt(x, y);
                if (!child || child->objectName().startsWith(QLatin1String("qt_"))) return {x, y};
            }
        ADD_FAILURE() << name << " has no bare spot";
        return {};
    }
    void glideOver(const char* name) { glide(name, bareSpot(name)); }

    void put(int x, int y, TBuilding b) { putRecord(g().colony, x, y, b); }
    // A field in the map's top left corner, which no panel covers, shows a second line to be kept or emptied.
    void craftField() {
        for (auto& column : g().colony.map)
            for (TCell& cell : column) cell.kind = ckPusto;
        put(0, 0, {ckPol, 0, 96, 0, 0, 0, 80, 0, {0, 0, 0, 0, 0}});
        g().RedrawMap();
    }
    static constexpr const char* kFieldSecond = " доход: (0-0-0-0-0)";
};

TEST_F(Hints, TheMapDescribesTheCellUnderThePointer) {
    newGame();
    craftField();
    put(5, 1, {ckHoom, 20, 23, 3});
    put(6, 1, {ckLachuga, 0, 10, 2});
    put(8, 1, {ckLesopilka, 0, 12, 12, 0, 0, 12, 0, {0, 0, 0, 0, 0}});  // its time has come

    struct Pixel {
        int at, cell;
        const char* coords;
    } const pixels[] = {{0, 0, " (1:1)  "}, {31, 0, " (1:1)  "}, {32, 1, " (2:2)  "}, {465, 14, " (15:15)  "}};
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.at);
        glide("imPole", QPoint(p.at, p.at));
        EXPECT_EQ(g().colony.gs.hoverX, p.cell);
        EXPECT_EQ(g().colony.gs.hoverY, p.cell);
        EXPECT_EQ(text("LText").substr(0, std::string(p.coords).size()), p.coords);
    }

    struct Cell {
        int x, y;
        const char* first;
        const char* second;
    } const cells[] = {
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {3, 7, " (4:8)  Здесь пока нет ничего, что имело бы значение!", ""},
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {5, 1, " (6:2)  ДОМ. Тут живут жители нашей колонии. (прослужит: 20 лет)", ""},
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {6, 1, " (7:2)  ЛАЧУГА. А-а-а! Ну, тут у нас БОМЖики поселились...", ""},
        {8, 1, " (9:2)  ЛЕСОПИЛКА. Без кола не построишь и двора! :) (прослужит: 0 лет)", kFieldSecond},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.first);
        glideOverCell(c.x, c.y);
        EXPECT_EQ(text("LText"), c.first);
        EXPECT_EQ(text("LText2"), c.second);
    }

    // Off the map the cell stays the one last under the pointer.
    glide("LFood", {5, 5});
    EXPECT_EQ(g().colony.gs.hoverX, 8);
    EXPECT_EQ(g().colony.gs.hoverY, 1);
    EXPECT_EQ(text("LText"), rulesHint(Widget::Food).toStdString());
}

// Each control hands the pointer to the rules' query for it; what those queries say is checked with the rules.
TEST_F(Hints, EveryControlReachesItsHint) {
    newGame();
    craftField();
    // Back over the field, one pixel aside from the last time, so that the move is seen.
    int nudge = 0;
    auto overField = [&] { glide("imPole", QPoint(16 + nudge++ % 2, 16)); };
    // What the rules show for a control when asked directly, over the field's two lines.
    auto asked = [&](Widget widget) {
        overField();
        const Control* row = controlRow(widget);
        if (row && row->pointing == Pointing::BuildButton)
            g().pointAtBuildButton(row->click->arg);
        else if (row && row->pointing == Pointing::CensusFilter)
            g().pointAtCensusFilter();
        else if (row && row->pointing == Pointing::Cancel)
            g().pointAtCancel();
        else
            g().pointAt(widget);
        return lines();
    };
    auto check = [&](Widget widget) {
        SCOPED_TRACE(nameOf(widget));
        const std::string expected = asked(widget);
        overField();
        ASSERT_EQ(text("LText2"), kFieldSecond);
        glideOver(nameOf(widget));
        EXPECT_EQ(lines(), expected);
        EXPECT_NE(lines(),
                  std::string(" (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)|") + kFieldSecond)
            << "the control reached no hint";
    };
    for (int32_t k = 0; k < 13; ++k) check(nthOf(Widget::BuildHouse, k));
    for (Widget widget :
         {Widget::Score,    Widget::DemolishTool, Widget::FortifyTool, Widget::FoodIcon, Widget::Food,
          Widget::WoodIcon, Widget::Wood,         Widget::StoneIcon,   Widget::Stone,    Widget::HidesIcon,
          Widget::Hides,    Widget::IronIcon,     Widget::Iron,        Widget::Sun,      Widget::SecondSun,
          Widget::Year,     Widget::Population,   Widget::Workers,     Widget::Idle,     Widget::Children,
          Widget::Homeless, Widget::Born,         Widget::Died,        Widget::Life,     Widget::LeftTop,
          Widget::MapPanel, Widget::HintLine,     Widget::LeftMiddle,  Widget::Tools,    Widget::Right,
          Widget::Main,     Widget::EndYear,      Widget::MemoBox,     Widget::Memo})
        check(widget);
    for (int32_t k = 0; k < 12; ++k) check(nthOf(Widget::HouseCount, k));

    // The building dialog, open over the map.
    glideOverCell(0, 0);
    pointer.click(w("imPole"), QPoint(16, 16));
    ASSERT_TRUE(w("GB1")->isVisible());
    for (Widget widget : {Widget::Fire, Widget::Hire, Widget::CloseDialog, Widget::Dialog, Widget::DialogLifetime,
                          Widget::DialogPlaces, Widget::DialogMaxWorkers, Widget::WorkingCaption,
                          Widget::DialogWorkersPart, Widget::DialogWorking, Widget::IncomeCaption})
        check(widget);
    for (int32_t r = 0; r < kResources; ++r) check(nthOf(Widget::DialogFood, r));
    glideOverCell(0, 0);
    glideOver("Panel6");  // the income frame has no hint of its own
    EXPECT_EQ(lines(), " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)|" + std::string(kFieldSecond));
    pointer.click(w("BOk"));

    // The census labels and the cancel button change the first line only.
    pointer.click(w("BPerepis"));
    ASSERT_TRUE(w("Panel7")->isVisible());
    for (int32_t k = 0; k <= kFilterAll; ++k) check(nthOf(Widget::FilterPloughmen, k));
    check(Widget::CancelTool);
    EXPECT_EQ(text("LText2"), kFieldSecond);
}

// Before a game the play panels are disabled, and a move over a disabled control counts as a move over the
// nearest enabled panel around it: the plain panels empty both lines, the controls outside them keep their hints.
TEST_F(Hints, BeforeAGameTheDisabledPanelsEmptyTheLines) {
    const std::pair<const char*, std::string> moves[] = {
        {"imHoom", ""},    // Panel2, disabled: the main panel
        {"LGod", ""},      // Panel1
        {"LRodilos", ""},  // Panel3
        {"imOtmena", ""},  // Panel4: not even the cancel hint
        {"BHod", ""},      // disabled itself
        {"imPole", ""},    // the map: its panel, and the cell is not taken
        {"LSchet", rulesHint(Widget::Score).toStdString()},
        {"MText", rulesHint(Widget::Memo).toStdString()},
    };
    for (auto [control, hint] : moves) {
        SCOPED_TRACE(control);
        glide("LFood", {5, 5});
        ASSERT_EQ(text("LText"), rulesHint(Widget::Food).toStdString());
        glide(control, {10, 10});
        EXPECT_EQ(lines(), hint + "|");
    }
    EXPECT_EQ(g().colony.gs.hoverX, 0);
    EXPECT_EQ(g().colony.gs.hoverY, 0);
}

}  // namespace
}  // namespace zarvel::ui
