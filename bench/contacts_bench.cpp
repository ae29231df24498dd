// Cost of one contact step with a few hundred UI colliders and a panel sliding over them.

#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactWorld.h"

namespace {

// Builds the scene once outside the timed loop, so only the panel's move, the contact step and the
// count are measured.
void StepWithSlidingPanel(benchmark::State& state) {
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& element = scene.CreateObject("element");
        element.Transform().SetSizeDelta({40.0f, 40.0f});
        // Rows of 20 at a pitch of 50 leave gaps of 10 between the 40-wide elements; 300 elements
        // fill 15 rows.
        element.Transform().SetAnchoredPosition(
            {static_cast<float>(i % 20) * 50.0f, static_cast<float>(i / 20) * 50.0f});
        element.AddComponent<engine::BoxCollider2D>();
    }
    engine::GameObject& panel = scene.CreateObject("panel");
    panel.SetLayer(8);
    panel.Transform().SetSizeDelta({300.0f, 300.0f});
    panel.AddComponent<engine::BoxCollider2D>();
    engine::ContactWorld& world = engine::ContactWorld::For(scene);
    float x = 0.0f;
    for (auto _ : state) {
        // Runs 0, 7, 14 up to 1001, then returns to 0, so the path repeats every 144 steps.
        x = x > 1000.0f ? 0.0f : x + 7.0f;
        panel.Transform().SetAnchoredPosition({x, 300.0f});
        world.Step();
        benchmark::DoNotOptimize(world.ContactCount());
    }
}
BENCHMARK(StepWithSlidingPanel)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
