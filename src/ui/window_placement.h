// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: centred on the screen's free area when it fits, else at its top-left corner, scrolling.
#pragma once

#include <QMargins>
#include <QRect>

class QMainWindow;

namespace zarvel::ui {

struct Placement {
    QPoint topLeft;  // of the whole window, title and borders included
    QSize client;    // the window without its title and borders
    bool fits = true;
};

// `client` is the window's own size, `frame` its title and borders, `available` the screen less its panels.
Placement placeWithin(QSize client, QMargins frame, QRect available);

// Places the window on its screen; a window too large for it gets a scrolled client no larger than the screen.
void placeOnScreen(QMainWindow& window);

}  // namespace zarvel::ui
