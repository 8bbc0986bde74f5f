// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the layer over the map: two rings around a cell, the cue's outside and the cursor's inside it.
#include "map_layer.h"

#include <QPainter>

#include "state.h"

namespace zarvel::ui {

// Shares the map's parent, so the map's geometry fits unconverted; it is copied once, and later
// moves or resizes of the map are not followed.
MapLayer::MapLayer(QWidget* map) : QWidget(map->parentWidget()) {
    setObjectName(QStringLiteral("imPoleLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(map->geometry());
    show();
}

QRect MapLayer::outlineOf(QPoint cell) {
    return {cellPixel(cell.x()) - 1, cellPixel(cell.y()) - 1, kCellPitch + 1, kCellPitch + 1};
}

void MapLayer::showCursor(std::optional<QPoint> cell) {
    if (cell == cursor_) return;
    cursor_ = cell;
    update();
}

void MapLayer::showCue(std::optional<QPoint> cell, bool fits) {
    // The verdict counts too: the same cell may need repainting in the other colour.
    if (cell == cue_ && fits == fits_) return;
    cue_ = cell;
    fits_ = fits;
    update();
}

namespace {
void ring(QPainter& p, QRect r, int width, const QColor& colour) {
    // Each pass draws a one-pixel frame, then shrinks the rectangle by one on every side, so
    // thickness grows inward and never leaves the outline.
    for (int i = 0; i < width; ++i, r.adjust(1, 1, -1, -1)) {
        p.fillRect(r.left(), r.top(), r.width(), 1, colour);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        p.fillRect(r.left(), r.top(), 1, r.height(), colour);
        p.fillRect(r.right(), r.top(), 1, r.height(), colour);
    }
}
}  // namespace

void MapLayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (cue_) ring(p, outlineOf(*cue_), 2, fits_ ? kFits : kRefused);
    // The cue covers pixels 0 and 1 from the edge; inset by 3, the cursor covers 3 and 4, so both
    // show on one cell.
    if (cursor_) ring(p, outlineOf(*cursor_).adjusted(3, 3, -3, -3), 2, kCursor);
}

}  // namespace zarvel::ui
