// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the rules show, in one table: a second language is one more instance of Texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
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
    std::string_view prompt;   // where to put it, once selected
    std::string_view refusal;  // its placing rule broken
    std::string_view success;
    std::string_view header;       // cell report and dialog caption, before the coordinates
    std::string_view removalName;  // after `removed`
    std::string_view buttonVerb;   // the button's hint, before the kind's name
};

// The chronicle's report of a year and its outlook for the next; %1, %2 ... are filled in by fill().
struct ChronicleTexts {
    std::array<std::string_view, kResources> resources;  // food, wood, stone, hides, iron, as a stock is named
    std::array<std::string_view, 4> newTrades;           // ploughmen .. hunters, as counted
    std::string_view people, homeless;                   // two parts of the score, and a chart's line
    // ---- the year's report ----
    std::string_view year, colonists, produced, nothingProduced, eaten, stockChange, stolen, foodLost;
    std::string_view nobodyBorn, born, bornHomeless, nobodyDied, died, moreAges, famine, collapsed, newTradesAt16;
    std::string_view score, diedOut;
    // ---- next year ----
    std::string_view nothingFalls, willFall, noPlaces, placesLeft, foodRunsOut, foodNext, foodLostNext, eatsMore;
    std::string_view nobodyProduces, missingForNew, women, oldAge, homelessSteal;
    // ---- the window ----
    std::string_view menuItem, windowTitle, lastYear, nextYear, noYearYet, noColony, warningMark;
    std::string_view population, stocks, scoreChart, birthsAndDeaths;
    std::string_view working, idle, children, foodOwnAxis, bornLine, diedLine;
    std::string_view lastYears, allYears, exportCsv, exportPng, csvFilter, pngFilter;
    std::string_view csvFailed, pngFailed, besideSaveFailed;  // %1 the file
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
    std::string_view hiredCount, firedCount;  // before the number a whole batch took or gave back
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
    std::string_view incomeLine, servesLine, yearsLine;      // around a building's income and its years left
    std::array<std::string_view, kHints> hints;
    std::string_view censusHint, cancelHint;

    // ---- the status panels ----
    std::string_view startTitle, year, population, workers, idle, children, homeless, born, died, averageLife, score;

    // ---- the form's own captions ----
    std::string_view title, fileFilter, memoCaption, censusButton, endYearButton, workingCaption, incomeCaption;
    std::string_view showEveryone, retrainButton, retrainTip, previousTip, nextTip, dismissButton, dismissTip, closeTip;
    std::string_view chooseTrade, understood, gameMenu, newGame, openGame, saveGame, exit, helpMenu;
    std::string_view help;  // the help panel's text

    // ---- for the hands and the eyes: the view menu, keys, and what a screen reader says ----
    std::string_view viewMenu, buildCues, keyTip;
    std::string_view mapName, mapDescription, demolishName, fortifyName, cancelName, sunName;
    std::array<std::string_view, kResources> resourceNames;

    // ---- what the window keeps between sessions; %1, %2 ... are filled in by the window ----
    std::string_view continueGame, recentGames, colonyMenu, bestColonies, closeWindow;
    std::string_view recentItem;                    // %1 the file's name, %2 its folder
    std::string_view autosaveFailed, playGoesOn;    // %1 the autosave's path
    std::string_view recentGone;                    // %1 the vanished file
    std::string_view bestTenSetAside, bestTenLost;  // %1 where the damaged table went
    std::array<std::string_view, 2> endings;        // by Ending: died out, a new game
    std::string_view yearHeading;                   // a table's column or a chart's axis
    std::array<std::string_view, 6> bestColumns;    // around the year of the best score, after the first two
    std::string_view endedSummary;                  // %1 years, %2 best score, %3 its year, %4 largest population
    std::string_view madeBestTen, missedBestTen;    // %1 the place
    std::string_view commandLineHelp, commandLineError, unknownOption, oneFileOnly;  // %1 the reason, the option

    ChronicleTexts chronicle;

    // ---- taking moves back ----
    std::string_view editMenu, undoItem, redoItem, itemLabel;  // the menu; itemLabel between an item and its move
    std::string_view undone, redone;                           // the memo, before the move's name
    std::string_view movedBuild, movedDemolish, movedFortify;  // before the building's kind
    std::string_view movedYear, movedYearEnd;                  // around the year the turn brings
    std::string_view movedHire, movedFire, movedDismiss, movedRetrain, movedNewGame, movedOpen;
};

// The texts of the language the game speaks.
const Texts& texts();

// The pattern with %1, %2 ... replaced by the values in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

inline std::string_view colonistName(const TColonist& c) {
    const Texts& t = texts();
    return c.male == 1 ? t.maleNames[static_cast<size_t>(c.name)] : t.femaleNames[static_cast<size_t>(c.name)];
}

}  // namespace zarvel
