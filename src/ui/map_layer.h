// SPDX-License-Identifier: GPL-3.0-or-later
// A clear layer over the map for what only helps the eye: the keyboard's frame and where a building may stand.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <optional>

namespace zarvel::ui {

class MapLayer : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kFits{0, 255, 0};
    static inline const QColor kRefused{255, 0, 0};
    static inline const QColor kCursor{255, 255, 0};

    explicit MapLayer(QWidget* map);  // lies over the map, a sibling of it, and lets every click through

    void showCursor(std::optional<QPoint> cell);
    void showCue(std::optional<QPoint> cell, bool fits);
    std::optional<QPoint> cursor() const { return cursor_; }
    std::optional<QPoint> cue() const { return cue_; }
    bool cueFits() const { return fits_; }

    // The square a cell's outline is drawn on: its picture and the grid lines around it.
    static QRect outlineOf(QPoint cell);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<QPoint> cursor_, cue_;
    bool fits_ = false;
};

}  // namespace zarvel::ui
