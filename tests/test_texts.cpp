// SPDX-License-Identifier: GPL-3.0-or-later
// The two languages: the English table answers every Russian text, and a change of language re-tells the panels
// without touching the colony.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_window.h"
#include "texts.h"

namespace zarvel {
namespace {

// The game speaks Russian again when a test that switched is done.
struct Spoken {
    explicit Spoken(Language l) { setLanguage(l); }
    ~Spoken() { setLanguage(Language::Russian); }
};

bool hasCyrillic(std::string_view s) {
    // Cyrillic letters are U+0400..U+04FF: two UTF-8 bytes starting 0xD0..0xD3.
    for (unsigned char c : s)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

// The places a pattern's values go, in the order written: "%2 ... %1" gives "21".
std::string placesOf(std::string_view s) {
    std::string places;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9') places += s[i + 1];
    std::sort(places.begin(), places.end());  // a translation may put them in another order
    return places;
}

TEST(Texts, EveryRussianTextHasItsEnglishWithTheSameSpacesAtItsEndsAndTheSamePlaces) {
    const Texts &ru = textsOf(Language::Russian), &en = textsOf(Language::English);
    int compared = 0;
    visitTexts(ru, en, [&](const std::string_view& r, const std::string_view& e) {
        ++compared;
        SCOPED_TRACE(std::string(r));
        if (r.empty()) return;  // a kind without a refusal, a cell without a second line
        ASSERT_FALSE(e.empty());
        // The code joins numbers and names to them: a space lost or gained runs words together or apart.
        EXPECT_EQ(e.front() == ' ', r.front() == ' ') << '"' << e << '"';
        EXPECT_EQ(e.back() == ' ', r.back() == ' ') << '"' << e << '"';
        EXPECT_EQ(placesOf(e), placesOf(r)) << '"' << e << '"';
        if (&e != &en.russian) {
            EXPECT_FALSE(hasCyrillic(e)) << '"' << e << '"';
        }
    });
    EXPECT_EQ(compared * sizeof(std::string_view), sizeof(Texts));
    EXPECT_EQ(en.russian, "Русский") << "each language is named in its own tongue";
    EXPECT_EQ(ru.english, "English");
}

TEST(Texts, RussianUntilAnotherLanguageIsChosen) {
    EXPECT_EQ(language(), Language::Russian);
    EXPECT_EQ(&texts(), &textsOf(Language::Russian));
    Spoken english(Language::English);
    EXPECT_EQ(texts().endYearButton, textsOf(Language::English).endYearButton);
}

// A colony in play with the census open: its panels follow the language, nothing of the game moves.
TEST(Texts, RetellingInEnglishShowsThePanelsAgainAndChangesNothing) {
    Fixture f;
    f.g().apply({Act::NewGame});
    f.g().apply({Act::OpenCensus});
    f.g().apply({Act::NextColonist});
    const std::vector<uint8_t> before = encodeColony(f.g().colony);
    const Session session = f.g().session;
    const std::vector<std::string> memo = f.win.memo;
    const std::string name = f.win.text[Widget::ColonistName];
    f.win.text[Widget::HintLine] = "Количество детей в колонии.";

    Spoken english(Language::English);
    f.g().retell();
    EXPECT_EQ(f.win.text[Widget::Year], "YEAR: 0");
    EXPECT_EQ(f.win.text[Widget::Population], "Population    25");
    EXPECT_EQ(f.win.text[Widget::Score], "Score: 0");
    EXPECT_EQ(f.win.text[Widget::Life], "Avg. life    80 years");
    EXPECT_EQ(f.win.text[Widget::ColonistNumber], "2");
    EXPECT_EQ(f.win.text[Widget::ColonistName].substr(0, 6), "Name: ") << name;
    EXPECT_EQ(f.win.text[Widget::HintLine], "") << "the old hint is gone until the pointer moves";
    EXPECT_EQ(f.win.memo, memo);
    EXPECT_EQ(encodeColony(f.g().colony), before);
    EXPECT_TRUE(f.g().session == session);
}

TEST(Texts, RetellingBeforeAnyGameShowsTheTitleAlone) {
    Fixture f;
    Spoken english(Language::English);
    f.g().retell();
    EXPECT_EQ(f.win.text[Widget::Year], "Zarvel 2");
    EXPECT_EQ(f.win.text.count(Widget::Population), 0u);
}

TEST(Texts, TheBuildingDialogIsRetoldWithItsHeader) {
    Fixture f;
    f.g().apply({Act::NewGame});
    place(f.g(), 4, 6, startingBuilding(ckLesopilka));
    f.g().pointAtMap(kCellPitch * 4 + 5, kCellPitch * 6 + 5);
    f.g().apply({Act::ChooseCell});
    ASSERT_EQ(f.g().session.panel, Panel::BuildingDialog);
    EXPECT_EQ(f.win.text[Widget::Dialog], "ЛЕСОПИЛКА: (квадрат 5:7)");
    Spoken english(Language::English);
    f.g().retell();
    EXPECT_EQ(f.win.text[Widget::Dialog], "SAWMILL: (cell 5:7)");
    EXPECT_EQ(f.win.text[Widget::DialogMaxWorkers], "Most workers: 12");
    EXPECT_EQ(f.win.text[Widget::DialogLifetime].substr(0, 7), "Lasts: ");
}

// The history keeps what a move was: the edit menu and the memo name it in the language spoken when they show it.
TEST(Texts, AKeptMoveIsNamedInTheLanguageSpokenNow) {
    Fixture f;
    f.g().apply({Act::NewGame});
    f.g().apply({Act::EndYear});
    EXPECT_EQ(f.win.text[Widget::MenuUndo], "Отменить: ход (год 1)");
    Spoken english(Language::English);
    f.g().retell();
    EXPECT_EQ(f.win.text[Widget::MenuUndo], "Undo: turn (year 1)");
    f.g().apply({Act::Undo});
    EXPECT_EQ(f.win.memo.back(), "Undone: turn (year 1)");
    EXPECT_EQ(f.win.text[Widget::MenuRedo], "Redo: turn (year 1)");
}

}  // namespace
}  // namespace zarvel
