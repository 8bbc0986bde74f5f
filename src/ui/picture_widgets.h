// SPDX-License-Identifier: GPL-3.0-or-later
// The form's own controls: a clickable picture, the map with its retained image, a clickable label, a panel with
// bevels, and button glyphs that a scaled screen enlarges pixel by pixel.
#pragma once

#include <QFrame>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace zarvel::ui {

// A picture shown 1:1 from its corner, never greyed; a left press and release inside is a click, and so is a
// double click, once.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }
    QPoint clickPos() const { return clickPos_; }  // where the last click was released

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPixmap pixmap_;
    bool pressed_ = false;
    QPoint clickPos_;
};

// The map: a retained image that only the rules draw into, shown 1:1 even while disabled.
class MapView : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kSide = 466;
    explicit MapView(QWidget* parent = nullptr);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
};

// A label that reports a left click, as the census filter labels need.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

// The edges of a panel, from the outside in: an outer bevel, a border of the panel's colour, an inner bevel, all
// bevelWidth wide but the border; a single border is a dark line in place of the outermost ring.
enum class Bevel { None, Lowered, Raised };
struct PanelEdges {
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 0;
    bool singleBorder = false;
};

class BevelPanel : public QFrame {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);
    void setEdges(const PanelEdges& edges);
    const PanelEdges& edges() const { return edges_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PanelEdges edges_;
};

// A glyph with its greyed state; at a device pixel ratio of n it is drawn n times larger with every pixel a
// whole n by n block, never smoothed.
class CrispIconEngine : public QIconEngine {
public:
    CrispIconEngine(const QPixmap& normal, const QPixmap& disabled) : normal_(normal), disabled_(disabled) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new CrispIconEngine(normal_, disabled_); }

private:
    const QPixmap& of(QIcon::Mode mode) const { return mode == QIcon::Disabled ? disabled_ : normal_; }
    QPixmap normal_, disabled_;
};

}  // namespace zarvel::ui
