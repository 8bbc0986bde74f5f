// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules show under the map for a control, asked without the form, so window tests need not repeat texts.
#pragma once

#include <QString>

#include "controls.h"
#include "fake_window.h"

namespace zarvel::ui {

inline QString rulesHint(Widget widget) {
    FakeWindow win;
    Game game(win, 1);
    const Control* row = controlRow(widget);
    if (row && row->pointing == Pointing::BuildButton)
        game.pointAtBuildButton(row->click->arg);
    else if (row && row->pointing == Pointing::CensusFilter)
        game.pointAtCensusFilter();
    else if (row && row->pointing == Pointing::Cancel)
        game.pointAtCancel();
    else
        game.pointAt(widget);
    return QString::fromStdString(win[Widget::HintLine]);
}

}  // namespace zarvel::ui
