// Writes the fuzzer's seed corpus from games played through the rules: fuzz_corpus <directory>.
#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue.h"
#include "fake_window.h"
#include "savefile.h"

namespace {

using namespace zarvel;

void write(const std::string& dir, const char* name, Game& g) {
    const std::vector<uint8_t> bytes = encodeColony(g.colony);
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes, %d buildings, %d colonists\n", name, bytes.size(), g.colony.buildingCount, g.colony.gs.population);
}

void pointAt(Game& g, int x, int y) { g.imPoleMouseMove(31 * x + 5, 31 * y + 5); }

// Selects a kind and clicks empty cells until one takes it.
bool build(Game& g, std::string_view button) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            if (g.colony.map[x][y].kind != ckPusto) continue;
            const int32_t before = g.colony.buildingCount;
            g.imHoomClick(button);
            if ((g.session.armed != Armed::Build)) return false;  // not affordable
            pointAt(g, x, y);
            g.imPoleClick();
            if (g.colony.buildingCount > before) return true;
            g.imOtmenaClick();
        }
    return false;
}

// Opens the building dialog on each workplace and hires up to n of its trade.
void staff(Game& g, int n) {
    for (int32_t b = 0; b < g.colony.buildingCount; ++b) {
        if (WorkplaceProfession(g.colony.buildings[b].kind) < 0) continue;
        pointAt(g, g.colony.buildings[b].x, g.colony.buildings[b].y);
        g.imPoleClick();
        for (int i = 0; i < n; ++i) g.BPlusClick();
        g.BOkClick();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus <directory>\n");
        return 2;
    }
    const std::string dir = argv[1];

    Fixture f(2024);
    Game& g = f.g();
    write(dir, "reset.zrv", g);

    g.MNewClick();
    write(dir, "new_game.zrv", g);

    for (auto button : {"imPol", "imHoom", "imLesopilka", "imKamenolomny", "imStorojka", "imRybackay", "imZakroma"})
        build(g, button);
    staff(g, 2);
    write(dir, "built.zrv", g);

    g.BHodClick();
    g.BPerepisClick();
    g.Button2Click();
    g.BitBtn1Click();
    write(dir, "one_year.zrv", g);

    for (int year = 0; year < 200 && !g.colony.cemeteryBuilt; ++year) g.BHodClick();
    staff(g, 1);
    write(dir, "cemetery.zrv", g);

    build(g, "imPol");
    build(g, "imHoom");
    build(g, "imSchkola");
    staff(g, 3);
    for (int year = 0; year < 40 && g.colony.gs.population > 0; ++year) g.BHodClick();
    write(dir, "older.zrv", g);
    return 0;
}
