// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back and doing them again: every kind of move, the year's chance, busy panels, groups, the budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "colony_builder.h"
#include "fake_window.h"
#include "savefile.h"

namespace zarvel {
namespace {

// Plays moves through Game::apply on a small founded colony, takes them back and does them again,
// comparing whole snapshots, the Undo and Redo captions and the fake window's text and map.
// Colony7 sets the scene and brings the window in step with it; statusOf records what is shown and
// expectWindowShows holds the window to that record later. Order matters: a panel or an armed
// action must be finished before Undo does anything, and the history's depth is read just before
// the move under test. The last two tests feed a History directly, with no game round it.
constexpr int kField[2] = {2, 2};
constexpr int kGround[2] = {6, 6};

// A founded colony with a field at (2, 2), a school at (4, 4) and empty ground at (6, 6), rich enough for anything.
struct Colony7 {
    // Must stay declared before g and w: members are initialised in order of declaration, and both
    // references are bound to what f holds.
    Fixture f{7};
    Game& g = f.g();
    FakeWindow& w = f.win;

    // Founding goes through apply but leaves no step to undo, so each test starts with an empty
    // history. Everything after it is written straight into the colony, which is why the counts,
    // the status panels and the map have to be refreshed by hand at the end.
    Colony7() {
        g.apply({Act::NewGame});
        g.colony.gs.stock = {90000, 9000, 9000, 9000, 9000};
        place(g, kField[0], kField[1], startingBuilding(ckPol));
        place(g, 4, 4, startingBuilding(ckSchkola));
        // Clears whatever the founded map had on this cell, so that a building can be put there
        // and a demolition finds nothing.
        g.colony.map[kGround[0]][kGround[1]] = TCell{};
        g.CountBuildings();
        g.ShowStatus();
        g.RedrawMap();
    }
    // Moves the pointer only; nothing is chosen until a ChooseCell follows. The parameter is a
    // reference to an array of two, so a bare pointer does not compile.
    void pointAt(const int (&cell)[2]) { g.pointAtMap(cellPixel(cell[0]) + 5, cellPixel(cell[1]) + 5); }
    void play(std::initializer_list<Move> moves) {
        for (Move m : moves) g.apply(m);
    }
};

// What the status panels and the map show must be the colony's own after a restore.
void expectWindowShows(const Game& g, const FakeWindow& w, const std::map<Widget, std::string>& labels) {
    // A wrong label is reported and the check goes on, while the first wrong cell ends this
    // helper. The ASSERT returns from the helper alone, so the calling test continues.
    for (const auto& [name, text] : labels) EXPECT_EQ(w[name], text) << name;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) ASSERT_EQ(w.kindDrawnAt(x, y), g.colony.map[x][y].kind) << x << ":" << y;
}

// Copies the texts out, so the record keeps its values while the window is redrawn by later moves.
std::map<Widget, std::string> statusOf(const FakeWindow& w) {
    std::map<Widget, std::string> shown;
    for (Widget name : {Widget::Year, Widget::Food, Widget::Wood, Widget::Iron, Widget::Population, Widget::Workers,
                        Widget::Idle, Widget::Score, Widget::FieldCount})
        shown[name] = w[name];
    return shown;
}

// A move is cut into three parts so that the depth and the first snapshot can be taken after
// prepare and the second snapshot after finish. The label is both the trace text and the exact
// tail of the menu captions.
struct MoveCase {
    const char* label;
    // The firing and dismissal cases hire somebody here first, so the history may already hold
    // steps; the test counts from the depth it finds afterwards.
    std::function<void(Colony7&)> prepare;  // arms, points, opens: nothing the history keeps
    std::function<void(Colony7&)> move;
    // Needed because Undo is ignored while the building dialog or the census is open.
    std::function<void(Colony7&)> finish;  // closes what the move left open
};

TEST(Undo, EveryKindOfMoveGoesBackAndComesAgainByteForByte) {
    const auto none = [](Colony7&) {};
    // With nothing armed, choosing a cell that has a building opens its dialog, and hiring and
    // firing then act on that building.
    const auto openDialog = [](Colony7& c) {
        c.pointAt(kField);
        c.play({{Act::ChooseCell}});
    };
    const MoveCase cases[] = {
        {"постройка Поле",
         [](Colony7& c) {
             c.pointAt(kGround), c.play({{Act::SelectKind, ckPol}});
         },
         [](Colony7& c) { c.play({{Act::ChooseCell}}); }, none},
        {"снос Поле", [](Colony7& c) { c.play({{Act::ArmDemolish}}), c.pointAt(kField); },
         [](Colony7& c) { c.play({{Act::ChooseCell}}); }, none},
        {"укрепление Поле", [](Colony7& c) { c.play({{Act::ArmFortify}}), c.pointAt(kField); },
         [](Colony7& c) { c.play({{Act::ChooseCell}}); }, none},
        {"найм", openDialog, [](Colony7& c) { c.play({{Act::Hire}}); },
         [](Colony7& c) { c.play({{Act::CloseDialog}}); }},
        {"увольнение", [&](Colony7& c) { openDialog(c), c.play({{Act::Hire}}); },
         [](Colony7& c) { c.play({{Act::Fire}}); }, [](Colony7& c) { c.play({{Act::CloseDialog}}); }},
        {"найм", openDialog, [](Colony7& c) { c.play({{Act::HireAll}}); },
         [](Colony7& c) { c.play({{Act::CloseDialog}}); }},
        {"увольнение",
         [&](Colony7& c) {
             // Two hires, so that FireAll has more than one worker to send away and must still
             // make a single step.
             openDialog(c), c.play({{Act::Hire}, {Act::Hire}});
         },
         [](Colony7& c) { c.play({{Act::FireAll}}); }, [](Colony7& c) { c.play({{Act::CloseDialog}}); }},
        {"переобучение", [](Colony7& c) { c.play({{Act::OpenCensus}}); },
         [](Colony7& c) {
             // Two acts, one step: Retrain takes the payment and opens the choice, ChooseTrade
             // completes it. Trade 6 counts from the ploughman at 0 and is the miner.
             c.play({{Act::Retrain}, {Act::ChooseTrade, 6}});
         },
         [](Colony7& c) { c.play({{Act::CloseCensus}}); }},
        {"увольнение колониста",
         [&](Colony7& c) {
             // Dismissing changes nothing for a colonist who is not working, so somebody has to be
             // hired before the census is opened.
             openDialog(c), c.play({{Act::Hire}, {Act::CloseDialog}, {Act::OpenCensus}});
         },
         [](Colony7& c) { c.play({{Act::Dismiss}}); }, [](Colony7& c) { c.play({{Act::CloseCensus}}); }},
        {"ход (год 1)", none, [](Colony7& c) { c.play({{Act::EndYear}}); }, none},
        {"новая игра", none, [](Colony7& c) { c.play({{Act::NewGame}}); }, none},
        {"открытие игры",
         [](Colony7& c) {
             // The file must hold a different colony from the one being played, or opening it
             // would leave the two snapshots equal and the ASSERT_NE below would stop the test.
             Fixture other(99);
             other.g().apply({Act::NewGame});
             c.w.files["other.zrv"] = encodeColony(other.g().colony);
             // Answers the file dialog that Open brings up. With no answer waiting the open counts
             // as cancelled, as a later test relies on.
             c.w.dialogAnswers = {std::string("other.zrv")};
         },
         [](Colony7& c) { c.play({{Act::Open}}); }, none},
    };
    for (const MoveCase& mc : cases) {
        SCOPED_TRACE(mc.label);
        Colony7 c;
        mc.prepare(c);
        // Read after prepare, whose own hires may have added steps.
        const size_t depth = c.g.history.undoDepth();
        const Snapshot before = c.g.snapshot();
        const auto shownBefore = statusOf(c.w);
        mc.move(c);
        mc.finish(c);
        const Snapshot after = c.g.snapshot();
        const auto shownAfter = statusOf(c.w);
        // Guards the checks below: if the move had changed nothing, an Undo that did nothing would
        // pass them too.
        ASSERT_NE(before, after);
        // Exactly one more, also for the batches and for retraining, which are made of several
        // changes.
        ASSERT_EQ(c.g.history.undoDepth(), depth + 1);
        EXPECT_EQ(c.w[Widget::MenuUndo], std::string("Отменить: ") + mc.label);
        EXPECT_TRUE(c.w.enabled[Widget::MenuUndo]);

        c.play({{Act::Undo}});
        EXPECT_TRUE(c.g.snapshot() == before);
        EXPECT_EQ(c.w.memo.back(), std::string("Отменено: ") + mc.label);
        EXPECT_EQ(c.w[Widget::MenuRedo], std::string("Повторить: ") + mc.label);
        EXPECT_TRUE(c.w.enabled[Widget::MenuRedo]);
        expectWindowShows(c.g, c.w, shownBefore);
        // Saves between Undo and Redo to show two things: the file gets the restored colony, byte
        // for byte what the first snapshot holds, and the step waiting to be redone survives.
        c.w.dialogAnswers = {std::string("undone.zrv")};
        c.play({{Act::Save}});  // saving is no move, and writes the game undone
        EXPECT_EQ(c.w.files["undone.zrv"], before.colony);
        EXPECT_TRUE(c.g.canRedo());

        c.play({{Act::Redo}});
        EXPECT_TRUE(c.g.snapshot() == after);
        EXPECT_EQ(c.w.memo.back(), std::string("Повторено: ") + mc.label);
        // With nothing left to redo the caption falls back to the bare word and the item is
        // greyed.
        EXPECT_EQ(c.w[Widget::MenuRedo], "Повторить");
        EXPECT_FALSE(c.w.enabled[Widget::MenuRedo]);
        expectWindowShows(c.g, c.w, shownAfter);
    }
}

TEST(Undo, AYearTakenAgainIsTheSameYear) {
    Colony7 c;
    // Three years go first, so the one under test is the fourth: its label says year 4 and undoing
    // it brings the year counter back to 3.
    for (int i = 0; i < 3; ++i) c.play({{Act::EndYear}});
    c.play({{Act::EndYear}});
    const Snapshot year = c.g.snapshot();
    const auto memo = c.w.memo;
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: ход (год 4)");
    c.play({{Act::Undo}});
    EXPECT_EQ(c.g.colony.gs.year, 3);
    c.play({{Act::EndYear}});
    // Holds only if Undo also puts back whatever the year's chance depends on; otherwise the
    // second fourth year could turn out differently from the first.
    EXPECT_TRUE(c.g.snapshot() == year);
    // Undo has added its own line to the memo by now, so the equality also shows that ending a
    // year does not leave that line standing.
    EXPECT_EQ(c.w.memo, memo);
}

TEST(Undo, ANewMoveDropsWhatCouldBeRedone) {
    Colony7 c;
    // Two years taken and both undone leave two steps to redo; the single fortification below must
    // drop both, not just the nearest.
    c.play({{Act::EndYear}, {Act::EndYear}, {Act::Undo}, {Act::Undo}});
    EXPECT_EQ(c.g.history.redoDepth(), 2u);
    c.play({{Act::ArmFortify}});
    c.pointAt(kField);
    c.play({{Act::ChooseCell}});
    EXPECT_FALSE(c.g.canRedo());
    EXPECT_EQ(c.w[Widget::MenuRedo], "Повторить");
    EXPECT_FALSE(c.w.enabled[Widget::MenuRedo]);
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: укрепление Поле");
}

TEST(Undo, BothItemsWaitForWhatIsStartedOrOpen) {
    const std::pair<const char*, std::function<void(Colony7&)>> busy[] = {
        {"a kind selected",
         [](Colony7& c) {
             c.play({{Act::SelectKind, ckPol}});
         }},
        {"demolition armed", [](Colony7& c) { c.play({{Act::ArmDemolish}}); }},
        {"fortification armed", [](Colony7& c) { c.play({{Act::ArmFortify}}); }},
        {"the building dialog", [](Colony7& c) { c.pointAt(kField), c.play({{Act::ChooseCell}}); }},
        {"the census", [](Colony7& c) { c.play({{Act::OpenCensus}}); }},
        {"the trade choice",
         [](Colony7& c) {
             c.play({{Act::OpenCensus}, {Act::Retrain}, {Act::CloseCensus}});
         }},
    };
    for (const auto& [what, start] : busy) {
        SCOPED_TRACE(what);
        Colony7 c;
        // Two years and one Undo leave one step on each side, so both items are enabled before
        // anything is started.
        c.play({{Act::EndYear}, {Act::EndYear}, {Act::Undo}});
        // Refilled by hand, because the kind to be built and the retraining have to be paid for.
        // The direct write adds no step.
        c.g.colony.gs.stock = {90000, 9000, 9000, 9000, 9000};  // no granary keeps the food over a year
        // Without this the two checks for greyed items could pass for lack of any step.
        ASSERT_TRUE(c.w.enabled[Widget::MenuUndo] && c.w.enabled[Widget::MenuRedo]);
        start(c);
        EXPECT_FALSE(c.w.enabled[Widget::MenuUndo]);
        EXPECT_FALSE(c.w.enabled[Widget::MenuRedo]);
        // Taken after start, since opening the trade choice has already cost resources. The acts
        // are then sent past the greyed menu items and must still be ignored.
        const Snapshot now = c.g.snapshot();
        c.play({{Act::Undo}, {Act::Redo}});
        EXPECT_TRUE(c.g.snapshot() == now);
    }
}

TEST(Undo, WhatChangesNoColonyIsNoMove) {
    const std::pair<const char*, std::function<void(Colony7&)>> idle[] = {
        {"a field on the school",
         [](Colony7& c) {
             // Cell (4, 4) holds the school from the constructor, so the building is refused and
             // no step may be left behind.
             c.play({{Act::SelectKind, ckPol}}), c.g.pointAtMap(cellPixel(4), cellPixel(4)),
                 c.play({{Act::ChooseCell}});
         }},
        {"demolishing empty ground",
         [](Colony7& c) { c.play({{Act::ArmDemolish}}), c.pointAt(kGround), c.play({{Act::ChooseCell}}); }},
        {"firing nobody",
         [](Colony7& c) {
             c.pointAt(kField), c.play({{Act::ChooseCell}, {Act::Fire}, {Act::CloseDialog}});
         }},
        {"the census browsed",
         [](Colony7& c) {
             c.play({{Act::OpenCensus}, {Act::NextColonist}, {Act::CloseCensus}});
         }},
        {"a cell report", [](Colony7& c) { c.pointAt(kGround), c.play({{Act::ChooseCell}}); }},
        {"saving", [](Colony7& c) { c.w.dialogAnswers = {std::string("s.zrv")}, c.play({{Act::Save}}); }},
        {"an open cancelled", [](Colony7& c) { c.play({{Act::Open}}); }},
        {"help",
         [](Colony7& c) {
             c.play({{Act::ShowHelp}, {Act::CloseHelp}});
         }},
    };
    for (const auto& [what, act] : idle) {
        SCOPED_TRACE(what);
        Colony7 c;
        act(c);
        // Relies on Colony7 leaving an empty history: one step kept by mistake is enough to fail.
        EXPECT_FALSE(c.g.canUndo());
        EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить");
    }
}

TEST(Undo, TheFirstColonyHasNothingBeforeIt) {
    // A plain fixture with no colony yet. Founding over an existing colony is a step, as the first
    // test shows, but here there is nothing to go back to.
    Fixture f;
    f.g().apply({Act::NewGame});
    EXPECT_FALSE(f.g().canUndo());
    EXPECT_FALSE(f.win.enabled[Widget::MenuUndo]);
}

TEST(Undo, RetrainingIsOneMoveWithTheYearsTakenDuringTheChoice) {
    Colony7 c;
    c.play({{Act::OpenCensus}});
    // Taken with the census open and compared after it has closed, so an open panel is no part of
    // a snapshot.
    const Snapshot before = c.g.snapshot();
    // The year falls between payment and choice and is taken into the retraining's step: the depth
    // ends at 1, not 2, and one Undo brings back both the year and the price.
    c.play({{Act::Retrain}, {Act::EndYear}, {Act::ChooseTrade, 2}, {Act::CloseCensus}});
    EXPECT_EQ(c.g.history.undoDepth(), 1u);
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: переобучение");
    c.play({{Act::Undo}});
    EXPECT_TRUE(c.g.snapshot() == before);
}

TEST(Undo, AColonyDyingOutDuringTheTradeChoiceEndsTheRetrainingsStep) {
    Colony7 c;
    c.play({{Act::OpenCensus}, {Act::Retrain}});
    ASSERT_TRUE(c.g.session.choosingTrade);
    // Nobody living has any years left, so the next year ends the colony while the choice is still
    // open.
    for (int32_t i = 0; i < c.g.colony.gs.population; ++i) c.g.colony.colonists[static_cast<size_t>(i)].lifespan = 0;
    c.play({{Act::EndYear}});
    ASSERT_EQ(c.w.messages.back(), "Ваша колония ВЫМЕРЛА! :(");
    ASSERT_FALSE(c.g.session.choosingTrade);
    // The retraining never got its trade, yet its step is closed and kept under its own name. If
    // it stayed open, the following year would be swallowed by it.
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: переобучение");
    c.play({{Act::EndYear}});
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: ход (год 1)") << "the new colony's moves are kept again";
    EXPECT_TRUE(c.w.enabled[Widget::MenuUndo]);
}

TEST(Undo, AGroupOfMovesIsOneStep) {
    Colony7 c;
    c.pointAt(kField);
    c.play({{Act::ChooseCell}});
    const Snapshot before = c.g.snapshot();
    // Outside a group each Hire is a step of its own; between beginGroup and endGroup the three
    // become one, under the name given here.
    c.g.beginGroup("найм 3");
    c.play({{Act::Hire}, {Act::Hire}, {Act::Hire}});
    c.g.endGroup();
    EXPECT_EQ(c.g.colony.buildings[0].workers, 3);
    EXPECT_EQ(c.g.history.undoDepth(), 1u);
    EXPECT_EQ(c.w[Widget::MenuUndo], "Отменить: найм 3");
    // The dialog has to be closed first, or the Undo would be ignored and the comparison would
    // fail.
    c.play({{Act::CloseDialog}});
    c.play({{Act::Undo}});
    EXPECT_TRUE(c.g.snapshot() == before);
}

TEST(Undo, AnAttachmentGoesBackWithItsYear) {
    Colony7 c;
    std::vector<uint8_t> chronicle;  // one byte a year
    // The first function hands over the bytes to keep, the second receives them when a step is
    // restored.
    c.g.attach({[&] { return chronicle; },
                [&](std::span<const uint8_t> kept) { chronicle.assign(kept.begin(), kept.end()); }});
    for (uint8_t year = 1; year <= 3; ++year) {
        c.play({{Act::EndYear}});
        // Pushed after EndYear has returned, so the state a Redo brings back cannot have been read
        // as the move ended. Undoing years 3 and 2 leaves {1}; redoing year 2 must give {1, 2},
        // with the byte added after it.
        chronicle.push_back(year);
    }
    c.play({{Act::Undo}, {Act::Undo}});
    EXPECT_EQ(chronicle, (std::vector<uint8_t>{1}));
    c.play({{Act::Redo}});
    EXPECT_EQ(chronicle, (std::vector<uint8_t>{1, 2}));
}

TEST(History, TheOldestMovesGoFirstWhenTheBudgetIsReached) {
    Snapshot s;
    s.colony.resize(1000);
    // Room for about five steps of a colony of 1000 bytes, so twelve records must push the oldest
    // out.
    History h(5 * (s.bytes() + 200));
    for (int i = 0; i < 12; ++i) h.record("move " + std::to_string(i), s);
    EXPECT_LT(h.undoDepth(), 6u);
    EXPECT_LE(h.bytes(), 5 * (s.bytes() + 200));
    while (h.canUndo() && h.undoDepth() > 1) h.undo(s);
    // Undoing moves steps to the redo side without losing them, so the two depths add up to what
    // was kept. With five kept, moves 7 to 11 remain and the last one left to undo is "move 7", 12
    // - 5.
    EXPECT_EQ(h.undoLabel(), "move " + std::to_string(12 - static_cast<int>(h.undoDepth() + h.redoDepth())));
}

TEST(History, KeepsTwoHundredMovesOfTheLargestColony) {
    Snapshot largest;
    largest.colony.resize(kMaxSaveBytes);
    History h;
    // Twice as many as must be kept, so the lower bound on the depth and the upper bound on the
    // bytes are tested together.
    for (int i = 0; i < 400; ++i) h.record("ход", largest);
    EXPECT_GE(h.undoDepth(), 200u);
    EXPECT_LE(h.bytes(), History::kBudget);
}

}  // namespace
}  // namespace zarvel
