// Laying out an add-on description: about 2 000 words with some bold markup and paragraphs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

// Twelve words repeat, and a paragraph ends after every 97th. As 97 is no multiple of 12, breaks
// follow different words: "Build" at i = 96, "your" at i = 193. The Cyrillic word brings in
// multi-byte UTF-8.
std::string Description() {
    const char* words[] = {"Build",   "your", "own", "world",       "with",  "<b>new</b>",
                           "blocks,", "mobs", "and", "Приключения", "tanpa", "batas."};
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += words[i % 12];
        text += (i % 97 == 96) ? "\n\n" : " ";
    }
    return text;
}

void ParseDescription(benchmark::State& state) {
    const std::string text = Description();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::RichText::Parse(text, {.pixelSize = 40.0f}, engine::Color::Black()));
    }
}
BENCHMARK(ParseDescription);

// Parsing happens once, outside the loop, so only layout is timed. The fixed-advance measurer
// needs no font, which keeps glyph measuring out of the result.
void LayOutDescription(benchmark::State& state) {
    const engine::RichText parsed =
        engine::RichText::Parse(Description(), {.pixelSize = 40.0f}, engine::Color::Black());
    engine::FixedAdvanceMeasurer measurer;
    const engine::TextLayoutSettings settings{.width = 1000.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TextLayout(parsed.Spans(), settings, measurer));
    }
}
BENCHMARK(LayOutDescription);

}  // namespace

BENCHMARK_MAIN();
