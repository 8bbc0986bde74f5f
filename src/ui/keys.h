// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the form's controls, keyed by the widgets of the control table: a key does what a click does.
#pragma once

#include <QKeySequence>
#include <array>
#include <string_view>

#include "window.h"

namespace zarvel::ui {

struct ControlKeys {
    Widget control;
    std::array<QKeyCombination, 2> keys;  // the second is the first's twin on another key, or the first again
};

// The top row of the keyboard follows the building column from the top; the left panel has letters.
inline const std::array kControlKeys = {
    ControlKeys{Widget::BuildHouse, {Qt::Key_1, Qt::Key_1}},
    ControlKeys{Widget::BuildField, {Qt::Key_2, Qt::Key_2}},
    ControlKeys{Widget::BuildGranary, {Qt::Key_3, Qt::Key_3}},
    ControlKeys{Widget::BuildSawmill, {Qt::Key_4, Qt::Key_4}},
    ControlKeys{Widget::BuildQuarry, {Qt::Key_5, Qt::Key_5}},
    ControlKeys{Widget::BuildLodge, {Qt::Key_6, Qt::Key_6}},
    ControlKeys{Widget::BuildWorkshop, {Qt::Key_7, Qt::Key_7}},
    ControlKeys{Widget::BuildSchool, {Qt::Key_8, Qt::Key_8}},
    ControlKeys{Widget::BuildHospital, {Qt::Key_9, Qt::Key_9}},
    ControlKeys{Widget::BuildMine, {Qt::Key_0, Qt::Key_0}},
    ControlKeys{Widget::BuildSettlement, {Qt::Key_Minus, Qt::Key_Minus}},
    ControlKeys{Widget::BuildFishery, {Qt::Key_Equal, Qt::Key_Equal}},
    ControlKeys{Widget::BuildCentre, {Qt::Key_G, Qt::Key_G}},
    ControlKeys{Widget::FortifyTool, {Qt::Key_U, Qt::Key_U}},
    ControlKeys{Widget::DemolishTool, {Qt::Key_D, Qt::Key_Delete}},
    ControlKeys{Widget::OpenCensus, {Qt::Key_P, Qt::Key_P}},
    ControlKeys{Widget::EndYear, {Qt::Key_End, Qt::Key_End}},
    ControlKeys{Widget::Hire, {Qt::Key_Greater, Qt::Key_Period}},
    ControlKeys{Widget::Fire, {Qt::Key_Less, Qt::Key_Comma}},
};

}  // namespace zarvel::ui
