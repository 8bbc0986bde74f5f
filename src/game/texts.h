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

    // ---- the language menu, each language named in its own tongue ----
    std::string_view languageMenu, russian, english;
};

// The languages the game speaks; Russian unless the player chose otherwise.
enum class Language : uint8_t { Russian, English };
inline constexpr std::array kLanguages = {Language::Russian, Language::English};

const Texts& textsOf(Language language);
void setLanguage(Language language);
Language language();

// The texts of the language the game speaks now.
inline const Texts& texts() { return textsOf(language()); }

// The single texts of each table, in no particular order; arrays of them are visited apart.
// clang-format off
using TextField = std::string_view Texts::*;
inline constexpr TextField kSingleTexts[] = {
    &Texts::busy, &Texts::noResources, &Texts::cancelled, &Texts::cannotBuild, &Texts::onlyOneCentre,
    &Texts::demolishPrompt, &Texts::cannotDemolish, &Texts::fortifyPrompt, &Texts::cannotFortify, &Texts::fortified,
    &Texts::notEnough, &Texts::removed, &Texts::hovelRemoved, &Texts::granaryNote, &Texts::schoolNote,
    &Texts::centreNote, &Texts::hospitalNote, &Texts::hospitalNote2, &Texts::housePlaces, &Texts::people,
    &Texts::serves, &Texts::years, &Texts::dialogPlaces, &Texts::dialogServes, &Texts::dialogMaxWorkers,
    &Texts::nobodyIdle, &Texts::allPlacesTaken, &Texts::nobodyToFire, &Texts::hiredCount, &Texts::firedCount,
    &Texts::censusNotNow, &Texts::name, &Texts::age, &Texts::profession, &Texts::stillChild, &Texts::working,
    &Texts::idleAdult, &Texts::retrainNotEnough, &Texts::noSchool, &Texts::retrainWorking, &Texts::retrainHomeless,
    &Texts::retrainChild, &Texts::famine, &Texts::diedOut, &Texts::newTrade, &Texts::cannotCreate, &Texts::saved,
    &Texts::cannotOpenNow, &Texts::cannotOpen, &Texts::incomeLine, &Texts::servesLine, &Texts::yearsLine,
    &Texts::censusHint, &Texts::cancelHint, &Texts::startTitle, &Texts::year, &Texts::population, &Texts::workers,
    &Texts::idle, &Texts::children, &Texts::homeless, &Texts::born, &Texts::died, &Texts::averageLife, &Texts::score,
    &Texts::title, &Texts::fileFilter, &Texts::memoCaption, &Texts::censusButton, &Texts::endYearButton,
    &Texts::workingCaption, &Texts::incomeCaption, &Texts::showEveryone, &Texts::retrainButton, &Texts::retrainTip,
    &Texts::previousTip, &Texts::nextTip, &Texts::dismissButton, &Texts::dismissTip, &Texts::closeTip,
    &Texts::chooseTrade, &Texts::understood, &Texts::gameMenu, &Texts::newGame, &Texts::openGame, &Texts::saveGame,
    &Texts::exit, &Texts::helpMenu, &Texts::help, &Texts::viewMenu, &Texts::buildCues, &Texts::keyTip, &Texts::mapName,
    &Texts::mapDescription, &Texts::demolishName, &Texts::fortifyName, &Texts::cancelName, &Texts::sunName,
    &Texts::continueGame, &Texts::recentGames, &Texts::colonyMenu, &Texts::bestColonies, &Texts::closeWindow,
    &Texts::recentItem, &Texts::autosaveFailed, &Texts::playGoesOn, &Texts::recentGone, &Texts::bestTenSetAside,
    &Texts::bestTenLost, &Texts::yearHeading, &Texts::endedSummary, &Texts::madeBestTen, &Texts::missedBestTen,
    &Texts::commandLineHelp, &Texts::commandLineError, &Texts::unknownOption, &Texts::oneFileOnly, &Texts::editMenu,
    &Texts::undoItem, &Texts::redoItem, &Texts::itemLabel, &Texts::undone, &Texts::redone, &Texts::movedBuild,
    &Texts::movedDemolish, &Texts::movedFortify, &Texts::movedYear, &Texts::movedYearEnd, &Texts::movedHire,
    &Texts::movedFire, &Texts::movedDismiss, &Texts::movedRetrain, &Texts::movedNewGame, &Texts::movedOpen,
    &Texts::languageMenu, &Texts::russian, &Texts::english};
inline constexpr std::string_view ChronicleTexts::*kChronicleTexts[] = {
    &ChronicleTexts::people, &ChronicleTexts::homeless, &ChronicleTexts::year, &ChronicleTexts::colonists,
    &ChronicleTexts::produced, &ChronicleTexts::nothingProduced, &ChronicleTexts::eaten, &ChronicleTexts::stockChange,
    &ChronicleTexts::stolen, &ChronicleTexts::foodLost, &ChronicleTexts::nobodyBorn, &ChronicleTexts::born,
    &ChronicleTexts::bornHomeless, &ChronicleTexts::nobodyDied, &ChronicleTexts::died, &ChronicleTexts::moreAges,
    &ChronicleTexts::famine, &ChronicleTexts::collapsed, &ChronicleTexts::newTradesAt16, &ChronicleTexts::score,
    &ChronicleTexts::diedOut, &ChronicleTexts::nothingFalls, &ChronicleTexts::willFall, &ChronicleTexts::noPlaces,
    &ChronicleTexts::placesLeft, &ChronicleTexts::foodRunsOut, &ChronicleTexts::foodNext, &ChronicleTexts::foodLostNext,
    &ChronicleTexts::eatsMore, &ChronicleTexts::nobodyProduces, &ChronicleTexts::missingForNew, &ChronicleTexts::women,
    &ChronicleTexts::oldAge, &ChronicleTexts::homelessSteal, &ChronicleTexts::menuItem, &ChronicleTexts::windowTitle,
    &ChronicleTexts::lastYear, &ChronicleTexts::nextYear, &ChronicleTexts::noYearYet, &ChronicleTexts::noColony,
    &ChronicleTexts::warningMark, &ChronicleTexts::population, &ChronicleTexts::stocks, &ChronicleTexts::scoreChart,
    &ChronicleTexts::birthsAndDeaths, &ChronicleTexts::working, &ChronicleTexts::idle, &ChronicleTexts::children,
    &ChronicleTexts::foodOwnAxis, &ChronicleTexts::bornLine, &ChronicleTexts::diedLine, &ChronicleTexts::lastYears,
    &ChronicleTexts::allYears, &ChronicleTexts::exportCsv, &ChronicleTexts::exportPng, &ChronicleTexts::csvFilter,
    &ChronicleTexts::pngFilter, &ChronicleTexts::csvFailed, &ChronicleTexts::pngFailed,
    &ChronicleTexts::besideSaveFailed};
inline constexpr std::string_view KindTexts::*kKindTexts[] = {
    &KindTexts::prompt, &KindTexts::refusal, &KindTexts::success, &KindTexts::header, &KindTexts::removalName,
    &KindTexts::buttonVerb};
// clang-format on

// Calls f(a's text, b's text) for every text of the table, field by field, so two languages can be held side by
// side; texts.cpp checks at compile time that no field of Texts is left out.
template <class F>
constexpr void visitTexts(const Texts& a, const Texts& b, F&& f) {
    auto each = [&f](const auto& x, const auto& y) {
        for (size_t i = 0; i < x.size(); ++i) f(x[i], y[i]);
    };
    each(a.maleNames, b.maleNames);
    each(a.femaleNames, b.femaleNames);
    each(a.cellKindNames, b.cellKindNames);
    each(a.professionNames, b.professionNames);
    for (size_t k = 0; k < a.kinds.size(); ++k) {
        const KindTexts &x = a.kinds[k], &y = b.kinds[k];
        for (auto field : kKindTexts) f(x.*field, y.*field);
    }
    for (auto field : kSingleTexts) f(a.*field, b.*field);
    const ChronicleTexts &ca = a.chronicle, &cb = b.chronicle;
    for (auto field : kChronicleTexts) f(ca.*field, cb.*field);
    each(ca.resources, cb.resources);
    each(ca.newTrades, cb.newTrades);
    each(a.endings, b.endings);
    each(a.bestColumns, b.bestColumns);
    each(a.dialogIncome, b.dialogIncome);
    each(a.noIdleOfTrade, b.noIdleOfTrade);
    each(a.tradeCounts, b.tradeCounts);
    each(a.groundReports, b.groundReports);
    each(a.cellSentences, b.cellSentences);
    each(a.cellRemarks, b.cellRemarks);
    each(a.hints, b.hints);
    each(a.resourceNames, b.resourceNames);
}

// The pattern with %1, %2 ... replaced by the values in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

inline std::string_view colonistName(const TColonist& c) {
    const Texts& t = texts();
    return c.male == 1 ? t.maleNames[static_cast<size_t>(c.name)] : t.femaleNames[static_cast<size_t>(c.name)];
}

}  // namespace zarvel
