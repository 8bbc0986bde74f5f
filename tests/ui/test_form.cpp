// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls and their places, the start-up state, a new game, the map, suns, help and menu.
#include <QFileDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include "expected_catalogue.h"
#include "picture_widgets.h"
#include "rules_hint.h"
#include "texts.h"
#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// Exercises the main window through the fixture's helpers, which find controls by object name,
// click or hover over them and read back their text. Tests that do not call newGame() cover the
// layout, the start-up state, the empty map, the suns, help, the menu and direct calls to the
// Window interface; the others compare what the window shows with the Game behind it. Pictures are
// checked by grabbing the map and comparing pixels. Where a call opens a modal dialog, its answer
// is registered with whenModal beforehand, because the call returns only once the dialog has
// closed.
const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);
const QColor kOlive(0x80, 0x80, 0x00);

TEST_F(FormTest, ControlsSitWhereTheLayoutPutsThem) {
    struct Place {
        const char* name;
        const char* parent;
        QRect rect;
    };
    // Each rectangle is relative to the parent named beside it, so a control moved to another
    // panel fails even with the same numbers. The map, for example, is 466 wide at offset 1 in a
    // panel 468 wide, which leaves one pixel on either side.
    const Place places[] = {
        {"PInfo", "PGlavnay", {4, 4, 780, 34}},      {"LJelezo", "PInfo", {680, 8, 97, 13}},
        {"imSchkura", "PInfo", {496, 0, 30, 30}},    {"Panel1", "PGlavnay", {8, 40, 228, 132}},
        {"LGod", "Panel1", {46, 11, 137, 20}},       {"imSol_2", "Panel1", {190, 6, 32, 32}},
        {"LBomj", "Panel1", {8, 112, 209, 16}},      {"LLife", "Panel3", {8, 40, 209, 16}},
        {"imOtmena", "Panel4", {176, 8, 30, 30}},    {"BPerepis", "Panel4", {64, 48, 89, 25}},
        {"LSchet", "PGlavnay", {8, 328, 225, 20}},   {"MText", "GroupBox1", {3, 16, 222, 145}},
        {"BHod", "PGlavnay", {58, 521, 121, 25}},    {"PImage", "PGlavnay", {240, 40, 468, 505}},
        {"imPole", "PImage", {1, 1, 466, 466}},      {"LText2", "PImage", {4, 487, 464, 16}},
        {"GB1", "PImage", {72, 80, 329, 281}},       {"infoRab", "Panel5", {126, 32, 73, 24}},
        {"infoJelezo", "Panel6", {5, 75, 311, 13}},  {"BOk", "GB1", {128, 248, 75, 25}},
        {"Panel7", "PImage", {64, 56, 345, 162}},    {"LPybak", "Panel8", {1, 105, 91, 13}},
        {"LVce", "Panel8", {1, 118, 91, 13}},        {"BitBtn1", "Panel7", {233, 127, 75, 20}},
        {"Panel9", "PImage", {69, 224, 337, 153}},   {"Button11", "Panel9", {224, 104, 75, 25}},
        {"imRybackay", "Panel2", {8, 456, 30, 30}},  {"LRybackay", "Panel2", {40, 464, 28, 16}},
        {"imMogila", "PanImage", {128, 48, 30, 30}}, {"imsol4", "PanImage", {128, 8, 32, 32}},
        {"PHelp", "PGlavnay", {200, 70, 387, 411}},  {"BitBtn2", "PHelp", {135, 369, 117, 20}},
    };
    for (const Place& p : places) {
        QWidget* c = w(p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parentWidget()->objectName(), p.parent) << p.name;
        EXPECT_EQ(c->geometry(), p.rect) << p.name;
    }

    EXPECT_EQ(form->objectName(), "FZarvel");
    EXPECT_EQ(form->windowTitle(), "Зарвель v2.2");
    QWidget* client = form->centralWidget();
    EXPECT_EQ(client->objectName(), "PGlavnay");
    // The client area starts below the menu bar, whose height depends on the style and font, so
    // the offset is taken from the bar and not written as a number.
    EXPECT_EQ(client->geometry(), QRect(0, form->menuBar()->height(), 792, 554));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LE(form->height(), 800);
}

TEST_F(FormTest, StartsWithTheTitleEmptyCountersAndNothingToPlay) {
    EXPECT_EQ(text("LGod"), "Зарвель 2");
    for (const char* counter :
         {"LFood", "LDerevo", "LKamen", "LSchkura", "LJelezo", "LChel", "LRab", "LSvob", "LKinder", "LBomj", "LRodilos",
          "LKill", "LLife", "LSchet", "LHoom", "LRybackay", "LText", "LText2"})
        EXPECT_EQ(text(counter), "") << counter;
    for (const char* off : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
        EXPECT_FALSE(w(off)->isEnabled()) << off;
    for (const char* hidden : {"GB1", "Panel7", "Panel9", "PHelp", "PanImage"})
        EXPECT_FALSE(w(hidden)->isVisible()) << hidden;
    for (const char* item : {"MNew", "MOpen", "MSave", "MExit", "NHelp"}) EXPECT_TRUE(action(item)->isEnabled());
    EXPECT_EQ(w<QPlainTextEdit>("MText")->toPlainText(), "");

    // Nothing answers a click before a colony exists.
    for (const char* control :
         {"imPole", "imHoom", "imPol", "imGorcentr", "imPusto", "imUkrepit", "imOtmena", "BPerepis", "BHod"})
        click(control);
    Game& g = form->game();
    EXPECT_EQ(g.session.armed, Armed::None);
    // BPerepis was among the controls clicked, and during a game it opens the census, so this
    // shows that the click was dropped.
    EXPECT_NE(g.session.panel, Panel::Census);
    EXPECT_EQ(g.colony.buildingCount, 0);
    EXPECT_EQ(text("LGod"), "Зарвель 2");
    EXPECT_EQ(w<QPlainTextEdit>("MText")->toPlainText(), "");
}

TEST_F(FormTest, TheEmptyMapIsAGreenGridEvenWhileDisabled) {
    // The map is still disabled here, and Qt styles may grey out disabled content, so exact
    // colours are compared.
    const QImage map = w("imPole")->grab().toImage();
    ASSERT_EQ(map.size(), QSize(466, 466));
    EXPECT_EQ(map.pixelColor(0, 0), kSilver);
    EXPECT_EQ(map.pixelColor(1, 1), kGreen);
    EXPECT_EQ(map.pixelColor(30, 30), kGreen);
    EXPECT_EQ(map.pixelColor(31, 17), kSilver);
    // Grid lines fall on multiples of 31 and cells fill the 30 pixels between them. Here 433 = 13
    // * 31 + 30 and 464 = 14 * 31 + 30, the last pixels of a cell before the next line.
    EXPECT_EQ(map.pixelColor(433, 464), kGreen);
    // The closing lines lie at 15 * 31 = 465, the last column and row of the 466-pixel map, and
    // are checked along their full length.
    for (int i = 0; i < 466; ++i) {
        EXPECT_EQ(map.pixelColor(465, i), kSilver) << i;
        EXPECT_EQ(map.pixelColor(i, 465), kSilver) << i;
    }
}

TEST_F(FormTest, NewGameEnablesPlayAndShowsTheColonyAndItsLand) {
    newGame();
    for (const char* on : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
        EXPECT_TRUE(w(on)->isEnabled()) << on;
    EXPECT_EQ(text("LGod"), "ГОД: 0");
    EXPECT_EQ(text("LFood"), "40000+[-2500]");
    EXPECT_EQ(text("LChel"), "Численность колонии    25");

    // Every cell shows its kind's picture, exactly inside the grid lines.
    const QImage map = w("imPole")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Indexed by the cell's kind, so the order must follow kinds 0 to 3; the two assertions below
    // keep the index inside the array.
    const char* terrain[] = {"imPusto", "imGory", "imLes", "imOzero"};
    int landmarks = 0;
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) {
            const int32_t kind = form->game().colony.map[x][y].kind;
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, 4);
            landmarks += kind != 0;
            const QImage picture =
                w<PictureBox>(terrain[kind])->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            // The copy starts one pixel past the grid line. Cell (2,1) begins at 2 * 31 + 1 = 63
            // across and 32 down and covers 30 pixels, up to the lines at 93 and 62.
            EXPECT_EQ(map.copy(kCellPitch * x + 1, kCellPitch * y + 1, 30, 30), picture) << x << "," << y;
        }
    EXPECT_GE(landmarks, 4);
    EXPECT_EQ(map.pixelColor(465, 465), kSilver);
}

TEST_F(FormTest, ClicksReachTheRulesOnceAGameRuns) {
    newGame();
    Game& g = form->game();
    // A field on the first empty cell, clicked without a move before the click.
    int x = 0, y = 0;
    // Goes down each column before moving to the next, so (0,14) is followed by (1,0). It relies
    // on new land having at least one empty cell.
    while (g.colony.map[x][y].kind != ckPusto)
        if (++y == 15) y = 0, ++x;
    click("imPol");
    EXPECT_TRUE(g.session.armed == Armed::Build);
    EXPECT_EQ(memoLines(), QStringList({expectedKind(ckPol).prompt}));
    // Offset 15 lands near the middle of the cell, well away from the grid lines on both sides.
    click("imPole", {kCellPitch * x + 15, kCellPitch * y + 15});
    EXPECT_EQ(g.colony.map[x][y].kind, ckPol);
    const QImage map = w("imPole")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(map.copy(kCellPitch * x + 1, kCellPitch * y + 1, 30, 30),
              w<PictureBox>("imPol")->pixmap().toImage().convertToFormat(QImage::Format_RGB32));

    click("imPusto");
    EXPECT_TRUE(g.session.armed == Armed::Demolish);
    click("imOtmena");
    EXPECT_FALSE(g.session.armed == Armed::Demolish);

    click("BPerepis");
    EXPECT_TRUE(w("Panel7")->isVisible());
    click("LPahar");
    // The filter just chosen turns silver, while LVce, which was not chosen, is olive.
    EXPECT_EQ(w("LPahar")->palette().color(QPalette::Window), kSilver);
    EXPECT_EQ(w("LVce")->palette().color(QPalette::Window), kOlive);
    click("BitBtn1");
    EXPECT_FALSE(w("Panel7")->isVisible());

    // Three youths come of age in one turn: the memo shows every line the turn wrote once it returns.
    for (int i = 0; i < 3; ++i) g.colony.colonists[i].age = 15, g.colony.colonists[i].profession = prRebenok;
    // The three colonists were changed directly in the colony's data, so the turn itself has to
    // notice their age and write the lines counted below.
    click("BHod");
    EXPECT_EQ(text("LGod"), "ГОД: 1");
    EXPECT_EQ(memoLines().filter(QRegularExpression("^У нас новый: ")).size(), 3)
        << memoLines().join("|").toStdString();
}

TEST_F(FormTest, MovesGoToTheHandlerOfTheControlUnderThePointer) {
    newGame();
    hover("imHoom");
    EXPECT_EQ(text("LText"), rulesHint(Widget::BuildHouse));
    // Pixel 40 lies in the second column (32 to 61) and pixel 10 in the first row; the line counts
    // cells from 1, hence 2:1.
    hover("imPole", {40, 10});
    EXPECT_TRUE(text("LText").startsWith(" (2:1)")) << text("LText").toStdString();
    hover("LText2");  // a control without a handler leaves the lines alone
    EXPECT_TRUE(text("LText").startsWith(" (2:1)"));
    hover("PImage");
    EXPECT_EQ(text("LText"), "");
    EXPECT_EQ(text("LText2"), "");
    // In a QPlainTextEdit the mouse events go to the viewport, a child widget, so the move is sent
    // there and must still yield the memo's hint.
    hover(w<QPlainTextEdit>("MText")->viewport());
    EXPECT_EQ(text("LText"), rulesHint(Widget::Memo));
    hover("imOtmena");
    EXPECT_EQ(text("LText"), rulesHint(Widget::CancelTool));
    hover("BPlus");
    EXPECT_EQ(text("LText"), rulesHint(Widget::Hire));
    hover("LVce");
    EXPECT_EQ(text("LText"), rulesHint(Widget::FilterEveryone));

    // The same through the window, as the pointer reaches it: cell (15,15) in the map's far corner.
    QWindow* window = form->windowHandle();
    // The position goes from map to screen to window coordinates, and Qt itself then picks the
    // widget under it. Pixel 460 lies between 435 and 464, the last cell both ways.
    QTest::mouseMove(window, window->mapFromGlobal(w("imPole")->mapToGlobal(QPoint(460, 460))));
    EXPECT_TRUE(text("LText").startsWith(" (15:15)")) << text("LText").toStdString();
    QTest::mouseMove(window, window->mapFromGlobal(w("LRybackay")->mapToGlobal(QPoint(3, 3))));
    EXPECT_EQ(text("LText"), rulesHint(Widget::FisheryCount));
}

TEST_F(FormTest, SunsTurnThroughTheirFramesAtTheirTimersPaceAndWrap) {
    auto* fast = w<QTimer>("TimerSol");
    auto* slow = w<QTimer>("TimerSol_2");
    EXPECT_TRUE(fast->isActive());
    EXPECT_TRUE(slow->isActive());
    EXPECT_EQ(slow->interval(), 2 * fast->interval()) << "the second sun turns at half the pace";
    // With both timers stopped no real tick can slip in between, and each timeout sent by hand
    // below moves a sun exactly one frame.
    fast->stop();
    slow->stop();

    // Pixmaps that share their data have the same cacheKey, so a sun's frame is recognised without
    // comparing pixels. The index is from 0 while the names start at imsol1.
    auto frame = [&](int i) { return w<PictureBox>(("imsol" + std::to_string(i + 1)).c_str())->pixmap().cacheKey(); };
    auto shown = [&](const char* sun) {
        const qint64 key = w<PictureBox>(sun)->pixmap().cacheKey();
        for (int i = 0; i < 4; ++i)
            if (key == frame(i)) return i;
        return -1;
    };
    // Each tick of a timer shows the next of the four frames, the fourth followed by the first.
    for (int tick = 0; tick < 6; ++tick) {
        // The first tick shows frame 0 and the fifth shows it again. After six ticks this sun
        // stands at frame 1, so the other one starting at 0 proves the two are counted apart.
        QMetaObject::invokeMethod(fast, "timeout");
        EXPECT_EQ(shown("imSol"), tick % 4) << tick;
    }
    const int before = shown("imSol");
    QMetaObject::invokeMethod(slow, "timeout");
    EXPECT_EQ(shown("imSol_2"), 0);
    QMetaObject::invokeMethod(slow, "timeout");
    EXPECT_EQ(shown("imSol_2"), 1);
    EXPECT_EQ(shown("imSol"), before) << "each sun keeps its own phase";
}

TEST_F(FormTest, HelpOpensFromTheMenuShowsTheHelpAndClosesWithItsButton) {
    action("NHelp")->trigger();
    EXPECT_TRUE(w("PHelp")->isVisible());
    // Choosing the item again must leave the help open: it shows the panel and does not toggle it.
    action("NHelp")->trigger();
    EXPECT_TRUE(w("PHelp")->isVisible());

    auto* memo = w<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText().toStdString(), texts().help);
    // The help opens at its top, and its scroll bar reaches its last line.
    QScrollBar* bar = memo->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    // If the whole text fitted there would be nothing to scroll, and the check on the last line
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // cursorRect gives viewport coordinates, so a top of at least 0 and a bottom within the
    // viewport's height mean the last line is in full view.
    const QRect last = memo->cursorRect(end);
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), memo->viewport()->height());

    click("BitBtn2");
    EXPECT_FALSE(w("PHelp")->isVisible());
}

TEST_F(FormTest, MenuHoldsTheGameCommandsTheEditMenuAndHelp) {
    auto* bar = form->menuBar();
    ASSERT_EQ(bar->actions().size(), 6);
    EXPECT_EQ(bar->actions()[0]->objectName(), "N1");
    EXPECT_EQ(bar->actions()[0]->text(), "Игра");
    EXPECT_EQ(bar->actions()[1]->objectName(), "NEdit");
    EXPECT_EQ(bar->actions()[1]->text(), "Правка");
    EXPECT_EQ(bar->actions()[2]->text(), "Вид");
    EXPECT_EQ(bar->actions()[3]->text(), "Колония");
    QStringList edit;
    // Name, caption, shortcuts and state are packed into one string per entry, so a single
    // comparison also catches a wrong order or an extra item.
    for (QAction* a : bar->actions()[1]->menu()->actions())
        edit << a->objectName() + ":" + a->text() + ":" + QKeySequence::listToString(a->shortcuts()) + ":" +
                    (a->isEnabled() ? "on" : "off");
    EXPECT_EQ(edit, QStringList({"MUndo:Отменить:Ctrl+Z:off", "MRedo:Повторить:Ctrl+Shift+Z; Ctrl+Y:off"}));
    EXPECT_EQ(bar->actions()[4]->objectName(), "MLanguage");
    EXPECT_EQ(bar->actions()[4]->text(), "Язык");
    // The last place in the bar is held by the help action itself, so a click on it acts at once
    // and opens no menu.
    EXPECT_EQ(bar->actions()[5], action("NHelp"));
    EXPECT_EQ(action("NHelp")->text(), "Помощь");
    QStringList items;
    for (QAction* a : bar->actions()[0]->menu()->actions()) items << a->objectName() + ":" + a->text();
    EXPECT_EQ(items, QStringList({"MContinue:Продолжить", "MNew:Новая", "MOpen:Открыть", "MSave:Сохранить",
                                  "MRecent:Недавние игры", "N4:-", "MExit:Выход"}));
    EXPECT_TRUE(action("N4")->isSeparator());

    action("MExit")->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, WindowCallsReachTheirControls) {
    // Through this reference setEnabled means the interface's two-argument call, not QWidget's own
    // setEnabled(bool).
    Window& win = *form;
    win.setEnabled(Widget::MenuSave, false);
    EXPECT_FALSE(action("MSave")->isEnabled());
    win.setEnabled(Widget::MenuSave, true);
    EXPECT_TRUE(action("MSave")->isEnabled());

    win.setBackground(Widget::FilterStonemasons, Colour::Silver);
    EXPECT_EQ(w("LKamnetes")->palette().color(QPalette::Window), kSilver);
    // A QLabel paints its palette's Window colour only when autoFillBackground is on; without it
    // the colour would be stored but not seen.
    EXPECT_TRUE(w("LKamnetes")->autoFillBackground());
    win.setBackground(Widget::FilterStonemasons, Colour::Olive);
    EXPECT_EQ(w("LKamnetes")->palette().color(QPalette::Window), kOlive);

    win.setText(Widget::Dialog, "ПОЛЕ: (квадрат 3:4)");
    EXPECT_EQ(w<QGroupBox>("GB1")->title(), "ПОЛЕ: (квадрат 3:4)");
    win.setText(Widget::Score, "<b>12</b>");
    EXPECT_EQ(text("LSchet"), "<b>12</b>");
    // The text reads back the same even if it is drawn as markup. Only the plain format makes the
    // label show the tags as typed instead of a bold 12.
    EXPECT_EQ(w<QLabel>("LSchet")->textFormat(), Qt::PlainText);

    win.memoAdd("");  // an empty first line is a line too
    win.memoAdd("вторая");
    win.memoAdd("третья");
    EXPECT_EQ(memoLines(), QStringList({"", "вторая", "третья"}));
    win.memoClear();
    EXPECT_EQ(w<QPlainTextEdit>("MText")->toPlainText(), "");
    // After clearing, the first line added must again start the memo, with no empty line left in
    // front of it.
    win.memoAdd("одна");
    EXPECT_EQ(memoLines(), QStringList({"одна"}));
}

TEST_F(FormTest, SaveDialogAddsTheExtensionAndCancelChoosesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Window& win = *form;
    QString seen;
    whenModal([&](QWidget* modal) {
        auto* d = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(d, nullptr);
        seen = d->objectName() + " " + d->nameFilters().join(";");
        d->selectFile(dir.filePath("колония"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto saved = win.runFileDialog(FileDialog::SD1);
    EXPECT_EQ(seen, "SD1 Зарвель (*.zrv)");
    ASSERT_TRUE(saved.has_value());
    // The name was chosen without an extension, so ".zrv" in the result can only have been added
    // on the way out.
    EXPECT_EQ(QString::fromStdString(*saved), dir.filePath("колония.zrv"));

    whenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(win.runFileDialog(FileDialog::OD1), std::nullopt);
}

TEST_F(FormTest, MessagesAreModalBoxes) {
    QString shown;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    static_cast<Window&>(*form).showMessage("Колония вымерла!");
    EXPECT_EQ(shown, "Колония вымерла!");
}

}  // namespace
}  // namespace zarvel::ui
