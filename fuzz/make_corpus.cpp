// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's seed corpus from games played through the rules: saves, and saves followed by the moves
// played on them. fuzz_corpus <directory>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "catalogue.h"
#include "chronicle.h"
#include "fake_window.h"
#include "moves.h"
#include "savefile.h"

namespace {

using namespace zarvel;

void writeBytes(const std::string& dir, const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write(const std::string& dir, const char* name, Game& g) {
    const std::vector<uint8_t> bytes = encodeColony(g.colony);
    writeBytes(dir, name, bytes);
    std::printf("%s: %zu bytes, %d buildings, %d colonists\n", name, bytes.size(), g.colony.buildingCount,
                g.colony.gs.population);
}

// A save, then the moves played on the game after it, in the fuzzer's bytes.
class Recording {
public:
    explicit Recording(Game& g) : g_(g), bytes_(encodeColony(g.colony)), fileBytes_(bytes_.size()) {}

    void play(Act act, int32_t cell = fuzzing::kStay, int32_t arg = 0) {
        const auto b = fuzzing::bytesOf(act, cell, arg);
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        fuzzing::play(g_, fuzzing::stepOf(b));
    }

    // Tries to build the kind on each empty cell in turn; only the try that builds is kept.
    bool build(int32_t kind) {
        for (int32_t cell = 0; cell < kMapSize * kMapSize; ++cell) {
            if (g_.colony.map[cell / kMapSize][cell % kMapSize].kind != ckPusto) continue;
            const auto colony = std::make_unique<Colony>(g_.colony);
            const Session session = g_.session;
            const size_t length = bytes_.size();
            play(Act::SelectKind, fuzzing::kStay, kind);
            play(Act::ChooseCell, cell);
            if (g_.colony.buildingCount > colony->buildingCount) return true;
            g_.colony = *colony;
            g_.session = session;
            bytes_.resize(length);
        }
        return false;
    }

    // The building dialog of each workplace, with n hired.
    void staff(int n) {
        for (int32_t b = 0; b < g_.colony.buildingCount; ++b) {
            if (tradeOfWorkplace(g_.colony.buildings[b].kind) < 0) continue;
            play(Act::ChooseCell, g_.colony.buildings[b].x * kMapSize + g_.colony.buildings[b].y);
            for (int i = 0; i < n; ++i) play(Act::Hire);
            play(Act::CloseDialog);
        }
    }

    int32_t cellOf(int32_t kind) const {
        for (int32_t b = 0; b < g_.colony.buildingCount; ++b)
            if (g_.colony.buildings[b].kind == kind)
                return g_.colony.buildings[b].x * kMapSize + g_.colony.buildings[b].y;
        return fuzzing::kStay;
    }

    void write(const std::string& dir, const char* name) const {
        writeBytes(dir, name, bytes_);
        std::printf("%s: %zu bytes of save, %zu moves, then %d buildings\n", name, fileBytes_,
                    (bytes_.size() - fileBytes_) / fuzzing::kMoveBytes, g_.colony.buildingCount);
    }

private:
    Game& g_;
    std::vector<uint8_t> bytes_;
    size_t fileBytes_;
};

// Three tails on a rich colony: building each kind that it may and staffing, the census and retraining, then
// demolishing, fortifying, the files and the help.
void writeMoves(const std::string& dir) {
    Fixture f(7);
    Game& g = f.g();
    f.win.dialogAnswers.assign(8, std::string("moves.zrv"));
    g.apply({Act::NewGame});
    constexpr Resources kRich = {900000, 90000, 90000, 90000, 90000};
    g.colony.gs.stock = kRich;

    Recording building(g);
    for (int32_t kind : {ckPol, ckHoom, ckZakroma, ckLesopilka, ckKamenolomny, ckStorojka, ckSchkola, ckBolnica,
                         ckSchahta, ckRabpos, ckRybackay, ckMasterskay, ckGorcentr})
        building.build(kind);
    building.staff(2);
    for (int year = 0; year < 3; ++year) building.play(Act::EndYear);
    building.write(dir, "builds.moves");

    g.colony.gs.stock = kRich;  // a year can eat the food
    Recording census(g);
    census.play(Act::OpenCensus);
    census.play(Act::PreviousColonist);
    while (!g.session.choosingTrade && g.colony.gs.censusIndex + 1 < g.colony.gs.population) {
        census.play(Act::NextColonist);
        census.play(Act::Retrain);  // refused to children and to the working, till an idle adult's turn
    }
    census.play(Act::ChooseTrade, fuzzing::kStay, prMaster - prPahar);
    census.play(Act::FilterCensus, fuzzing::kStay, prLesorub - prPahar);
    census.play(Act::NextColonist);
    census.play(Act::Dismiss);
    census.play(Act::FilterCensus, fuzzing::kStay, kFilterAll);
    census.play(Act::CloseCensus);
    census.play(Act::EndYear);
    census.write(dir, "census.moves");

    g.colony.gs.stock = kRich;
    Recording removal(g);
    removal.play(Act::ArmFortify);
    removal.play(Act::ChooseCell, removal.cellOf(ckHoom));
    removal.play(Act::ArmDemolish);
    removal.play(Act::ChooseCell, removal.cellOf(ckLesopilka));
    removal.play(Act::ArmDemolish);
    removal.play(Act::Cancel);
    removal.play(Act::ArmDemolish);
    removal.play(Act::ChooseCell, removal.cellOf(ckPol));
    removal.play(Act::EndYear);
    removal.play(Act::Save);
    removal.play(Act::ShowHelp);
    removal.play(Act::CloseHelp);
    removal.play(Act::Open);
    removal.play(Act::NewGame);
    removal.play(Act::EndYear);
    removal.write(dir, "removal.moves");

    void writeChronicle(const std::string& dir, const char* name, const Chronicle& chronicle) {
        const std::string text = encodeCsv(chronicle);
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        std::printf("%s: %zu bytes, %zu years\n", name, text.size(), chronicle.size());
    }

    // A year with its report kept, as the window keeps it.
    void reportedYear(Game & g, Chronicle & chronicle) {
        YearReport report;
        g.session.report = &report;
        g.apply({Act::EndYear});
        g.session.report = nullptr;
        chronicle.push_back(report.record);
    }

    void pointAt(Game & g, int x, int y) { g.pointAtMap(kCellPitch * x + 5, kCellPitch * y + 5); }

    // Selects a kind and clicks empty cells until one takes it.
    bool build(Game & g, int32_t kind) {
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
    void staff(Game & g, int n) {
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

    writeMoves(dir);
    return 0;
}
