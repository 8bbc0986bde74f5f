// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the window on its screen, and the scrolled client of a window the screen cannot hold.
#include "window_placement.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace zarvel::ui {

Placement placeWithin(QSize client, QMargins frame, QRect available) {
    const QSize whole = client.grownBy(frame);
    if (whole.width() <= available.width() && whole.height() <= available.height())
        return {available.center() - QRect(QPoint(), whole).center(), client, true};
    return {available.topLeft(), client.boundedTo(available.size().shrunkBy(frame)), false};
}

namespace {
// Before the window is mapped its frame is unknown; a usual title and border stand for it.
QMargins frameOf(const QMainWindow& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    return known.isNull() ? QMargins(4, 28, 4, 4) : known;
}

void scrollClient(QMainWindow& window, QSize client) {
    if (qobject_cast<QScrollArea*>(window.centralWidget())) return;
    window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("PScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(window.takeCentralWidget());
    window.setCentralWidget(scroll);
    window.setFixedSize(client);
}
}  // namespace

void placeOnScreen(QMainWindow& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const Placement p = placeWithin(window.size(), frameOf(window), screen->availableGeometry());
    if (!p.fits) scrollClient(window, p.client);
    window.move(p.topLeft);
}

}  // namespace zarvel::ui
