// Frame cost of a scene of N live objects: every object updates (turns a little) and draws a
// coloured rectangle; the frame is rendered offscreen as in a headless run.

#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace {
using namespace engine;

// The turn is scaled by the frame time, so a step of 1/60 s adds 30 / 60 = 0.5 to the rotation and
// every object changes in every step.
class Turner final : public Component {
protected:
    void Update() override { Transform().Rotate(30.0f * Time::DeltaTime()); }
};

void BuildScene(Scene& scene, int objectCount) {
    GameObject& root = scene.CreateObject("Root");
    root.AddComponent<Canvas>();
    const Vector2 screen = Canvas::ScreenSize();
    for (int i = 0; i < objectCount; ++i) {
        GameObject& object = scene.CreateObject("Item", &root);
        RectTransform& rect = object.Transform();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta({24.0f, 24.0f});
        // Multiplying by 37 and 53 and wrapping at the screen size scatters the items without
        // random numbers, so runs are repeatable. On a 1080 by 1920 screen item 30 lands at x =
        // 1110 % 1080 = 30 and y = 1590.
        rect.SetAnchoredPosition({static_cast<float>((i * 37) % static_cast<int>(screen.x)),
                                  static_cast<float>((i * 53) % static_cast<int>(screen.y))});
        // Seven colours repeat. From i % 7 = 4 on, blue overflows into green (0xCC + 0x40 =
        // 0x10C), but the largest sum, 0x93C72C, still fits 24 bits.
        object.AddComponent<Image>()->SetColor(Color::FromRgb(0x3366CC + (i % 7) * 0x101010));
        object.AddComponent<Turner>();
    }
}

void FrameWithObjects(benchmark::State& state) {
    // Time is static and outlives a benchmark run, so it is reset before the scene is built.
    Time::Reset();
    auto renderer = Renderer::CreateOffscreen({1080.0f, 1920.0f}, 0.5f);
    Scene scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    FrameLoop loop(scene);
    DrawList list;
    // Drawing happens inside loop.Step, after the updates have turned the objects. The hook holds
    // references to the locals here, so the loop must not be stepped once they are gone.
    loop.AddHook(FramePhase::Render, [&] {
        list.Clear();
        Canvas::BuildDrawList(scene, list);
        renderer->BeginFrame(Color::White());
        renderer->Render(list);
    });
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f);
        renderer->Present();
    }
    // Taken from the scene rather than the argument, because BuildScene also creates a root
    // besides the items.
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
}

// The same scene and step as FrameWithObjects but with no Render hook, so the difference between
// the two at equal counts is the cost of building the draw list, rendering and presenting.
void UpdateOnlyWithObjects(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    FrameLoop loop(scene);
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f);
    }
}
// A screen of 500 widgets (rounded buttons with captions in a scrolling column): the layout is
// marked dirty every frame so each frame pays for a full layout pass and the draw.
void LayoutAndDrawWidgets(benchmark::State& state) {
    // There is no FrameLoop here: layout and drawing are called directly, which keeps component
    // updates out of the measured time.
    Time::Reset();
    auto renderer = Renderer::CreateOffscreen({1080.0f, 1920.0f}, 0.5f);
    Scene scene;
    UiFactory ui(scene);
    GameObject& root = scene.CreateObject("Root");
    root.AddComponent<Canvas>();
    ScrollRect& list = ui.VerticalList(root, "List", 16.0f, 24.0f);
    Stretch(list.Transform());
    for (int i = 0; i < 500; ++i) {
        Button& button =
            ui.FilledButton(list.Content()->Object(), "Button", "Widget " + std::to_string(i));
        button.Transform().SetSizeDelta({0.0f, 96.0f});
    }
    DrawList drawList;
    for (auto _ : state) {
        // Only the content is marked, and RebuildDirty must follow before the draw list is built,
        // or the list would be drawn from the previous layout.
        LayoutRebuilder::MarkLayoutForRebuild(*list.Content());
        LayoutRebuilder::RebuildDirty();
        drawList.Clear();
        Canvas::BuildDrawList(scene, drawList);
        renderer->BeginFrame(Color::White());
        renderer->Render(drawList);
        renderer->Present();
    }
}
}  // namespace

BENCHMARK(LayoutAndDrawWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateOnlyWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
