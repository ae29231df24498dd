// Frame cost of a recycling list gliding at a constant 3000 px/s, back and forth over the same
// 10 000 px, with 100, 10 000 and 100 000 records: elements are added and removed at both ends
// every few frames. The cost and the number of alive elements should not depend on the number of
// records; `alive_max` and `alive_mean` report the elements alive per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/pages/SyntheticList.h"

namespace {
using namespace engine;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float Speed = 3000.0f;
constexpr int FramesPerLeg = 200;  // 10 000 px at 50 px per frame

void DynamicScrollFrame(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    Time::Reset();
    Input::Reset();
    Canvas::SetScreenSize({1080.0f, 1920.0f});
    Scene scene;
    FrameLoop loop(scene);
    loop.AddHook(FramePhase::BeforeUpdate, [&scene] { EventSystem::Instance().Process(scene); });
    loop.AddHook(FramePhase::BeforeRender, [] { LayoutRebuilder::RebuildDirty(); });
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const catalogue::testing::SyntheticListView view = catalogue::testing::BuildSyntheticList(
        scene, canvas, Axis::Vertical, {0.0f, 160.0f, 1080.0f, 1600.0f});
    view.scrollRect->SetDecelerationRate(1.0f);  // glides at whatever speed it is given
    auto& data = view.list->DataSource();
    data.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        data.push_back({150.0f + 50.0f * static_cast<float>(i % 3)});
    }
    for (int i = 0; i < 60; ++i) {
        loop.Step(FrameSeconds);
    }

    std::size_t frames = 0;
    std::size_t aliveSum = 0;
    std::size_t aliveMax = 0;
    for (auto _ : state) {
        const bool towardsEnd = (frames / FramesPerLeg) % 2 == 0;
        view.scrollRect->SetVelocity({0.0f, towardsEnd ? Speed : -Speed});
        loop.Step(FrameSeconds);
        const std::size_t alive = view.list->Shown().size();
        aliveSum += alive;
        aliveMax = std::max(aliveMax, alive);
        ++frames;
    }
    state.counters["alive_max"] = static_cast<double>(aliveMax);
    state.counters["alive_mean"] =
        frames > 0 ? static_cast<double>(aliveSum) / static_cast<double>(frames) : 0.0;
    state.counters["first_index"] = view.list->FirstIndex();
}
BENCHMARK(DynamicScrollFrame)->Arg(100)->Arg(10'000)->Arg(100'000);

}  // namespace

BENCHMARK_MAIN();
