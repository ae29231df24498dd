// Searching the add-on names of a list of 100 000 records: building the index in one go (what
// runs off the main thread when the records arrive), and one keystroke's filtering for queries
// of one to three letters and of two words (goal: under 2 ms at 100 000 records). Beside them, the
// list page's frame with 100 000 records, gliding as in addons_list_bench, with and without an
// index of 100 000 names being built on a worker thread all the while (goal: the same frame time,
// far inside the 16.7 ms of a frame at 60 Hz). A table at the end puts them side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/AddonSearchIndex.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/DrawList.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "tests/pages/AddonsListScene.h"

namespace {

constexpr int Records = 100000;
constexpr double FrameBudgetMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One line of the closing table: times in milliseconds of one piece of work.
struct Row {
    std::string what;
    double mean = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    bool onMainThread = true;
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

void Record(const std::string& what, std::vector<double> times, bool onMainThread) {
    if (times.empty()) {
        return;
    }
    std::sort(times.begin(), times.end());
    Row row{what, std::accumulate(times.begin(), times.end(), 0.0) / times.size(),
            times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back(), onMainThread};
    // A benchmark runs more than once while its iteration count is found: the last run counts.
    auto same = std::find_if(Rows().begin(), Rows().end(),
                             [&](const Row& other) { return other.what == what; });
    if (same != Rows().end()) {
        *same = row;
    } else {
        Rows().push_back(row);
    }
}

const std::vector<std::string> EnglishWords{
    "Sky",  "Castle", "Modern", "House", "Dragon", "Lair",  "Café",   "Jungle", "Temple",
    "Pack", "Shader", "Ultra",  "Mini",  "Craft",  "Tower", "Island", "Snow",   "Village"};
const std::vector<std::string> IndonesianWords{"Kastil", "Langit", "Rumah",  "Naga",  "Kuil",
                                               "Hutan",  "Pulau",  "Salju",  "Desa",  "Menara",
                                               "Paket",  "Kafé",   "Modern", "Sarang"};

std::vector<catalogue::AddonSearchIndex::Entry> Entries() {
    std::mt19937 random(8);
    const auto pick = [&](const std::vector<std::string>& words) {
        return words[random() % words.size()];
    };
    std::vector<catalogue::AddonSearchIndex::Entry> entries;
    entries.reserve(Records);
    for (int i = 0; i < Records; ++i) {
        entries.push_back(
            {i,
             {pick(EnglishWords) + " " + pick(EnglishWords) + " " + std::to_string(i),
              pick(IndonesianWords) + " " + pick(IndonesianWords) + " " + std::to_string(i)}});
    }
    return entries;
}

void BM_SearchIndexBuild(benchmark::State& state) {
    const auto entries = Entries();
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        catalogue::AddonSearchIndex index(entries);
        benchmark::DoNotOptimize(index);
        times.push_back(MillisecondsSince(start));
    }
    Record("index build, 100 000 names (worker)", std::move(times), false);
}
BENCHMARK(BM_SearchIndexBuild)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state, const char* query) {
    const catalogue::AddonSearchIndex index(Entries());
    std::size_t shown = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::vector<int> records = index.Match(query);
        shown = records.size();
        benchmark::DoNotOptimize(records.data());
        times.push_back(MillisecondsSince(start));
    }
    state.counters["matches"] = static_cast<double>(shown);
    Record(std::string("keystroke \"") + query + "\"", std::move(times), true);
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, one_letter, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, three_letters, "cas")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, accented, "kafé")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, two_words, "sky cas")->Unit(benchmark::kMillisecond);

// The list page's frame (input routing, updates, tweens, layout and the draw-list build) with
// 100 000 records gliding at 3000 px/s; with `building`, a worker builds an index of 100 000 names
// over and over for as long as the frames are timed.
void BM_ListFrame(benchmark::State& state, bool building) {
    constexpr float FrameSeconds = 1.0f / 60.0f;
    constexpr int FramesPerLeg = 200;
    engine::MainThread::SetCurrent();
    engine::Prefs::Open(std::filesystem::temp_directory_path() / "search-bench-prefs.json");
    engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
    const auto entries = Entries();

    catalogue::testing::AddonsListScene world;
    engine::DrawList drawList;
    world.loop.AddHook(engine::FramePhase::Render, [&] {
        drawList.Clear();
        engine::Canvas::BuildDrawList(world.scene, drawList);
    });
    for (catalogue::testing::ScriptedAddonRecord* record :
         world.Fill(Records, catalogue::testing::Arrival::WhenAsked,
                    catalogue::testing::Arrival::WhenAsked)) {
        record->LoadPreviewInformation();
    }
    world.storage.SetAddonPageDataIndexToStartLoad(Records);
    const auto page = world.Open();
    auto* scrollRect = page->ElementsContainer()
                           .AddonsScrollRect()
                           .GetComponent<catalogue::AdaptiveScrollRectForPivot>();
    scrollRect->SetDecelerationRate(1.0f);
    // Long enough for the page's own index, built when it opened, to be done.
    for (const Clock::time_point start = Clock::now(); MillisecondsSince(start) < 2000.0;) {
        world.Frame(FrameSeconds);
    }

    std::atomic<bool> stop{false};
    std::atomic<int> builds{0};
    std::atomic<bool> begun{false};
    std::thread worker;
    if (building) {
        worker = std::thread([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                begun.store(true, std::memory_order_relaxed);
                catalogue::AddonSearchIndex index(entries);
                benchmark::DoNotOptimize(index);
                builds.fetch_add(1, std::memory_order_relaxed);
            }
        });
        while (!begun.load(std::memory_order_relaxed)) {
            std::this_thread::yield();
        }
    }
    std::vector<double> times;
    std::size_t frames = 0;
    for (auto _ : state) {
        const bool towardsEnd = (frames / FramesPerLeg) % 2 == 0;
        scrollRect->SetVelocity({0.0f, towardsEnd ? 3000.0f : -3000.0f});
        const Clock::time_point start = Clock::now();
        world.Frame(FrameSeconds);
        times.push_back(MillisecondsSince(start));
        ++frames;
    }
    stop.store(true, std::memory_order_relaxed);
    if (worker.joinable()) {
        worker.join();
    }
    state.counters["index_builds"] = builds.load();
    state.counters["budget_ms"] = FrameBudgetMs;
    Record(building ? "list frame, 100 000 records, index building"
                    : "list frame, 100 000 records, no build",
           std::move(times), true);
}
BENCHMARK_CAPTURE(BM_ListFrame, no_build, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFrame, index_building, true)->Unit(benchmark::kMillisecond);

void PrintTable() {
    std::printf("\n%-46s %9s %9s %9s  %s\n", "", "mean ms", "p99 ms", "max ms", "frame budget");
    for (const Row& row : Rows()) {
        std::printf("%-46s %9.3f %9.3f %9.3f  %s\n", row.what.c_str(), row.mean, row.p99, row.max,
                    row.onMainThread ? "16.7 ms" : "(off the main thread)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
