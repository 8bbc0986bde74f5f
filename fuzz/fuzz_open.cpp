// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a saved file and moves. Bytes that are no save are refused untouched; a save opens, and every
// move played on it leaves the colony whole and saving as a file that opens to the same colony.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "checks.h"
#include "game.h"
#include "moves.h"
#include "savefile.h"

namespace {

using namespace zarvel;

// Shows nothing; its disk holds one file, first the fuzzer's, then what the game saves over it.
class NullWindow : public Window {
public:
    explicit NullWindow(std::span<const uint8_t> file) : disk(file.begin(), file.end()) {}

    void setText(Widget, std::string_view) override {}
    void setVisible(Widget, bool) override {}
    void setEnabled(Widget, bool e) override { enabledAnything = enabledAnything || e; }
    void setBackground(Widget, Colour) override {}
    void memoClear() override {}
    void memoAdd(std::string_view) override {}
    void drawGrid() override {}
    void drawCell(int32_t, int32_t, int32_t) override { ++drawCalls; }
    void showSunFrame(Widget, int) override {}
    void showMessage(std::string_view) override { ++messages; }
    std::optional<std::string> runFileDialog(FileDialog) override { return "fuzz.zrv"; }
    bool writeFile(const std::string&, std::span<const uint8_t> bytes) override {
        disk.assign(bytes.begin(), bytes.end());
        return true;
    }
    std::optional<std::vector<uint8_t>> readFile(const std::string&, size_t maxBytes) override {
        return std::vector<uint8_t>(disk.begin(),
                                    disk.begin() + static_cast<std::ptrdiff_t>(std::min(disk.size(), maxBytes + 1)));
    }

    bool enabledAnything = false;
    int drawCalls = 0;
    int messages = 0;
    std::vector<uint8_t> disk;
};

void require(bool ok, const char* what, size_t move = 0) {
    if (ok) return;
    std::fprintf(stderr, "%s (move %zu)\n", what, move);
    std::abort();
}

// A save without moves gets these, which read what it holds: the cell pointed at and the current one, a dialog, the
// census, two years and a save.
std::vector<uint8_t> firstLook(const Colony& c) {
    using fuzzing::bytesOf;
    const int32_t current = c.gs.curX * kMapSize + c.gs.curY;
    const std::array<std::array<uint8_t, fuzzing::kMoveBytes>, 15> moves = {
        bytesOf(Act::ChooseCell),
        bytesOf(Act::Hire),
        bytesOf(Act::Fire),
        bytesOf(Act::CloseDialog),
        bytesOf(Act::OpenCensus),
        bytesOf(Act::NextColonist),
        bytesOf(Act::PreviousColonist),
        bytesOf(Act::FilterCensus, fuzzing::kStay, kFilterAll),
        bytesOf(Act::Dismiss),
        bytesOf(Act::CloseCensus),
        bytesOf(Act::EndYear),
        bytesOf(Act::ChooseCell, current),
        bytesOf(Act::CloseDialog),
        bytesOf(Act::EndYear),
        bytesOf(Act::Save),
    };
    std::vector<uint8_t> bytes;
    for (const auto& m : moves) bytes.insert(bytes.end(), m.begin(), m.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [file, tail] = fuzzing::split({data, size});
    const std::unique_ptr<Colony> decoded = decodeColony(file);

    NullWindow win(file);
    auto game = std::make_unique<Game>(win, static_cast<uint32_t>(size));
    game->start();
    game->apply({Act::Open});
    Game& g = *game;

    if (!decoded) {
        // Refused: one message, and the game before its first start is as it was.
        require(win.messages == 1 && win.drawCalls == 0 && !win.enabledAnything, "a refusal showed more");
        require(g.colony.buildingCount == 0 && g.colony.gs.population == 0 && g.colony.gs.curX == 1 &&
                    g.colony.gs.curY == 1,
                "a refusal changed the game");
        return 0;
    }

    const std::vector<uint8_t> again = encodeColony(*decoded);
    require(std::equal(again.begin(), again.end(), file.begin(), file.end()), "a save encodes to other bytes");
    require(win.messages == 0 && win.drawCalls == kMapSize * kMapSize, "an open showed other things");
    require(fuzzing::openedAsSaved(g.colony, *decoded), "opened another colony");

    const std::vector<uint8_t> moves =
        tail.empty() ? firstLook(g.colony) : std::vector<uint8_t>(tail.begin(), tail.end());
    size_t n = 0;
    fuzzing::forEachStep(moves, [&](const fuzzing::Step& step) {
        fuzzing::play(g, step);
        const std::string broken = fuzzing::brokenAfterMove(g);
        require(broken.empty(), broken.c_str(), n++);
    });
    return 0;
}
