// libFuzzer target: any bytes opened as a saved game are refused untouched, or open to a game the rules can play.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game.h"
#include "savefile.h"

namespace {

using namespace zarvel;

// Shows nothing; its one file is the fuzzer's input, and it keeps what the game saves.
class NullWindow : public Window {
public:
    explicit NullWindow(std::span<const uint8_t> file) : file_(file) {}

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
        saved.assign(bytes.begin(), bytes.end());
        return true;
    }
    std::optional<std::vector<uint8_t>> readFile(const std::string&, size_t maxBytes) override {
        const size_t n = std::min(file_.size(), maxBytes + 1);
        return std::vector<uint8_t>(file_.begin(), file_.begin() + static_cast<std::ptrdiff_t>(n));
    }

    bool enabledAnything = false;
    int drawCalls = 0;
    int messages = 0;
    std::vector<uint8_t> saved;

private:
    std::span<const uint8_t> file_;
};

void require(bool ok) {
    if (!ok) std::abort();
}

// What the open must have copied in as it stands in the file (the counters it recomputes aside).
void requireLoaded(const Colony& c, const Colony& s) {
    require(c.map == s.map && c.buildingCount == s.buildingCount && c.colonists == s.colonists);
    require(c.gs.population == s.gs.population && c.gs.curX == s.gs.curX && c.gs.curY == s.gs.curY);
    require(c.cemeteryBuilt == s.cemeteryBuilt);
}

// The rules that index the tables with the values just read.
void play(Game& g) {
    g.ShowStatus();
    g.ComputeIncome();
    g.ShowBuildingDialog();
    g.ShowCensus();
    g.pointAtMap(kCellPitch * g.colony.gs.hoverX + 5, kCellPitch * g.colony.gs.hoverY + 5);
    g.apply({Act::ChooseCell});  // the current cell: a report, or the building dialog
    g.apply({Act::Hire});
    g.apply({Act::Fire});
    g.apply({Act::CloseDialog});
    g.apply({Act::OpenCensus});
    g.apply({Act::NextColonist});
    g.apply({Act::PreviousColonist});
    g.apply({Act::FilterCensus, kFilterAll});
    g.apply({Act::Dismiss});
    g.apply({Act::CloseCensus});
    g.apply({Act::EndYear});
    g.pointAtMap(kCellPitch * g.colony.gs.curX + 5, kCellPitch * g.colony.gs.curY + 5);
    g.apply({Act::ChooseCell});
    g.apply({Act::CloseDialog});
    g.apply({Act::EndYear});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    const std::unique_ptr<Colony> decoded = decodeColony(input);

    NullWindow win(input);
    auto game = std::make_unique<Game>(win, static_cast<uint32_t>(size));
    game->start();
    game->apply({Act::Open});
    Game& g = *game;

    if (!decoded) {
        // Refused: one message, and the game before its first start is as it was.
        require(win.messages == 1 && win.drawCalls == 0 && !win.enabledAnything);
        require(g.colony.buildingCount == 0 && g.colony.gs.population == 0 && g.colony.gs.curX == 1 && g.colony.gs.curY == 1);
        return 0;
    }

    const std::vector<uint8_t> again = encodeColony(*decoded);
    require(std::equal(again.begin(), again.end(), input.begin(), input.end()));
    require(win.messages == 0 && win.drawCalls == kMapSize * kMapSize);
    requireLoaded(g.colony, *decoded);

    play(g);

    // Whatever the rules made of it, the game must still save a file it can open.
    g.apply({Act::Save});
    require(decodeColony(win.saved) != nullptr);
    return 0;
}
