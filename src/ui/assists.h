// SPDX-License-Identifier: GPL-3.0-or-later
// What helps the hands and the eyes without touching the rules: keys, the keyboard's frame on the map, where a
// building may stand, tooltips, the names a screen reader speaks (again in each language), and the view menu's
// kept choice.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "window.h"

class QAction;
class QWidget;

namespace zarvel::ui {

class MapLayer;
class TFZarvel;

class Assists : public QObject {
    Q_OBJECT
public:
    explicit Assists(TFZarvel& form);

    MapLayer& layer() { return *layer_; }
    bool cuesShown() const;

    static QString settingsKey() { return QStringLiteral("view/buildCues"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindKeys();
    void nameForReaders();
    void bindViewMenu();

    bool press(Widget control);  // as a click would, when the player could reach the control
    void moveCursor(QPoint step);
    void clickUnderCursor();
    void escape();
    void refreshCue();

    TFZarvel& form_;
    QWidget* map_;
    MapLayer* layer_;
    QAction* cues_ = nullptr;
    bool pointerOnMap_ = false;
};

}  // namespace zarvel::ui
