// Writes the fuzzer's seed corpus from games played through the rules: fuzz_corpus <directory>.
#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue.h"
#include "chronicle.h"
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

void writeChronicle(const std::string& dir, const char* name, const Chronicle& chronicle) {
    const std::string text = encodeCsv(chronicle);
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
    std::printf("%s: %zu bytes, %zu years\n", name, text.size(), chronicle.size());
}

// A year with its report kept, as the window keeps it.
void reportedYear(Game& g, Chronicle& chronicle) {
    YearReport report;
    g.session.report = &report;
    g.apply({Act::EndYear});
    g.session.report = nullptr;
    chronicle.push_back(report.record);
}

void pointAt(Game& g, int x, int y) { g.pointAtMap(kCellPitch * x + 5, kCellPitch * y + 5); }

// Selects a kind and clicks empty cells until one takes it.
bool build(Game& g, int32_t kind) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            if (g.colony.map[x][y].kind != ckPusto) continue;
            const int32_t before = g.colony.buildingCount;
            g.apply({Act::SelectKind, kind});
            if ((g.session.armed != Armed::Build)) return false;  // not affordable
            pointAt(g, x, y);
            g.apply({Act::ChooseCell});
            if (g.colony.buildingCount > before) return true;
            g.apply({Act::Cancel});
        }
    return false;
}

// Opens the building dialog on each workplace and hires up to n of its trade.
void staff(Game& g, int n) {
    for (int32_t b = 0; b < g.colony.buildingCount; ++b) {
        if (tradeOfWorkplace(g.colony.buildings[b].kind) < 0) continue;
        pointAt(g, g.colony.buildings[b].x, g.colony.buildings[b].y);
        g.apply({Act::ChooseCell});
        for (int i = 0; i < n; ++i) g.apply({Act::Hire});
        g.apply({Act::CloseDialog});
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

    g.apply({Act::NewGame});
    write(dir, "new_game.zrv", g);

    for (int32_t kind : {ckPol, ckHoom, ckLesopilka, ckKamenolomny, ckStorojka, ckRybackay, ckZakroma}) build(g, kind);
    staff(g, 2);
    write(dir, "built.zrv", g);

    g.apply({Act::EndYear});
    g.apply({Act::OpenCensus});
    g.apply({Act::NextColonist});
    g.apply({Act::CloseCensus});
    write(dir, "one_year.zrv", g);

    for (int year = 0; year < 200 && !g.colony.cemeteryBuilt; ++year) g.apply({Act::EndYear});
    staff(g, 1);
    write(dir, "cemetery.zrv", g);

    build(g, ckPol);
    build(g, ckHoom);
    build(g, ckSchkola);
    staff(g, 3);
    Chronicle chronicle;
    for (int year = 0; year < 40 && g.colony.gs.population > 0; ++year) reportedYear(g, chronicle);
    write(dir, "older.zrv", g);
    writeChronicle(dir, "older.zrv.csv", chronicle);
    return 0;
}
