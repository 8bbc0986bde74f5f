// Speed at the largest colony: a turn through the fake and the real window, a mass death, the largest open.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <memory>

#include "fake_window.h"
#include "largest_colony.h"
#include "savefile.h"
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

void BM_YearTurnWindow(benchmark::State& state) {
    Fixture start;
    buildLargestColony(start.g());
    ui::TFZarvel form;
    form.show();
    Game& g = form.game();
    g.apply({Act::NewGame});
    g.colony = start.g().colony;
    g.apply({Act::OpenCensus});  // the census open, so its texts are live
    for (auto _ : state) {
        state.PauseTiming();
        g.colony = start.g().colony;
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
    benchmark::Initialize(&argc, argv);
    zarvel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.seconds["BM_OnePass"];
    const std::pair<const char*, double> targets[] = {
        {"BM_YearTurn", 10}, {"BM_YearTurnWindow", 40}, {"BM_MassDeath", 100}, {"BM_OpenLargest", 0}};
    std::printf("\nRatios to BM_OnePass:\n");
    for (const auto& [name, target] : targets) {
        if (!reporter.seconds.count(name) || floor <= 0) continue;
        const double ratio = reporter.seconds[name] / floor;
        if (target > 0)
            std::printf("  %-18s %8.1f  (target at most %.0f: %s)\n", name, ratio, target, ratio <= target ? "met" : "MISSED");
        else
            std::printf("  %-18s %8.1f\n", name, ratio);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak resident memory: %.1f MB (the form with the largest colony; target at most 60 MB)\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
