// Frame cost of the add-on list page gliding at a constant 3000 px/s, back and forth over the same
// 10 000 px, with 100, 10 000 and 100 000 records, all handed to the list at once (as when an
// earlier list page had requested them): cards are recycled at both ends every few frames. A
// frame runs input routing, updates, tweens, layout and the draw-list build. The cost and the
// number of alive cards (`alive_max`, `alive_mean`) should not depend on the number of records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/DrawList.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "tests/pages/AddonsListScene.h"

namespace {
using catalogue::testing::AddonsListScene;
using catalogue::testing::Arrival;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float Speed = 3000.0f;
constexpr int FramesPerLeg = 200;  // 10 000 px at 50 px per frame

void AddonsListFrame(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    engine::MainThread::SetCurrent();
    // The cards' labels follow the current language, which is kept in the preference store.
    engine::Prefs::Open(std::filesystem::temp_directory_path() / "addons-list-bench-prefs.json");
    engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);

    AddonsListScene world;
    engine::DrawList drawList;
    world.loop.AddHook(engine::FramePhase::Render, [&] {
        drawList.Clear();
        engine::Canvas::BuildDrawList(world.scene, drawList);
    });
    for (catalogue::testing::ScriptedAddonRecord* record :
         world.Fill(records, Arrival::WhenAsked, Arrival::WhenAsked)) {
        record->LoadPreviewInformation();
    }
    world.storage.SetAddonPageDataIndexToStartLoad(static_cast<int>(records));
    const auto page = world.Open();
    auto& list = page->ElementsContainer().AddonsScrollRect();
    auto* scrollRect = list.GetComponent<catalogue::AdaptiveScrollRectForPivot>();
    scrollRect->SetDecelerationRate(1.0f);  // glides at whatever speed it is given
    for (int i = 0; i < 60; ++i) {
        world.Frame(FrameSeconds);
    }

    std::size_t frames = 0;
    std::size_t aliveSum = 0;
    std::size_t aliveMax = 0;
    for (auto _ : state) {
        const bool towardsEnd = (frames / FramesPerLeg) % 2 == 0;
        scrollRect->SetVelocity({0.0f, towardsEnd ? Speed : -Speed});
        world.Frame(FrameSeconds);
        const std::size_t alive = list.CardsInUse().size();
        aliveSum += alive;
        aliveMax = std::max(aliveMax, alive);
        ++frames;
    }
    state.counters["alive_max"] = static_cast<double>(aliveMax);
    state.counters["alive_mean"] =
        frames > 0 ? static_cast<double>(aliveSum) / static_cast<double>(frames) : 0.0;
    state.counters["first_index"] =
        list.CardsInUse().empty() ? -1 : list.CardsInUse().front().first;
}
BENCHMARK(AddonsListFrame)->Arg(100)->Arg(10'000)->Arg(100'000);

}  // namespace

BENCHMARK_MAIN();
