// Searching the add-on names of a list of 100 000 records: building the index in one go (what
// runs off the main thread when the records arrive), and one keystroke's filtering for queries
// of one to three letters and of two words (goal: under 2 ms at 100 000 records).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "data/AddonSearchIndex.h"

namespace {

constexpr int Records = 100000;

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
    for (auto _ : state) {
        catalogue::AddonSearchIndex index(entries);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_SearchIndexBuild)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state, const char* query) {
    const catalogue::AddonSearchIndex index(Entries());
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<int> records = index.Match(query);
        shown = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["matches"] = static_cast<double>(shown);
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, one_letter, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, three_letters, "cas")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, accented, "kafé")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, two_words, "sky cas")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
