// The form's picture controls: a clickable picture, the map with its retained image, and a clickable label.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace zarvel::ui {

// A picture shown 1:1 from its corner, never greyed; a left press and release inside is a click.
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

}  // namespace zarvel::ui
