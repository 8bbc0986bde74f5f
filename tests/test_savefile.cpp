// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening a game: the byte layout, round trips, damaged files refused, and the commands' messages.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue.h"
#include "fake_window.h"
#include "savefile.h"

namespace zarvel {
namespace {

// Checks saving and opening both through the byte codec and through the player's Save and Open
// commands. A test builds a colony in one Fixture and saves it to the fake window's files, then
// either reads single offsets or opens the bytes in another Fixture and compares the two games.
// The refusal tests damage a good file in one way, or make the session busy, and compare a
// Snapshot taken before the command with the state after it. Answers to the file dialog must be
// queued before the command runs, because it takes them while it runs.
constexpr const char* kSaved = "Игра удачно сохранена! :)";
constexpr const char* kCannotCreate = "Файл не удается создать! :(";
constexpr const char* kCannotOpen = "Файл не удается открыть! :(";
constexpr const char* kNotNow = "Сейчас Вы не можете открыть игру!";

// Reads four bytes, lowest first. Each byte is widened to unsigned before its shift, so a top byte
// of 0x80 or more does not shift into a sign bit. An offset past the end throws from at() and
// fails the test.
int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(uint32_t{b.at(at)} | uint32_t{b.at(at + 1)} << 8 | uint32_t{b.at(at + 2)} << 16 |
                                uint32_t{b.at(at + 3)} << 24);
}
// The inverse of int32At. Shifting the unsigned value makes -1 come out as four bytes of 0xFF.
void setInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// The map follows 196 bytes of counters, column by column, with a kind and a building index in
// each cell. Cell (1, 0) is at 196 + 8 * 15 = 316, and the last cell ends at 1996, where the
// building count stands.
size_t cellAt(int x, int y) { return 196 + 8 * (15 * x + y); }
// The header ends at 2000 and a building record is 13 numbers of four bytes, so building 1 starts
// at 2052.
size_t buildingAt(int k) { return 2000 + 52 * k; }
// Colonists follow the last building in use, so the offset is right only with the game the bytes
// were saved from. With seven buildings the first colonist is at 2000 + 364 = 2364.
size_t colonistAt(const Game& g, int l) { return 2000 + 52 * g.colony.buildingCount + 21 * l; }

// Puts a building of the catalogue (or a cemetery or hovel) on the first empty cell, column by column.
int32_t put(Game& g, int32_t kind, int32_t workers = 0) {
    // Only an empty cell ends the search, so the caller keeps one free. Cell 17 is column 1, row
    // 2.
    int cell = 0;
    while (g.colony.map[cell / 15][cell % 15].kind != ckPusto) ++cell;
    return place(g, cell / 15, cell % 15, startingBuilding(kind, workers));
}

// Hires the first idle colonists of a trade.
void hire(Game& g, int32_t profession, int n) {
    // Sets only the colonists' own flags. The worker count of a building comes from put, and the
    // caller keeps the two in step. With too few idle colonists of the trade, fewer than n are
    // hired.
    for (int32_t i = 0; i < g.colony.gs.population && n > 0; ++i)
        if (g.colony.colonists[i].profession == profession && g.colony.colonists[i].working == 0) {
            g.colony.colonists[i].working = 1;
            --n;
        }
}

// A colony with buildings of several kinds and their workers, both sexes, debts and a cemetery; its counters are
// up to date, so opening it recounts nothing new.
void craft(Game& g) {
    g.apply({Act::NewGame});
    // The fields must come first: the damage table relies on buildings 0 and 1 both being fields.
    const int32_t field = put(g, ckPol, 2);
    put(g, ckPol);
    put(g, ckHoom);
    put(g, ckLesopilka, 1);
    put(g, ckRybackay);
    put(g, ckMogila);
    put(g, ckLachuga);
    // Matches the two workers given to the first field above, as the next line matches the one at
    // the sawmill.
    hire(g, prPahar, 2);
    hire(g, prLesorub, 1);
    g.colony.colonists[3].profession = prBomj;
    g.colony.colonists[4].profession = prVrach;
    g.colony.colonists[5].profession = prRebenok;
    // From here on the values are negative or out of the ordinary, so that a codec which clamps
    // them or drops their sign fails the round trip.
    g.colony.colonists[6].lifespan = -3;
    g.colony.gs.stock[rsKamen] = -50;
    g.colony.gs.stock[rsJelezo] = -1;
    g.colony.gs.nReserved = 7;
    g.colony.gs.year = 3;
    g.colony.gs.score = -20;
    // Far beyond the 25 colonists on purpose: opening must keep the number as it is.
    g.colony.gs.censusIndex = 12345;
    g.colony.gs.hoverX = 9;
    g.colony.gs.hoverY = 4;
    g.colony.gs.curX = g.colony.buildings[field].x;
    g.colony.gs.curY = g.colony.buildings[field].y;
    // Set by hand to agree with the cemetery placed above, which no death brought about.
    g.colony.cemeteryBuilt = true;
    g.CountBuildings();
    g.CountWorkforce();
    g.CountProfessions();
    // Brings this window's panel up to date with the values set by hand. The round trip later
    // compares its stone text with that of the opened game.
    g.ShowStatus();
}

std::vector<uint8_t> save(Fixture& f) {
    f.win.dialogAnswers.push_back("game.zrv");
    f.g().apply({Act::Save});
    // at() throws when the command wrote no file, so a failed save cannot pass as an empty one.
    return f.win.files.at("game.zrv");
}

void open(Fixture& f, const std::vector<uint8_t>& bytes) {
    f.win.files["open.zrv"] = bytes;
    f.win.dialogAnswers.push_back("open.zrv");
    f.g().apply({Act::Open});
}

bool bothSexes(const Game& g) {
    bool men = false, women = false;
    for (int32_t i = 0; i < g.colony.gs.population; ++i) (g.colony.colonists[i].male == 1 ? men : women) = true;
    return men && women;
}

// Everything an open may change, to show that a refused one changed none of it.
struct Snapshot {
    // Held by value, so later changes to the game do not reach the copy.
    Colony colony;
    std::map<std::pair<int32_t, int32_t>, int32_t> cells;
    // Catches a redraw that ends in the same picture, which comparing the cells alone would miss.
    int drawCalls;
    std::map<Widget, bool> enabled, visible;
    std::map<Widget, std::string> text;

    explicit Snapshot(const Fixture& f)
        : colony(f.game->colony),
          cells(f.win.cells),
          drawCalls(f.win.drawCalls),
          enabled(f.win.enabled),
          visible(f.win.visible),
          text(f.win.text) {}
    // Messages, dialogs run, files and the session are not compared here. A refusal does add a
    // message, so the tests check those themselves.
    void expectSame(const Fixture& f) const {
        EXPECT_TRUE(colony == f.game->colony);
        EXPECT_EQ(cells, f.win.cells);
        EXPECT_EQ(drawCalls, f.win.drawCalls);
        EXPECT_EQ(enabled, f.win.enabled);
        EXPECT_EQ(visible, f.win.visible);
        EXPECT_EQ(text, f.win.text);
    }
};

TEST(SaveFile, ACraftedGameOpensToTheSameTablesAndSavesToTheSameBytes) {
    Fixture a(7);
    craft(a.g());
    // Names have different limits for men and women, so a colony of one sex would leave half of
    // that unproved.
    ASSERT_TRUE(bothSexes(a.g()));
    const std::vector<uint8_t> bytes = save(a);
    EXPECT_EQ(a.win.messages, std::vector<std::string>{kSaved});

    Fixture b(8);
    // The filter belongs to the session and not to the save, so a choice made before opening must
    // still be there afterwards.
    b.g().session.censusFilter = {false, false, true, false, false, false, false, false, false, false};
    open(b, bytes);
    Game& g = b.g();
    EXPECT_TRUE(b.win.messages.empty());
    EXPECT_TRUE(g.colony == a.g().colony);
    EXPECT_EQ(g.colony.gs.hoverX, 9);
    EXPECT_TRUE(g.colony.cemeteryBuilt);
    EXPECT_EQ(g.session.censusFilter[2], true);
    EXPECT_EQ(g.session.censusFilter[kFilterAll], false);
    EXPECT_FALSE(g.session.busy());
    for (auto name : {Widget::Right, Widget::Tools, Widget::LeftTop, Widget::LeftMiddle, Widget::Map, Widget::EndYear})
        EXPECT_TRUE(b.win.enabled[name]);
    EXPECT_FALSE(b.win.visible[Widget::Dialog]);
    EXPECT_FALSE(b.win.visible[Widget::Census]);
    // Opening must draw the whole map, as this window has shown no game before.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) EXPECT_EQ(b.win.kindDrawnAt(x, y), g.colony.map[x][y].kind);
    EXPECT_EQ(b.win[Widget::Year], "ГОД: 3");
    EXPECT_EQ(b.win[Widget::Stone], a.win[Widget::Stone]);

    // Saving again shows that opening altered no stored value, down to the byte.
    EXPECT_EQ(save(b), bytes);
}

TEST(SaveFile, FieldsSitAtTheirOffsets) {
    Fixture f(3);
    Game& g = f.g();
    g.apply({Act::NewGame});
    put(g, ckPol, 1);
    put(g, ckRybackay);
    put(g, ckHoom);
    hire(g, prPahar, 1);
    // Set before the recount, so the test also shows that CountBuildings leaves this slot alone
    // while it brings nRybackay to 1.
    g.colony.gs.nReserved = -2;
    g.CountBuildings();
    // Four different bytes, so that a wrong byte order shows: the file must hold 44 33 22 11.
    g.colony.colonists[1].lifespan = 0x11223344;
    const std::vector<uint8_t> bytes = save(f);

    ASSERT_EQ(bytes.size(), 2681u);  // 3 buildings, 25 colonists
    EXPECT_EQ(int32At(bytes, 68), 25);
    EXPECT_EQ(int32At(bytes, 152), -2);
    EXPECT_EQ(int32At(bytes, 156), 1);  // nRybackay after the reserved slot
    EXPECT_EQ(int32At(bytes, 1996), 3);
    const TBuilding& fishery = g.colony.buildings[1];
    EXPECT_EQ(int32At(bytes, cellAt(fishery.x, fishery.y)), ckRybackay);
    // The second number of a cell is the index of its building, here 1 for the second one placed.
    EXPECT_EQ(int32At(bytes, cellAt(fishery.x, fishery.y) + 4), 1);
    EXPECT_EQ(int32At(bytes, buildingAt(1)), ckRybackay);
    EXPECT_EQ(int32At(bytes, buildingAt(1) + 16), fishery.x);
    EXPECT_EQ(int32At(bytes, buildingAt(1) + 32), 100);  // its food income
    // A colonist is name at 0, one byte of sex at 4, lifespan at 5, age at 9, trade at 13 and work
    // at 17, 21 bytes without padding.
    const size_t first = colonistAt(g, 0), second = colonistAt(g, 1);
    EXPECT_EQ(bytes[first + 4], g.colony.colonists[0].male);
    EXPECT_EQ(int32At(bytes, first + 17), 1);  // the hired ploughman
    EXPECT_EQ(int32At(bytes, second + 5), 0x11223344);
    EXPECT_EQ(bytes[second + 5], 0x44);
    EXPECT_EQ(int32At(bytes, second + 13), g.colony.colonists[1].profession);
}

TEST(SaveFile, BeforeAnyGameTheResetStateIsSaved) {
    Fixture f;
    const std::vector<uint8_t> bytes = save(f);
    // No buildings and no colonists, so the file is the header alone.
    ASSERT_EQ(bytes.size(), 2000u);
    EXPECT_EQ(int32At(bytes, 56), 1);
    EXPECT_EQ(int32At(bytes, 60), 1);
    for (size_t at = 0; at < bytes.size(); at += 4) {
        if (at != 56 && at != 60) {
            EXPECT_EQ(int32At(bytes, at), 0) << "at " << at;
        }
    }
}

TEST(SaveFile, TheLargestGameRoundTrips) {
    Fixture a;
    Game& g = a.g();
    // Without NewGame the map is still all empty, which leaves room for a house on each of the 225
    // cells.
    for (int i = 0; i < kMaxBuildings; ++i) put(g, ckHoom);
    for (int i = 0; i < kMaxColonists; ++i) g.AddColonist();
    const std::vector<uint8_t> bytes = save(a);
    ASSERT_EQ(bytes.size(), kMaxSaveBytes);
    // The literal, 2000 + 52 * 225 + 21 * 10000, pins the size even if the constant and the
    // encoder were changed together.
    ASSERT_EQ(bytes.size(), 223700u);

    Fixture b;
    open(b, bytes);
    EXPECT_TRUE(b.win.messages.empty());
    EXPECT_EQ(b.g().colony.buildingCount, kMaxBuildings);
    EXPECT_EQ(b.g().colony.gs.population, kMaxColonists);
    EXPECT_EQ(b.g().colony.colonists, g.colony.colonists);
}

// One way to spoil a good file. The game it was saved from is passed along, because the offsets of
// colonists and chosen cells depend on it.
struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&, const Game&)> apply;
};

// The damage table needs one of each sex, as it tries name 36 on a man and 17 on a woman. The -1
// for none must be ruled out before it is used as an index.
int firstColonist(const Game& g, uint8_t male) {
    for (int32_t i = 0; i < g.colony.gs.population; ++i)
        if (g.colony.colonists[i].male == male) return i;
    return -1;
}

std::pair<int, int> firstCellOf(const Game& g, int32_t kind) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if (g.colony.map[x][y].kind == kind) return {x, y};
    return {-1, -1};
}

// Each entry is applied to a fresh copy of the good file, so one damage cannot hide another.
const std::vector<Damage>& damages() {
    using B = std::vector<uint8_t>;
    static const std::vector<Damage> table = {
        {"short by one byte", [](B& b, const Game&) { b.pop_back(); }},
        {"shorter than the header", [](B& b, const Game&) { b.resize(1999); }},
        {"BuildingCount -1", [](B& b, const Game&) { setInt32(b, 1996, -1); }},
        {"BuildingCount 226", [](B& b, const Game&) { setInt32(b, 1996, 226); }},
        {"population -1", [](B& b, const Game&) { setInt32(b, 68, -1); }},
        {"population 10001", [](B& b, const Game&) { setInt32(b, 68, 10001); }},
        {"population one more than stored", [](B& b, const Game& g) { setInt32(b, 68, g.colony.gs.population + 1); }},
        {"hoverX 15", [](B& b, const Game&) { setInt32(b, 48, 15); }},
        {"curY -1", [](B& b, const Game&) { setInt32(b, 60, -1); }},
        {"cell kind 19",
         [](B& b, const Game& g) {
             auto [x, y] = firstCellOf(g, ckPusto);
             setInt32(b, cellAt(x, y), 19);
         }},
        {"cell kind -1", [](B& b, const Game&) { setInt32(b, cellAt(14, 14), -1); }},
        {"building index out of range",
         [](B& b, const Game& g) {
             const TBuilding& field = g.colony.buildings[0];
             // One past the last building in use: with seven buildings the valid indices are 0 to
             // 6.
             setInt32(b, cellAt(field.x, field.y) + 4, g.colony.buildingCount);
         }},
        {"empty ground pointing beyond the table",
         [](B& b, const Game& g) {
             auto [x, y] = firstCellOf(g, ckPusto);
             // The table has 225 places, 0 to 224. The index is checked even on ground where no
             // building stands.
             setInt32(b, cellAt(x, y) + 4, 225);
         }},
        {"building kind 3", [](B& b, const Game&) { setInt32(b, buildingAt(0), ckOzero); }},
        {"building off the map", [](B& b, const Game&) { setInt32(b, buildingAt(0) + 16, 15); }},
        {"a building whose cell does not point back",
         [](B& b, const Game& g) {
             // the two fields swap cells in their records only
             setInt32(b, buildingAt(0) + 16, g.colony.buildings[1].x);
             // Both records are fields and both cells hold fields, so the kinds still agree. Only
             // comparing each cell's index with the record reveals the swap.
             setInt32(b, buildingAt(0) + 20, g.colony.buildings[1].y);
             setInt32(b, buildingAt(1) + 16, g.colony.buildings[0].x);
             setInt32(b, buildingAt(1) + 20, g.colony.buildings[0].y);
         }},
        {"a field cell pointing at a field elsewhere",
         [](B& b, const Game& g) {
             auto [x, y] = firstCellOf(g, ckPusto);
             // Kind and index are each valid here, but building 0 stands on another cell.
             setInt32(b, cellAt(x, y), ckPol);
             setInt32(b, cellAt(x, y) + 4, 0);
         }},
        {"profession 12", [](B& b, const Game& g) { setInt32(b, colonistAt(g, 0) + 13, 12); }},
        {"profession -1", [](B& b, const Game& g) { setInt32(b, colonistAt(g, 0) + 13, -1); }},
        {"male name 36", [](B& b, const Game& g) { setInt32(b, colonistAt(g, firstColonist(g, 1)), 36); }},
        {"female name 17", [](B& b, const Game& g) { setInt32(b, colonistAt(g, firstColonist(g, 0)), 17); }},
        {"name -1", [](B& b, const Game& g) { setInt32(b, colonistAt(g, 0), -1); }},
        {"male 2", [](B& b, const Game& g) { b[colonistAt(g, 0) + 4] = 2; }},
        {"working 2", [](B& b, const Game& g) { setInt32(b, colonistAt(g, 0) + 17, 2); }},
    };
    return table;
}

TEST(OpenFile, DamagedFilesAreRefusedAndTheGameIsUntouched) {
    Fixture source(7);
    craft(source.g());
    const std::vector<uint8_t> good = save(source);
    // Shows that the undamaged file is accepted, so each refusal below comes from its damage.
    ASSERT_NE(decodeColony(good), nullptr);
    ASSERT_NE(firstColonist(source.g(), 0), -1);
    ASSERT_NE(firstColonist(source.g(), 1), -1);

    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> bad = good;
        d.apply(bad, source.g());
        EXPECT_EQ(decodeColony(bad), nullptr);

        // A game of its own with a field in it, so that a half-finished open would have something
        // to spoil.
        Fixture f(11);
        f.g().apply({Act::NewGame});
        put(f.g(), ckPol);
        f.win.messages.clear();
        // The snapshot contains a whole Colony, so it is kept on the heap and not on the stack.
        const auto before = std::make_unique<Snapshot>(f);
        open(f, bad);
        EXPECT_EQ(f.win.messages, std::vector<std::string>{kCannotOpen});
        before->expectSame(f);
    }
}

TEST(OpenFile, AMissingFileBeforeAnyGameLeavesPlayDisabled) {
    Fixture f;
    const auto before = std::make_unique<Snapshot>(f);
    f.win.dialogAnswers.push_back("nowhere.zrv");
    f.g().apply({Act::Open});
    EXPECT_EQ(f.win.messages, std::vector<std::string>{kCannotOpen});
    before->expectSame(f);
    EXPECT_FALSE(f.win.enabled[Widget::Right]);
    EXPECT_FALSE(f.win.enabled[Widget::EndYear]);
}

// The counterpart of the damage table: these are plain amounts, so negative and extreme values
// must be accepted and encoded back unchanged.
TEST(OpenFile, AcceptsWhatAGameCanHold) {
    Fixture source(7);
    craft(source.g());
    std::vector<uint8_t> bytes = save(source);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be one either.
    setInt32(bytes, 8, -2147483647 - 1);                   // a stock deep in debt
    setInt32(bytes, 64, -5);                               // censusIndex
    setInt32(bytes, 100, 2147483647);                      // averageLife
    setInt32(bytes, buildingAt(0) + 8, -1);                // lifetime
    setInt32(bytes, buildingAt(0) + 28, -7);               // workers
    setInt32(bytes, colonistAt(source.g(), 0) + 9, -100);  // age
    setInt32(bytes, colonistAt(source.g(), 0) + 13, prNahlebnik);
    EXPECT_EQ(encodeColony(*decodeColony(bytes)), bytes);
}

TEST(SaveFile, AFailedWriteIsReported) {
    Fixture f;
    f.g().apply({Act::NewGame});
    f.win.failWrites = true;
    f.win.dialogAnswers.push_back("game.zrv");
    f.g().apply({Act::Save});
    EXPECT_EQ(f.win.messages, std::vector<std::string>{kCannotCreate});
    // A failed write must not leave an empty or partial file behind.
    EXPECT_TRUE(f.win.files.empty());
}

TEST(OpenFile, RefusedWhileAnActionIsUnderWaySavingStillWorks) {
    const std::vector<std::tuple<const char*, Armed, Panel>> states = {
        {"building", Armed::Build, Panel::None},     {"demolishing", Armed::Demolish, Panel::None},
        {"fortifying", Armed::Fortify, Panel::None}, {"the dialog", Armed::None, Panel::BuildingDialog},
        {"the census", Armed::None, Panel::Census},
    };
    Fixture source;
    // A valid file, so only the state of the session can be the reason for refusing it.
    const std::vector<uint8_t> other = save(source);
    for (const auto& [name, armed, panel] : states) {
        SCOPED_TRACE(name);
        Fixture f(5);
        f.g().apply({Act::NewGame});
        // The session is set directly, without the commands that lead there, and before the
        // snapshot is taken.
        f.g().session.armed = armed;
        f.g().session.panel = panel;
        f.win.files["other.zrv"] = other;
        f.win.dialogAnswers.push_back("other.zrv");
        const auto before = std::make_unique<Snapshot>(f);
        f.g().apply({Act::Open});
        EXPECT_EQ(f.win.messages, std::vector<std::string>{kNotNow});
        // The refusal comes before the dialog is shown, so the queued answer is not used up.
        EXPECT_TRUE(f.win.dialogsRun.empty());
        before->expectSame(f);
        EXPECT_EQ(f.g().session.armed, armed);
        EXPECT_EQ(f.g().session.panel, panel);

        f.win.messages.clear();
        // Assigned and not appended: the answer left over from the refused open would otherwise
        // name the file to be saved.
        f.win.dialogAnswers = {"busy.zrv"};
        f.g().apply({Act::Save});
        EXPECT_EQ(f.win.messages, std::vector<std::string>{kSaved});
        // No buildings and 25 colonists: 2000 + 525 = 2525 bytes.
        EXPECT_EQ(f.win.files["busy.zrv"].size(), 2000u + 21u * 25u);
    }
}

TEST(SaveFile, CancellingEitherDialogDoesNothing) {
    Fixture f(5);
    f.g().apply({Act::NewGame});
    const auto before = std::make_unique<Snapshot>(f);
    // With no answer queued, the fake dialog counts as cancelled.
    f.g().apply({Act::Save});
    f.g().apply({Act::Open});
    EXPECT_EQ(f.win.dialogsRun, (std::vector<FileDialog>{FileDialog::SD1, FileDialog::OD1}));
    EXPECT_TRUE(f.win.messages.empty());
    EXPECT_TRUE(f.win.files.empty());
    before->expectSame(f);
}

TEST(OpenFile, CemeteryFlagFollowsTheFile) {
    Fixture withCemetery(7);
    craft(withCemetery.g());
    Fixture without(7);
    without.g().apply({Act::NewGame});

    Fixture f(9);
    open(f, save(withCemetery));
    EXPECT_TRUE(f.g().colony.cemeteryBuilt);
    // Opened second, so the flag has to go back down. A loader that only ever raised it would pass
    // the first check and fail here.
    open(f, save(without));
    EXPECT_FALSE(f.g().colony.cemeteryBuilt);
    EXPECT_TRUE(f.win.messages.empty());
}

}  // namespace
}  // namespace zarvel
