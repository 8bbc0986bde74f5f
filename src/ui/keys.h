// The keys of the form's controls, keyed by the names of the control table: a key does what a click does.
#pragma once

#include <QKeySequence>
#include <array>
#include <string_view>

namespace zarvel::ui {

struct ControlKeys {
    std::string_view control;
    std::array<QKeyCombination, 2> keys;  // the second is the first's twin on another key, or the first again
};

// The top row of the keyboard follows the building column from the top; the left panel has letters.
inline const std::array kControlKeys = {
    ControlKeys{"imHoom", {Qt::Key_1, Qt::Key_1}},
    ControlKeys{"imPol", {Qt::Key_2, Qt::Key_2}},
    ControlKeys{"imZakroma", {Qt::Key_3, Qt::Key_3}},
    ControlKeys{"imLesopilka", {Qt::Key_4, Qt::Key_4}},
    ControlKeys{"imKamenolomny", {Qt::Key_5, Qt::Key_5}},
    ControlKeys{"imStorojka", {Qt::Key_6, Qt::Key_6}},
    ControlKeys{"imMasterskay", {Qt::Key_7, Qt::Key_7}},
    ControlKeys{"imSchkola", {Qt::Key_8, Qt::Key_8}},
    ControlKeys{"imBolnica", {Qt::Key_9, Qt::Key_9}},
    ControlKeys{"imSchahta", {Qt::Key_0, Qt::Key_0}},
    ControlKeys{"imRabpos", {Qt::Key_Minus, Qt::Key_Minus}},
    ControlKeys{"imRybackay", {Qt::Key_Equal, Qt::Key_Equal}},
    ControlKeys{"imGorcentr", {Qt::Key_G, Qt::Key_G}},
    ControlKeys{"imUkrepit", {Qt::Key_U, Qt::Key_U}},
    ControlKeys{"imPusto", {Qt::Key_D, Qt::Key_Delete}},
    ControlKeys{"BPerepis", {Qt::Key_P, Qt::Key_P}},
    ControlKeys{"BHod", {Qt::Key_End, Qt::Key_End}},
    ControlKeys{"BPlus", {Qt::Key_Greater, Qt::Key_Period}},
    ControlKeys{"BMinus", {Qt::Key_Less, Qt::Key_Comma}},
};

}  // namespace zarvel::ui
