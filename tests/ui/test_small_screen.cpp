// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: centred where it fits, at the top-left corner with a scrolled client where it does not.
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include "ui_fixture.h"
#include "ui_soak.h"
#include "window_placement.h"

namespace zarvel::ui {
namespace {

TEST(WindowPlacement, CentredWhenItFitsAtTheCornerWithinTheScreenWhenItDoesNot) {
    const QMargins frame(4, 28, 4, 4);
    struct Case {
        const char* what;
        QRect available;
        QPoint topLeft;
        QSize client;
        bool fits;
    } const cases[] = {
        {"room to spare", {0, 0, 1280, 1024}, {240, 208}, {792, 575}, true},
        {"exactly the size", {100, 30, 800, 607}, {100, 30}, {792, 575}, true},
        {"a panel on top", {0, 40, 1024, 728}, {112, 100}, {792, 575}, true},
        {"1024x768 at 150 %", {0, 0, 683, 512}, {0, 0}, {675, 480}, false},
        {"one pixel short", {0, 0, 800, 606}, {0, 0}, {792, 574}, false},
        {"a panel at the left", {48, 0, 700, 900}, {48, 0}, {692, 575}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement p = placeWithin({792, 575}, frame, c.available);
        EXPECT_EQ(p.topLeft, c.topLeft);
        EXPECT_EQ(p.client, c.client);
        EXPECT_EQ(p.fits, c.fits);
        EXPECT_TRUE(c.available.contains(QRect(p.topLeft, p.client.grownBy(frame))));
    }
}

// Runs on its own small screen (the ui_small_screen test); on a screen that holds the window there is nothing to see.
TEST_F(FormTest, OnASmallScreenTheMenuTitleAndEveryControlStayInReach) {
    const QRect available = form->screen()->availableGeometry();
    if (available.width() >= 792 && available.height() >= 600) GTEST_SKIP() << "the screen holds the whole window";
    EXPECT_TRUE(available.contains(form->frameGeometry()));
    const QRect menu(form->menuBar()->mapToGlobal(QPoint()), form->menuBar()->size());
    EXPECT_TRUE(available.contains(menu));
    auto* scroll = qobject_cast<QScrollArea*>(form->centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->objectName(), "PGlavnay");

    newGame();
    QWidget* turn = w("BHod");
    scroll->ensureWidgetVisible(turn);
    const QRect shown(turn->mapToGlobal(QPoint()), turn->size());
    EXPECT_TRUE(QRect(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size()).contains(shown));
    Pointer(*form).click(turn);
    EXPECT_EQ(form->game().colony.gs.year, 1) << "the turn button far down the window took the click";
}

}  // namespace
}  // namespace zarvel::ui
