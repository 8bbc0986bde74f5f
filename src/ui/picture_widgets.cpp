// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and clicks of the picture controls and the map, the panels' bevels, and the glyphs' pixels.
#include "picture_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zarvel::ui {

namespace {
bool leftInside(const QWidget* w, const QMouseEvent* e) {
    return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PictureBox::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

// No smooth transform: a scaled screen doubles pixels rather than blurring them.
void PictureBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = leftInside(this, e);
    e->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && leftInside(this, e);
    pressed_ = false;
    e->accept();
    if (!click) return;
    clickPos_ = e->position().toPoint();
    emit clicked();
}

// The second press of a double click: its click was the first press's, and the release that follows is none.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    pressed_ = false;
    e->accept();
}

MapView::MapView(QWidget* parent) : PictureBox(parent), image_(kSide, kSide, QImage::Format_RGB32) {
    image_.fill(Qt::black);
    setFixedSize(kSide, kSide);
}

void MapView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = leftInside(this, e);
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && leftInside(this, e);
    pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void BevelPanel::setEdges(const PanelEdges& edges) {
    edges_ = edges;
    update();
}

namespace {
// One ring: the top and left edges in one colour, the bottom and right ones in the other.
void ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}
}  // namespace

// The background is the palette's, filled before this runs.
void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    QRect r = rect();
    auto bevel = [&](Bevel b) {
        if (b == Bevel::None) return;
        for (int i = 0; i < edges_.bevelWidth; ++i, r.adjust(1, 1, -1, -1))
            ring(p, r, b == Bevel::Raised ? light : dark, b == Bevel::Raised ? dark : light);
    };
    bevel(edges_.outer);
    r.adjust(edges_.borderWidth, edges_.borderWidth, -edges_.borderWidth, -edges_.borderWidth);
    bevel(edges_.inner);
    if (edges_.singleBorder) {
        const QColor line = palette().color(QPalette::Shadow);
        ring(p, rect(), line, line);
    }
}

void CrispIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(rect, of(mode));
    painter->restore();
}

QSize CrispIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const QSize own = of(mode).size();
    return own.width() <= size.width() && own.height() <= size.height() ? own : own.scaled(size, Qt::KeepAspectRatio);
}

QPixmap CrispIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

// Only whole factors: at 1.5 the glyph stays 1:1 rather than getting uneven pixels.
QPixmap CrispIconEngine::scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) {
    const QPixmap& own = of(mode);
    const int factor = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
    if (factor == 1) return own;
    QPixmap big = own.scaled(own.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.setDevicePixelRatio(factor);
    return big;
}

QList<QSize> CrispIconEngine::availableSizes(QIcon::Mode mode, QIcon::State) { return {of(mode).size()}; }

}  // namespace zarvel::ui
