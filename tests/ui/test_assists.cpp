// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, the map's frame, where a building may stand, one click for many hands, double clicks, names for readers.
#include <QAccessible>
#include <QGroupBox>
#include <QSettings>

#include "assists.h"
#include "controls.h"
#include "crafted_colony.h"
#include "keys.h"
#include "map_layer.h"
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

// Drives the form with the key and mouse events a player would cause, then checks the memo, hints,
// tooltips, map layer and game tables together. SetUp leaves an active window, a seeded new game,
// an empty map and a stock that covers any price asked here, so a refusal comes from a placing
// rule unless a test empties the stock. Tests lay their own terrain or records straight into the
// tables, then point, click or press. What is armed carries over from one step to the next, so the
// order of steps within a test matters.
struct Assisted : FormTest {
    // Initialised while the fixture is being constructed, so the base class must already hold a
    // form before SetUp runs.
    Pointer pointer{*form};

    void SetUp() override {
        FormTest::SetUp();
        form->activateWindow();
        // Keys are sent to the window, so it has to be active first; a failed assertion here keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Seeded before the new game starts, so that its random draws repeat from run to run.
        g().seed(5);
        newGame();
        // Only the cells are blanked. Building records and their count stay as the new game left
        // them, so tests compare with a count taken beforehand or use the index putRecord returns.
        for (auto& column : g().colony.map)
            for (TCell& cell : column) cell = TCell{};
        g().colony.gs.stock = {900000, 90000, 90000, 90000, 90000};
        g().RedrawMap();
        // The keys' frame sets out from the last hovered cell, so this makes its first steps count
        // from (0, 0).
        g().colony.gs.hoverX = g().colony.gs.hoverY = 0;
    }
    Game& g() { return form->game(); }
    MapLayer& layer() { return *form->findChild<MapLayer*>(); }
    void key(QKeyCombination k, int times = 1) {
        // Sent to the window rather than to a chosen widget, so shortcuts and focus decide who
        // gets the key, as they do for a player.
        for (int i = 0; i < times; ++i) QTest::keyClick(form->windowHandle(), k.key(), k.keyboardModifiers());
    }
    // One string for the whole memo: an empty memo gives "", and two lines compare as
    // "first|second", so an extra line fails the check too.
    std::string memo() { return memoLines().join('|').toStdString(); }
    std::string line(const char* name) { return text(name).toStdString(); }
    void glideOverCell(QPoint cell) { pointer.move(w("imPole"), mapPoint(cell)); }
    // The layer's pixel at a cell's outline corner, as the window shows it.
    QColor outlineColour(QPoint cell) {
        // The outline is given in the layer's coordinates, while the grab below is taken in the
        // form's.
        const QPoint corner = layer().mapTo(form.get(), MapLayer::outlineOf(cell).topLeft());
        return form->grab(QRect(corner, QSize(1, 1))).toImage().pixelColor(0, 0);
    }
};

TEST_F(Assisted, ArrowsMoveAFrameAndEnterClicksTheCellUnderIt) {
    EXPECT_FALSE(layer().cursor()) << "no frame before a key moves it";
    key(Qt::Key_2);
    EXPECT_EQ(memo(), "Где распахать поле?");
    // From (0, 0): three right and one left give column 2, two down give row 2. The hint counts
    // from one, hence (3:3).
    key(Qt::Key_Right, 3);
    key(Qt::Key_Down, 2);
    key(Qt::Key_Left);
    EXPECT_EQ(layer().cursor(), QPoint(2, 2));
    EXPECT_EQ(line("LText"), " (3:3)  Здесь пока нет ничего, что имело бы значение!");
    key(Qt::Key_Return);
    EXPECT_EQ(g().colony.map[2][2].kind, ckPol);
    EXPECT_EQ(memo(), "Поле распахано! Теперь отправьте на него работать свободных пахарей!");

    key(Qt::Key_Space);  // the field under the frame, with nothing armed: its dialog
    EXPECT_TRUE(w("GB1")->isVisible());
    EXPECT_EQ(w<QGroupBox>("GB1")->title(), "ПОЛЕ: (квадрат 3:3)");
    key(Qt::Key_Escape);
    EXPECT_FALSE(w("GB1")->isVisible());
    key(Qt::Key_Up, 5);  // stops at the edge
    // From row 2 two presses reach row 0, and the other three change nothing.
    EXPECT_EQ(layer().cursor(), QPoint(2, 0));
    // The keypad's Enter, where the step above used the main Return key; both click the cell under
    // the frame.
    key(Qt::Key_Enter);
    EXPECT_EQ(memo(), "Здесть пока ничего нет.");

    glideOverCell({7, 7});
    EXPECT_FALSE(layer().cursor()) << "the pointer takes over from the keys";
}

TEST_F(Assisted, EscapeClosesWhatIsOpenOrCancelsWhatIsArmed) {
    key(Qt::Key_Escape);  // nothing open, nothing armed
    EXPECT_EQ(memo(), "");

    key(Qt::Key_1);
    key(Qt::Key_Escape);
    EXPECT_EQ(memo(), "Действие отменено!");
    EXPECT_TRUE(g().session.armed == Armed::None);

    // Two things to dismiss at once, an armed demolition and the open help, so it takes two
    // presses of Escape, one for each.
    key(Qt::Key_D);
    action("NHelp")->trigger();
    key(Qt::Key_Escape);
    EXPECT_FALSE(w("PHelp")->isVisible());
    EXPECT_TRUE(g().session.armed == Armed::Demolish) << "the help closes first";
    key(Qt::Key_Escape);
    EXPECT_TRUE(g().session.armed == Armed::None);

    key(Qt::Key_P);
    ASSERT_TRUE(w("Panel7")->isVisible());
    key(Qt::Key_Right);
    EXPECT_EQ(line("STNum"), "2") << "the arrows leaf through the census";
    key(Qt::Key_Escape);
    EXPECT_FALSE(w("Panel7")->isVisible());
    EXPECT_TRUE(g().session.panel == Panel::None);

    putRecord(g().colony, 4, 4, startingBuilding(ckPol));
    glideOverCell({4, 4});
    pointer.click(w("imPole"), mapPoint({4, 4}));
    ASSERT_TRUE(w("GB1")->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(w("GB1")->isVisible());
    // The session is checked as well as the widget, since hiding the box alone would leave the
    // game believing its dialog is open.
    EXPECT_TRUE(g().session.panel == Panel::None);
}

TEST_F(Assisted, EveryKeyDoesWhatItsControlsClickDoesAndItsTooltipNamesIt) {
    // Well above the 60 people named in the refusal for the kind on key 7, which keeps that rule
    // out of this test.
    g().colony.gs.population = 300;
    for (const ControlKeys& k : kControlKeys) {
        const char* name = nameOf(k.control);
        SCOPED_TRACE(name);
        const Control* c = controlRow(k.control);
        ASSERT_TRUE(c && c->click);
        // Two endings are accepted: the first key closes the tooltip when it is the only one, or
        // is followed by a comma when more keys are listed.
        EXPECT_TRUE(w(name)->toolTip().endsWith(QStringLiteral("Клавиша: ") +
                                                QKeySequence(k.keys[0]).toString(QKeySequence::NativeText)) ||
                    w(name)->toolTip().contains(QStringLiteral("Клавиша: ") +
                                                QKeySequence(k.keys[0]).toString(QKeySequence::NativeText) + ", "))
            << w(name)->toolTip().toStdString();
        // Only the kind buttons share one checkable effect; some of the other keys are pressed one
        // by one after the loop.
        if (c->click->act != Act::SelectKind) continue;
        // No Escape between kinds, so each press also shows that a new choice replaces the one
        // already armed.
        key(k.keys[0]);
        EXPECT_TRUE(g().session.armed == Armed::Build);
        EXPECT_EQ(g().session.pendingKind, c->click->arg);
        EXPECT_EQ(memo(), kindTexts(*catalogueByKind(c->click->arg)).prompt);
    }
    EXPECT_EQ(w("imHoom")->toolTip(), "Щелкни, чтобы построить: Дом (5000-300-80-80-3)\nКлавиша: 1");
    key(Qt::Key_Escape);

    key(Qt::Key_U);
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите укрепить!");
    key(Qt::Key_Escape);
    key(Qt::Key_Delete);
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите разрушить!");
    key(Qt::Key_Escape);
    key(Qt::Key_End);
    EXPECT_EQ(g().colony.gs.year, 1);

    // Keys of a control out of reach do nothing: the dialog's buttons while it is closed.
    const Colony before = g().colony;
    key(Qt::Key_Greater);
    key(Qt::Key_Comma);
    // Compares the whole colony, not just the workers, so that a side effect elsewhere shows up
    // too.
    EXPECT_TRUE(g().colony == before);
}

TEST_F(Assisted, ShiftClickStaffsOrEmptiesTheBuildingInOneLine) {
    const int32_t field = putRecord(g().colony, 4, 4, startingBuilding(ckPol));
    glideOverCell({4, 4});
    pointer.click(w("imPole"), mapPoint({4, 4}));
    ASSERT_TRUE(w("GB1")->isVisible());
    // Professions are counted from prPahar, so the ploughmen's slot is 0. The number is read, not
    // written in, because it comes from the new game.
    const int32_t ploughmen = g().colony.gs.nByProfession[prPahar - prPahar];
    // With a single ploughman, hiring all would look the same as hiring one. The checks below also
    // need all of them to fit into this one field.
    ASSERT_GT(ploughmen, 1);

    QTest::mouseClick(w("BPlus"), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(memo(), "Принято на работу колонистов: " + std::to_string(ploughmen));
    EXPECT_EQ(g().colony.buildings[field].workers, ploughmen);
    EXPECT_EQ(line("infoRab"), std::to_string(ploughmen));

    click("BMinus");  // a plain click is one
    EXPECT_EQ(g().colony.buildings[field].workers, ploughmen - 1);
    // The plain click left one ploughman idle, and hiring all takes him back.
    key(Qt::Key_Greater);
    EXPECT_EQ(g().colony.buildings[field].workers, ploughmen);

    QTest::mouseClick(w("BMinus"), Qt::LeftButton, Qt::ShiftModifier);
    // Just two lines: neither the plain click nor the key that rehired one man has added its own.
    EXPECT_EQ(memo(), "Принято на работу колонистов: " + std::to_string(ploughmen) +
                          "|Уволено с работы колонистов: " + std::to_string(ploughmen));
    EXPECT_EQ(g().colony.buildings[field].workers, 0);
    // The colony's total of workers must follow the building's own count down to zero.
    EXPECT_EQ(g().colony.gs.workers, 0);
}

TEST_F(Assisted, ADoubleClickIsOneClick) {
    key(Qt::Key_2);
    const int32_t before = g().colony.buildingCount;
    glideOverCell({6, 6});
    // The events go to the window, so the point on the map is first converted to window
    // coordinates.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, pointer.inWindow(w("imPole"), mapPoint({6, 6})));
    EXPECT_EQ(g().colony.buildingCount, before + 1);
    EXPECT_EQ(g().colony.map[6][6].kind, ckPol);
    EXPECT_FALSE(w("GB1")->isVisible()) << "the second click of a double click opened the new field";
    EXPECT_TRUE(g().session.panel == Panel::None);

    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, pointer.inWindow(w("imPusto"), {15, 15}));
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите разрушить!") << "a second click says busy";
}

// The outline over the cell under the pointer, by the placing rules; the map's own pixels stay the rules'.
TEST_F(Assisted, TheOutlineShowsWhereTheSelectedKindMayStandAndWhyNot) {
    // One mountain and one forest on an empty map exercise the neighbour rules: (4, 5) is left of
    // the mountain and takes a mine, (5, 6) is below it and does not; (9, 6) touches the forest,
    // (1, 1) does not.
    g().colony.map[5][5].kind = ckGory;
    g().colony.map[9][5].kind = ckLes;
    g().RedrawMap();
    struct Case {
        Qt::Key key;
        QPoint cell;
        bool fits;
        const char* reason;
    } const cases[] = {
        {Qt::Key_2, {1, 1}, true, ""},
        {Qt::Key_2, {5, 5}, false, "Здесь нельзя строить!"},
        {Qt::Key_4, {9, 6}, true, ""},
        {Qt::Key_4, {1, 1}, false, "В этом месте нет леса для заготовки... постройте поближе к лесу!"},
        {Qt::Key_0, {4, 5}, true, ""},
        {Qt::Key_0, {5, 6}, false, "Шахту можно построить только слева или справа от гор!"},
        {Qt::Key_7, {1, 1}, false, "Надо строить на свободном месте и наше население должно быть более 60 человек!!!"},
        {Qt::Key_1,
         {1, 1},
         false,
         "Дом надо строить возле поля или городского центра! Наши жители очень любят такие места! :)"},
    };
    // Taken before anything is armed, as the picture every case below must still match.
    const QImage map = w("imPole")->grab().toImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Nothing is cancelled between cases, so the key replaces the armed kind; pressing the
        // same key again keeps it armed.
        key(c.key);
        glideOverCell(c.cell);
        EXPECT_EQ(layer().cue(), c.cell);
        EXPECT_EQ(outlineColour(c.cell), c.fits ? MapLayer::kFits : MapLayer::kRefused);
        EXPECT_EQ(w("imPole")->toolTip().toStdString(), c.reason);
        EXPECT_EQ(w("imPole")->grab().toImage(), map) << "the outline is not the map's";
        // Pointing must build nothing: the cell is still the mountain at (5, 5) or empty
        // elsewhere.
        EXPECT_TRUE(g().colony.map[c.cell.x()][c.cell.y()].kind == (c.cell == QPoint(5, 5) ? ckGory : ckPusto));
    }

    // A year that empties the stock turns the same cell red, with the price as the reason.
    key(Qt::Key_2);
    glideOverCell({1, 1});
    g().colony.gs.stock = {};
    // The stock was written straight into the table, so the pointer moves to another cell to have
    // the rules asked again.
    glideOverCell({1, 2});
    EXPECT_EQ(w("imPole")->toolTip(), "У нас не хватает ресурсов на эту постройку :(");

    // The frame of the keys asks too; leaving the map or placing the kind clears the outline.
    key(Qt::Key_Escape);
    // Refilled so that the refusal at the next cell can only come from the forest rule, not from
    // the price.
    g().colony.gs.stock = {900000, 90000, 90000, 90000, 90000};
    key(Qt::Key_4);
    // The frame continues from the last hovered cell, (1, 2), and so arrives at (1, 3).
    key(Qt::Key_Down);
    EXPECT_EQ(layer().cue(), QPoint(1, 3));
    EXPECT_FALSE(layer().cueFits());
    // Eight steps from column 1 reach column 9, and one down from row 3 reaches row 4, right above
    // the forest at (9, 5).
    key(Qt::Key_Right, 8);
    key(Qt::Key_Down);
    EXPECT_TRUE(layer().cueFits()) << "by the forest";
    key(Qt::Key_Return);
    EXPECT_EQ(g().colony.map[9][4].kind, ckLesopilka);
    EXPECT_FALSE(layer().cue()) << "nothing is armed any more";
}

TEST_F(Assisted, TheCuesCanBeSwitchedOffAndTheChoiceIsKept) {
    QAction* cues = action("MBuildCues");
    ASSERT_TRUE(cues->isCheckable());
    EXPECT_TRUE(cues->isChecked()) << "on by default";
    EXPECT_EQ(cues->text(), "Подсказки строительства");
    cues->trigger();
    key(Qt::Key_2);
    glideOverCell({3, 3});
    EXPECT_FALSE(layer().cue());
    EXPECT_TRUE(w("imPole")->toolTip().isEmpty());
    {
        // A second form built while the first is still open has to find the choice already stored.
        TFZarvel again;
        EXPECT_FALSE(again.findChild<QAction*>(QStringLiteral("MBuildCues"))->isChecked());
    }
    // The field is still armed from before, so one move of the pointer is enough to bring the
    // outline back.
    cues->trigger();
    glideOverCell({3, 4});
    EXPECT_EQ(layer().cue(), QPoint(3, 4));
    // Read through a separate settings object, so it checks what was stored and not the state of
    // the menu item.
    EXPECT_TRUE(QSettings(QStringLiteral("zarvel"), QStringLiteral("zarvel")).value(Assists::settingsKey()).toBool());
}

TEST_F(Assisted, EveryControlHasANameAndADescriptionForScreenReaders) {
    for (const Control& c : kControls) {
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(nameOf(c.widget)));
        if (!widget) continue;  // a menu item speaks its own caption
        SCOPED_TRACE(nameOf(c.widget));
        // Asks for the interface a screen reader would use, so names that Qt derives from a
        // caption count as well.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr);
        if (widget->isVisible() || c.pointing != Pointing::CensusFilter) {  // a filter's name is its caption, set later
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        }
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
    }
    EXPECT_EQ(w("imUkrepit")->accessibleName(), "Укрепить постройку");
    EXPECT_EQ(w("imUkrepit")->accessibleDescription(), "Укрепить постройку на 30 лет (10000-3000-2000-500-250)");
    EXPECT_EQ(w("imRybackay")->accessibleName(), "Рыбацкая");
    EXPECT_EQ(w("LBomj")->accessibleDescription(),
              "Количество БОМЖей в колонии. Лучше бы их не было, а то, знаете ли, какие они...угу-гу-у-у");
}

}  // namespace
}  // namespace zarvel::ui
