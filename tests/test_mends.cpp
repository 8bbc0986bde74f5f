// SPDX-License-Identifier: GPL-3.0-or-later
// Two rules that a careful player found wanting: bytes after the last colonist, and a colony that dies out while
// a trade is being chosen.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "savefile.h"

namespace zarvel {
namespace {

// A colony a few years old, with a house and a field, saved as it stands.
std::vector<uint8_t> savedColony(Fixture& f) {
    Game& g = f.g();
    g.apply({Act::NewGame});
    for (int32_t kind : {ckHoom, ckPol}) {
        const int x = kind == ckHoom ? 0 : 1;
        g.colony.map[x][0].kind = ckPusto;
        place(g, x, 0, startingBuilding(kind));
    }
    g.CountBuildings();
    for (int i = 0; i < 3; ++i) g.apply({Act::EndYear});
    return encodeColony(g.colony);
}

TEST(Mends, BytesAfterTheLastColonistAreIgnored) {
    Fixture saver;
    const std::vector<uint8_t> exact = savedColony(saver);
    ASSERT_EQ(exact.size(), saveSize(saver.g().colony.buildingCount, saver.g().colony.gs.population));

    struct Case {
        const char* what;
        std::vector<uint8_t> tail;
    } const cases[] = {
        {"one byte", {0}},
        {"a colonist's worth", std::vector<uint8_t>(21, 0)},
        {"more than any save holds", std::vector<uint8_t>(kMaxSaveBytes, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = exact;
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        Fixture f;
        f.win.files["long.zrv"] = file;
        f.win.dialogAnswers = {std::string("long.zrv")};
        f.g().apply({Act::Open});
        EXPECT_TRUE(f.win.messages.empty());
        EXPECT_EQ(encodeColony(f.g().colony), exact) << "the same game as the file without its tail";
    }
    std::vector<uint8_t> shorter(exact.begin(), exact.end() - 1);
    EXPECT_EQ(decodeColony(shorter), nullptr) << "a file shorter than its counts is still refused";
}

TEST(Mends, ADeathOfTheColonyWhileATradeIsChosenClosesTheChoice) {
    Fixture f(4);
    Game& g = f.g();
    g.apply({Act::NewGame});
    g.colony.gs.stock = {9000, 900, 900, 900, 900};
    g.colony.map[0][0].kind = ckPusto;
    place(g, 0, 0, startingBuilding(ckSchkola));
    g.CountBuildings();
    g.apply({Act::OpenCensus});
    g.apply({Act::Retrain});
    ASSERT_TRUE(f.win.visible[Widget::TradeChoice]);
    for (int32_t i = 0; i < g.colony.gs.population; ++i) g.colony.colonists[i].lifespan = 0;

    g.apply({Act::EndYear});
    ASSERT_EQ(f.win.messages, std::vector<std::string>{"Ваша колония ВЫМЕРЛА! :("});
    EXPECT_FALSE(f.win.visible[Widget::TradeChoice]);
    for (Widget c : {Widget::Census, Widget::MenuNew, Widget::MenuOpen, Widget::MenuSave})
        EXPECT_TRUE(f.win.enabled[c]) << c;
    // Nobody of the new colony was given the trade: its 25 have the trades every new colony starts with.
    EXPECT_EQ(g.colony.gs.population, 25);
    EXPECT_EQ(g.colony.gs.nByProfession, (std::array<int32_t, kTrades>{6, 7, 5, 4, 0, 0, 0, 0, 3}));
    EXPECT_EQ(g.colony.gs.stock, (Resources{40000, 2000, 800, 390, 60}));
    EXPECT_NE(g.session.panel, Panel::Census);
    EXPECT_FALSE(g.session.choosingTrade);
}

}  // namespace
}  // namespace zarvel
