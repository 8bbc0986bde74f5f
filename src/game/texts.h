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

    // ---- for the hands and the eyes: the view menu, keys, and what a screen reader says ----
    std::string_view viewMenu, buildCues, keyTip;
    std::string_view mapName, mapDescription, demolishName, fortifyName, cancelName, sunName;
    std::array<std::string_view, kResources> resourceNames;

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
        for (auto field : {&KindTexts::prompt, &KindTexts::refusal, &KindTexts::success, &KindTexts::header,
                           &KindTexts::removalName, &KindTexts::buttonVerb})
            f(x.*field, y.*field);
    }
    for (auto field : {&Texts::busy, &Texts::noResources, &Texts::cancelled, &Texts::cannotBuild,
                       &Texts::onlyOneCentre, &Texts::demolishPrompt, &Texts::cannotDemolish, &Texts::fortifyPrompt,
                       &Texts::cannotFortify, &Texts::fortified, &Texts::notEnough, &Texts::removed,
                       &Texts::hovelRemoved, &Texts::granaryNote, &Texts::schoolNote, &Texts::centreNote,
                       &Texts::hospitalNote, &Texts::hospitalNote2, &Texts::housePlaces, &Texts::people,
                       &Texts::serves, &Texts::years, &Texts::dialogPlaces, &Texts::dialogServes,
                       &Texts::dialogMaxWorkers, &Texts::nobodyIdle, &Texts::allPlacesTaken, &Texts::nobodyToFire,
                       &Texts::hiredCount, &Texts::firedCount, &Texts::censusNotNow, &Texts::name, &Texts::age,
                       &Texts::profession, &Texts::stillChild, &Texts::working, &Texts::idleAdult,
                       &Texts::retrainNotEnough, &Texts::noSchool, &Texts::retrainWorking, &Texts::retrainHomeless,
                       &Texts::retrainChild, &Texts::famine, &Texts::diedOut, &Texts::newTrade, &Texts::cannotCreate,
                       &Texts::saved, &Texts::cannotOpenNow, &Texts::cannotOpen, &Texts::incomeLine,
                       &Texts::servesLine, &Texts::yearsLine, &Texts::censusHint, &Texts::cancelHint,
                       &Texts::startTitle, &Texts::year, &Texts::population, &Texts::workers, &Texts::idle,
                       &Texts::children, &Texts::homeless, &Texts::born, &Texts::died, &Texts::averageLife,
                       &Texts::score, &Texts::title, &Texts::fileFilter, &Texts::memoCaption, &Texts::censusButton,
                       &Texts::endYearButton, &Texts::workingCaption, &Texts::incomeCaption, &Texts::showEveryone,
                       &Texts::retrainButton, &Texts::retrainTip, &Texts::previousTip, &Texts::nextTip,
                       &Texts::dismissButton, &Texts::dismissTip, &Texts::closeTip, &Texts::chooseTrade,
                       &Texts::understood, &Texts::gameMenu, &Texts::newGame, &Texts::openGame, &Texts::saveGame,
                       &Texts::exit, &Texts::helpMenu, &Texts::help, &Texts::viewMenu, &Texts::buildCues,
                       &Texts::keyTip, &Texts::mapName, &Texts::mapDescription, &Texts::demolishName,
                       &Texts::fortifyName, &Texts::cancelName, &Texts::sunName, &Texts::languageMenu,
                       &Texts::russian, &Texts::english})
        f(a.*field, b.*field);
    each(a.dialogIncome, b.dialogIncome);
    each(a.noIdleOfTrade, b.noIdleOfTrade);
    each(a.tradeCounts, b.tradeCounts);
    each(a.groundReports, b.groundReports);
    each(a.cellSentences, b.cellSentences);
    each(a.cellRemarks, b.cellRemarks);
    each(a.hints, b.hints);
    each(a.resourceNames, b.resourceNames);
}

inline std::string_view colonistName(const TColonist& c) {
    const Texts& t = texts();
    return c.male == 1 ? t.maleNames[static_cast<size_t>(c.name)] : t.femaleNames[static_cast<size_t>(c.name)];
}

}  // namespace zarvel
