// Every text the rules show, in one table: a second language is one more instance of Texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state.h"

namespace zarvel {

// What pointing at a control shows under the map; the rules map each control to one.
enum class Hint : uint8_t {
    None,  // an empty line
    Score,
    Demolish,
    Fortify,
    Food,
    Wood,
    Stone,
    Hides,
    Iron,
    Sun,
    Year,
    Population,
    Workers,
    Idle,
    Children,
    Homeless,
    Born,
    Died,
    Life,
    EndYear,
    Memo,
    Counter,
    Fire,
    Hire,
    CloseDialog,
    Lifetime,
    Places,
    MaxWorkers,
    Working,
    FoodIncome,
    WoodIncome,
    StoneIncome,
    HidesIncome,
    IronIncome,
};
constexpr size_t kHints = 34;

// What the memo and the dialog say of one buildable kind.
struct KindTexts {
    std::string_view prompt;       // where to put it, once selected
    std::string_view refusal;      // its placing rule broken
    std::string_view success;
    std::string_view header;       // cell report and dialog caption, before the coordinates
    std::string_view removalName;  // after `removed`
    std::string_view buttonVerb;   // the button's hint, before the kind's name
};

struct Texts {
    std::array<std::string_view, 36> maleNames;
    std::array<std::string_view, 17> femaleNames;
    std::array<std::string_view, kCellKinds> cellKindNames;
    std::array<std::string_view, kProfessions> professionNames;
    std::array<KindTexts, 13> kinds;  // ckHoom..ckGorcentr

    // ---- construction ----
    std::string_view busy, noResources, cancelled, cannotBuild, onlyOneCentre;
    std::string_view demolishPrompt, cannotDemolish, fortifyPrompt, cannotFortify, fortified, notEnough;
    std::string_view removed, hovelRemoved;
    std::array<std::string_view, 6> groundReports;  // ckPusto..ckLachuga
    std::string_view granaryNote, schoolNote, centreNote, hospitalNote, hospitalNote2;
    std::string_view housePlaces, people, serves, years;  // a house's places and a building's years, around the numbers

    // ---- the building dialog ----
    std::string_view dialogPlaces, dialogServes, dialogMaxWorkers;
    std::array<std::string_view, kResources> dialogIncome;
    std::string_view nobodyIdle, allPlacesTaken, nobodyToFire;
    std::array<std::string_view, kTrades> noIdleOfTrade;

    // ---- the census, retraining ----
    std::string_view censusNotNow;
    std::array<std::string_view, kTrades> tradeCounts;
    std::string_view name, age, profession, stillChild, working, idleAdult;
    std::string_view retrainNotEnough, noSchool, retrainWorking, retrainHomeless, retrainChild;

    // ---- the year ----
    std::string_view famine, diedOut, newTrade;

    // ---- files ----
    std::string_view cannotCreate, saved, cannotOpenNow, cannotOpen;

    // ---- under the map ----
    std::array<std::string_view, kCellKinds> cellSentences;  // the first line after the coordinates
    std::array<std::string_view, kCellKinds> cellRemarks;    // a second line of its own, or empty
    std::string_view incomeLine, servesLine, yearsLine;  // around a building's income and its years left
    std::array<std::string_view, kHints> hints;
    std::string_view censusHint, cancelHint;

    // ---- the status panels ----
    std::string_view startTitle, year, population, workers, idle, children, homeless, born, died, averageLife,
        score;

    // ---- the form's own captions ----
    std::string_view title, fileFilter, memoCaption, censusButton, endYearButton, workingCaption, incomeCaption;
    std::string_view showEveryone, retrainButton, retrainTip, previousTip, nextTip, dismissButton, dismissTip, closeTip;
    std::string_view chooseTrade, understood, gameMenu, newGame, openGame, saveGame, exit, helpMenu;
    std::string_view help;  // the help panel's text

    // ---- taking moves back ----
    std::string_view editMenu, undoItem, redoItem, itemLabel;  // the menu; itemLabel between an item and its move
    std::string_view undone, redone;                           // the memo, before the move's name
    std::string_view movedBuild, movedDemolish, movedFortify;  // before the building's kind
    std::string_view movedYear, movedYearEnd;                  // around the year the turn brings
    std::string_view movedHire, movedFire, movedDismiss, movedRetrain, movedNewGame, movedOpen;
};

// The texts of the language the game speaks.
const Texts& texts();

inline std::string_view colonistName(const TColonist& c) {
    const Texts& t = texts();
    return c.male == 1 ? t.maleNames[static_cast<size_t>(c.name)] : t.femaleNames[static_cast<size_t>(c.name)];
}

}  // namespace zarvel
