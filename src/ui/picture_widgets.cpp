// Painting and clicks of the picture controls and the map.
#include "picture_widgets.h"

#include <QMouseEvent>
#include <QPainter>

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

}  // namespace zarvel::ui
