// SPDX-License-Identifier: GPL-3.0-or-later
// Speed at the largest colony: a turn through the fake and the real window, a mass death, the largest open, and
// what taking moves back costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <map>
#include <memory>

#include "chronicle.h"
#include "chronicle_window.h"
#include "fake_window.h"
#include "largest_colony.h"
#include "savefile.h"
#include "ui/quiet_offscreen.h"
#include "zarvel_form.h"

namespace zarvel {
namespace {

// The floor: one pass over a full table of colonists, reading every field.
void BM_OnePass(benchmark::State& state) {
    Fixture f;
    buildLargestColony(f.g());
    const auto& people = f.g().colony.colonists;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const TColonist& c : people) sum += c.name + c.male + c.lifespan + c.age + c.profession + c.working;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OnePass);

// A year at the largest colony, each iteration from the same colony.
template <class Setup>
void yearTurn(benchmark::State& state, Game& g, const Game& start, Setup&& setup) {
    for (auto _ : state) {
        state.PauseTiming();
        g.colony = start.colony;
        g.history.clear();  // the same colony every time, and the history's memory measured on its own
        setup(g);
        state.ResumeTiming();
        g.apply({Act::EndYear});
    }
}

void BM_YearTurn(benchmark::State& state) {
    Fixture start, f;
    buildLargestColony(start.g());
    yearTurn(state, f.g(), start.g(), [](Game&) {});
}
BENCHMARK(BM_YearTurn);

// The same year with its report written and its row kept, as the window asks for it.
void BM_YearTurnReported(benchmark::State& state) {
    Fixture start, f;
    buildLargestColony(start.g());
    Chronicle chronicle;
    chronicle.reserve(10000);
    for (auto _ : state) {
        state.PauseTiming();
        f.g().colony = start.g().colony;
        if (chronicle.size() == 10000) chronicle.clear();
        state.ResumeTiming();
        YearReport report;
        f.g().session.report = &report;
        f.g().apply({Act::EndYear});
        f.g().session.report = nullptr;
        chronicle.push_back(report.record);
    }
}
BENCHMARK(BM_YearTurnReported);

// The window shown with the largest colony in play.
Game& showLargest(ui::TFZarvel& form) {
    Fixture start;
    buildLargestColony(start.g());
    form.show();
    Game& g = form.game();
    g.apply({Act::NewGame});
    g.colony = start.g().colony;
    return g;
}

void BM_YearTurnWindow(benchmark::State& state) {
    ui::TFZarvel form;
    Game& g = showLargest(form);
    const auto largest = std::make_unique<Colony>(g.colony);
    g.apply({Act::OpenCensus});  // the census open, so its texts are live
    for (auto _ : state) {
        state.PauseTiming();
        g.colony = *largest;
        g.history.clear();
        state.ResumeTiming();
        form.play({Act::EndYear});
    }
}
BENCHMARK(BM_YearTurnWindow);

void BM_MassDeath(benchmark::State& state) {
    Fixture start, f;
    buildLargestColony(start.g());
    for (int32_t i = 0; i < kMaxColonists; ++i) start.g().colony.colonists[i].age = 200;
    yearTurn(state, f.g(), start.g(), [](Game&) {});
}
BENCHMARK(BM_MassDeath);

void BM_OpenLargest(benchmark::State& state) {
    Fixture f;
    buildLargestColony(f.g());
    f.win.files["largest.zrv"] = encodeColony(f.g().colony);
    if (f.win.files["largest.zrv"].size() != kMaxSaveBytes) state.SkipWithError("not the largest file");
    for (auto _ : state) {
        f.win.dialogAnswers = {std::string("largest.zrv")};
        f.g().apply({Act::Open});
    }
    if (!f.win.messages.empty()) state.SkipWithError("the largest file was refused");
}
BENCHMARK(BM_OpenLargest);

// ---- taking moves back ----

long gPeakBeforeHistory = 0;  // kB: the form's peak, before the history's own benchmark fills its budget

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the history keeps of the game at each move: the encoded colony and the generator.
void BM_Snapshot(benchmark::State& state) {
    Fixture f;
    buildLargestColony(f.g());
    for (auto _ : state) benchmark::DoNotOptimize(f.g().snapshot());
    state.counters["bytes"] = static_cast<double>(f.g().snapshot().bytes());
}
BENCHMARK(BM_Snapshot);

// A whole move that the history keeps, its two snapshots and their comparison included: a fortification.
void fortifyOnce(benchmark::State& state, Game& g) {
    for (auto _ : state) {
        state.PauseTiming();
        g.colony.gs.stock = {9000000, 90000, 90000, 90000, 90000};
        g.history.clear();
        g.apply({Act::ArmFortify});
        g.pointAtMap(cellPixel(7), cellPixel(7));
        state.ResumeTiming();
        g.apply({Act::ChooseCell});
    }
    if (g.history.recorded() != state.iterations()) state.SkipWithError("a fortification was not kept");
}

void BM_MoveLargest(benchmark::State& state) {
    Fixture f;
    buildLargestColony(f.g());
    fortifyOnce(state, f.g());
}
BENCHMARK(BM_MoveLargest);

// A colony of a few years: the new game's 25 colonists and a field in the middle of the map.
void BM_MoveTypical(benchmark::State& state) {
    Fixture f;
    Game& g = f.g();
    g.apply({Act::NewGame});
    g.colony.map[7][7] = TCell{};
    place(g, 7, 7, startingBuilding(ckPol));
    g.CountBuildings();
    fortifyOnce(state, g);
    state.counters["bytes"] = static_cast<double>(g.snapshot().bytes());
}
BENCHMARK(BM_MoveTypical);

// Undo and redo in turn, each timed, through the window that opening is measured with.
void BM_UndoLargest(benchmark::State& state) {
    Fixture f;
    Game& g = f.g();
    buildLargestColony(g);
    g.apply({Act::ArmFortify});
    g.pointAtMap(cellPixel(7), cellPixel(7));
    g.apply({Act::ChooseCell});
    if (!g.canUndo()) state.SkipWithError("nothing to undo");
    for (auto _ : state) g.apply({g.canUndo() ? Act::Undo : Act::Redo});
}
BENCHMARK(BM_UndoLargest);

// An undo through the real window, the redraw of the map and every counter included; the redo between is not timed.
void BM_UndoWindow(benchmark::State& state) {
    ui::TFZarvel form;
    Game& g = showLargest(form);
    g.apply({Act::ArmFortify});
    g.pointAtMap(cellPixel(7), cellPixel(7));
    form.play({Act::ChooseCell});
    if (!g.canUndo()) state.SkipWithError("nothing to undo");
    for (auto _ : state) {
        form.play({Act::Undo});
        state.PauseTiming();
        form.play({Act::Redo});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoWindow);

// The history after 1000 years of the largest colony, each year from the largest again.
void BM_HistoryAfterYears(benchmark::State& state) {
    gPeakBeforeHistory = peakKilobytes();
    Fixture start, f;
    buildLargestColony(start.g());
    buildLargestColony(f.g());
    for (auto _ : state) {
        for (int year = 0; year < 1000; ++year) {
            f.g().colony = start.g().colony;
            f.g().apply({Act::EndYear});
        }
    }
    state.counters["MB"] = static_cast<double>(f.g().history.bytes()) / (1 << 20);
    state.counters["moves"] = static_cast<double>(f.g().history.undoDepth());
}
BENCHMARK(BM_HistoryAfterYears)->Iterations(1)->Unit(benchmark::kMillisecond);

// Last, so that its charts stay out of the form's peak above.
// Opening the chronicle window on a history of N years, drawn once, every year charted.
void BM_ChronicleWindow(benchmark::State& state) {
    Fixture f;
    f.g().apply({Act::NewGame});
    Chronicle years;
    for (int32_t y = 1; y <= state.range(0); ++y) {
        YearRecord r;
        r.year = y;
        r.population = 25 + y % 300;
        r.working = y % 97;
        r.idle = y % 41;
        r.children = y % 53;
        r.homeless = y % 29;
        years.push_back(r);
    }
    for (auto _ : state) {
        ui::ChronicleWindow window;
        window.findChild<QComboBox*>("CBSpan")->setCurrentIndex(1);
        window.follow(f.g().colony, years, nullptr);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ChronicleWindow)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// Prints each benchmark as usual and keeps its time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace zarvel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zarvel::ui::quietOffscreenWarnings();
    benchmark::Initialize(&argc, argv);
    zarvel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.seconds["BM_OnePass"];
    const double open = reporter.seconds["BM_OpenLargest"];
    const std::pair<const char*, double> targets[] = {
        {"BM_YearTurn", 10},   {"BM_YearTurnWindow", 40},
        {"BM_MassDeath", 100}, {"BM_OpenLargest", 0},
        {"BM_Snapshot", 5},    {"BM_MoveLargest", 0},
        {"BM_MoveTypical", 0}, {"BM_UndoLargest", floor > 0 ? open / floor : 0},
        {"BM_UndoWindow", 0}};
    std::printf("\nRatios to BM_OnePass:\n");
    for (const auto& [name, target] : targets) {
        if (!reporter.seconds.count(name) || floor <= 0) continue;
        const double ratio = reporter.seconds[name] / floor;
        if (target > 0)
            std::printf("  %-18s %8.1f  (target at most %.0f: %s)\n", name, ratio, target,
                        ratio <= target ? "met" : "MISSED");
        else
            std::printf("  %-18s %8.1f\n", name, ratio);
    }
    const auto year = reporter.seconds.find("BM_YearTurn"), reported = reporter.seconds.find("BM_YearTurnReported");
    if (year != reporter.seconds.end() && reported != reporter.seconds.end() && floor > 0) {
        const double extra = (reported->second - year->second) / floor;
        std::printf("  %-18s %8.1f  (the report's cost in passes; target at most 1: %s)\n", "report", extra,
                    extra <= 1 ? "met" : "MISSED");
    }
    const auto few = reporter.seconds.find("BM_ChronicleWindow/100"),
               many = reporter.seconds.find("BM_ChronicleWindow/10000");
    if (few != reporter.seconds.end() && many != reporter.seconds.end() && few->second > 0) {
        const double ratio = many->second / few->second;
        std::printf("Chronicle window, 10000 years to 100: %.2f  (target at most 2: %s)\n", ratio,
                    ratio <= 2 ? "met" : "MISSED");
    }
    const long peak = zarvel::gPeakBeforeHistory > 0 ? zarvel::gPeakBeforeHistory : zarvel::peakKilobytes();
    std::printf("Peak resident memory: %.1f MB (the form with the largest colony; target at most 60 MB)\n",
                static_cast<double>(peak) / 1024.0);
    std::printf(
        "Peak with the history after 1000 years of the largest colony, and the chronicle window: %.1f MB (the "
        "history's budget 64 MB)\n",
        static_cast<double>(zarvel::peakKilobytes()) / 1024.0);
    return 0;
}
