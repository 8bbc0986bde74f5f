// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the real window: the keys and the menu items bring a demolished field back, redrawn.
#include <QMenuBar>

#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

// The map is blanked after a new game so that every cell is free to build on, and each test can
// expect exact counts and pictures.
struct UndoInWindow : FormTest {
    Pointer pointer{*form};

    // The base SetUp must come first, because newGame() and the helpers need the shown window. The
    // cells are then written directly, so RedrawMap() is needed before any picture of the map is
    // compared.
    void SetUp() override {
        FormTest::SetUp();
        form->game().seed(5);
        newGame();
        Game& g = form->game();
        for (auto& column : g.colony.map)
            for (TCell& cell : column) cell.kind = ckPusto;
        g.colony.gs.stock = {90000, 9000, 9000, 9000, 9000};
        g.RedrawMap();
    }

    void tap(const char* name) { pointer.click(w(name)); }
    void tapCell(int x, int y) {
        // The point is about the middle of the cell's 30-pixel picture, clear of the border
        // between cells.
        const QPoint at(kCellPitch * x + 16, kCellPitch * y + 16);
        pointer.move(w("imPole"), at);
        pointer.click(w("imPole"), at);
    }
    void keys(QKeyCombination combination) {
        QTest::keyClick(form.get(), combination.key(), combination.keyboardModifiers());
    }
    // Both this and picture() convert to RGB32, since QImage counts images of different formats as
    // unequal even when they look the same.
    QImage cellOnMap(int x, int y) {
        return w<MapView>("imPole")
            ->image()
            .copy(cellPixel(x), cellPixel(y), 30, 30)
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage picture(const char* name) {
        return w<PictureBox>(name)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Four labels taken as one list, so that a single comparison shows whether undo or redo
    // brought them all back together.
    QStringList status() { return {text("LPole"), text("LFood"), text("LDerevo"), text("LSchet")}; }
};

TEST_F(UndoInWindow, TheKeysAndTheMenuBringADemolishedFieldBack) {
    tap("imPol");
    tapCell(3, 3);
    const QStringList withField = status();
    ASSERT_EQ(text("LPole"), "1");
    tap("imPusto");
    EXPECT_FALSE(action("MUndo")->isEnabled());  // demolition armed
    tapCell(3, 3);
    const QStringList withoutField = status();
    ASSERT_EQ(text("LPole"), "0");
    ASSERT_EQ(cellOnMap(3, 3), picture("imPusto"));
    EXPECT_EQ(action("MUndo")->text(), "Отменить: снос Поле");

    keys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(cellOnMap(3, 3), picture("imPol"));
    EXPECT_EQ(status(), withField);
    EXPECT_EQ(memoLines().last(), "Отменено: снос Поле");
    EXPECT_EQ(action("MUndo")->text(), "Отменить: постройка Поле");
    EXPECT_EQ(action("MRedo")->text(), "Повторить: снос Поле");

    keys(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(cellOnMap(3, 3), picture("imPusto"));
    EXPECT_EQ(status(), withoutField);
    EXPECT_EQ(memoLines().last(), "Повторено: снос Поле");

    // The menu as a player opens it: "Правка", then its first item.
    QMenuBar* bar = form->menuBar();
    QMenu* edit = action("NEdit")->menu();
    pointer.click(bar, bar->actionGeometry(action("NEdit")).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    // An open menu is a window of its own, so this click goes to it directly and not through the
    // main window's pointer.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(action("MUndo")).center());
    EXPECT_EQ(cellOnMap(3, 3), picture("imPol"));
    EXPECT_EQ(status(), withField);

    // Ctrl+Shift+Z is a second shortcut for redo; here it repeats the demolition that the menu
    // item has just undone.
    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(cellOnMap(3, 3), picture("imPusto"));
    EXPECT_EQ(status(), withoutField);
}

TEST_F(UndoInWindow, TheItemsWaitWhileTheCensusIsOpen) {
    tap("imPol");
    tapCell(3, 3);
    tap("BPerepis");
    EXPECT_FALSE(action("MUndo")->isEnabled());
    // The shortcut must be as dead as the disabled item: the field count stays at 1. Once the
    // census closes, the same keys take the building back and the count drops to 0.
    keys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(text("LPole"), "1");
    tap("BitBtn1");
    EXPECT_TRUE(action("MUndo")->isEnabled());
    keys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(text("LPole"), "0");
    EXPECT_EQ(cellOnMap(3, 3), picture("imPusto"));
}

}  // namespace
}  // namespace zarvel::ui
