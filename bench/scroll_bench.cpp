// Scroll view and layout costs: one drag frame of a list of 200 rows (pointer routing, content
// movement, layout check and draw-list build), and a full rebuild of a vertical group of 500 rows.

#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using namespace engine;

// A top-anchored list content with `rows` rows of 160 px under `parent`.
GameObject& BuildList(Scene& scene, GameObject& parent, int rows) {
    GameObject& list = scene.CreateObject("List", &parent);
    // Anchored along the parent's top edge with the pivot at its own top, the list takes the
    // parent's width and grows downwards as its height changes.
    list.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.Transform().SetPivot({0.5f, 1.0f});
    list.Transform().SetSizeDelta({0.0f, 0.0f});
    auto* group = list.AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(8.0f);
    // Rows keep their preferred 160 px instead of being stretched. The fitter then derives the
    // height: 200 rows give 200 * 160 + 199 * 8 = 33592 px.
    group->SetChildForceExpandHeight(false);
    list.AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        GameObject& row = scene.CreateObject("Row", &list);
        row.AddComponent<Image>()->SetColor(Color::FromRgb(i % 2 ? 0xF2F2F2 : 0xFFFFFF));
        row.AddComponent<LayoutOverride>()->SetPreferredHeight(160.0f);
    }
    // The first layout is done here, so callers get a list with its final size and do not time the
    // initial pass.
    LayoutRebuilder::RebuildDirty();
    return list;
}

void ScrollDragFrame(benchmark::State& state) {
    Time::Reset();
    // Input and time are static, so what an earlier benchmark left is cleared first.
    Input::Reset();
    Scene scene;
    FrameLoop loop(scene);
    // Pointer events are routed before the updates and layout is settled before rendering, so a
    // drag takes effect within the same step.
    loop.AddHook(FramePhase::BeforeUpdate, [&scene] { EventSystem::Instance().Process(scene); });
    loop.AddHook(FramePhase::BeforeRender, [] { LayoutRebuilder::RebuildDirty(); });
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& view = scene.CreateObject("View", &canvas);
    view.Transform().StretchToParent();
    view.AddComponent<Image>();
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(&BuildList(scene, view, 200).Transform());
    DrawList drawList;

    // The press and one step come before the timed loop, so every measured frame is a move of a
    // pointer already held down.
    Input::PressPointer({540.0f, 900.0f});
    loop.Step(1.0f / 60.0f);
    float y = 900.0f;
    float step = 12.0f;
    for (auto _ : state) {
        Input::BeginFrame();
        y += step;
        // The pointer swings between 288 and 1512: from 900 the 51st step reaches 1512 and
        // reverses the direction, and the next one is back at 1500, which is inside the limits.
        if (y > 1500.0f || y < 300.0f) {
            step = -step;
        }
        Input::SetPointerPosition({540.0f, y});
        loop.Step(1.0f / 60.0f);
        drawList.Clear();
        Canvas::BuildDrawList(scene, drawList);
        benchmark::DoNotOptimize(drawList.Commands().data());
    }
    // Lets go of the pointer, which was pressed but not released above.
    Input::Reset();
}
BENCHMARK(ScrollDragFrame);

void VerticalGroupRebuild(benchmark::State& state) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    // There is no canvas in this scene, so the root gets an explicit size for the list to take its
    // width from.
    root.Transform().SetSizeDelta({1080.0f, 1920.0f});
    GameObject& list = BuildList(scene, root, 500);
    auto* group = list.GetComponent<VerticalLayoutGroup>();
    float spacing = 8.0f;
    for (auto _ : state) {
        // The spacing has to differ from the last value for the group to have something to lay out
        // again. It starts at 8, so the first iteration sets 9, which moves the last of the 500
        // rows by 499 px.
        spacing = spacing == 8.0f ? 9.0f : 8.0f;
        group->SetSpacing(spacing);
        LayoutRebuilder::RebuildDirty();
        benchmark::DoNotOptimize(list.Transform().Size());
    }
}
BENCHMARK(VerticalGroupRebuild);

}  // namespace

BENCHMARK_MAIN();
