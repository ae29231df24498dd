// Cost of one physics step of a level-sized world: static ground boxes, trigger pickups and a
// few falling, sliding bodies.

#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

void StepOfALevel(benchmark::State& state) {
    engine::Scene scene;
    // The world is obtained from the scene before any shape is added, and it is stepped directly
    // below, so no other scene work is timed.
    engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::For(scene);
    const int shapes = static_cast<int>(state.range(0));
    for (int i = 0; i < shapes; ++i) {
        engine::GameObject& object = scene.CreateObject("static");
        // Every third slot holds a pickup at height 2 and the others a ground box. With 150 shapes
        // that is 50 circles and 100 boxes; the boxes are as wide as the 1.5 spacing, so pairs of
        // them touch and a gap follows.
        object.Transform().SetLocalPosition(
            {static_cast<float>(i) * 1.5f, i % 3 == 0 ? 2.0f : -0.5f});
        if (i % 3 == 0) {
            auto* coin = object.AddComponent<engine::CircleShape2D>();
            coin->SetRadius(0.3f);
            coin->SetIsTrigger(true);
        } else {
            object.AddComponent<engine::BoxShape2D>()->SetSize({1.5f, 1.0f});
        }
    }
    // The bodies start 20 apart, from x = 0 to 180, which is within the 223.5 length of the
    // smaller level.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& body = scene.CreateObject("body");
        body.Transform().SetLocalPosition({static_cast<float>(i) * 20.0f, 3.0f});
        body.AddComponent<engine::BoxShape2D>()->SetSize({0.8f, 0.95f});
        body.AddComponent<engine::Body2D>()->SetVelocity({4.0f, 0.0f});
    }
    for (auto _ : state) {
        // The world is not rebuilt between iterations, so later steps measure bodies that have
        // moved on.
        world.Step(engine::PhysicsWorld2D::DefaultFixedStep);
        benchmark::DoNotOptimize(world.ContactCount());
    }
}
BENCHMARK(StepOfALevel)->Arg(150)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
