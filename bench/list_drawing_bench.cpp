// Frame cost of the add-on list page with drawing, headless (software renderer into an offscreen
// surface), at render scales 0.5 and 1.0: gliding at a constant 3000 px/s, and at rest. The
// records show the shipped preview pictures. The yardstick beside them is one full-screen copy of
// a surface of the same size, the memory-bandwidth floor of a frame that touches every pixel.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMeasurer.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "tests/pages/AddonsListScene.h"

namespace {
using catalogue::testing::AddonsListScene;
using catalogue::testing::Arrival;
using catalogue::testing::ScriptedAddonRecord;

constexpr float Frame = 1.0f / 60.0f;
// At 60 frames per second this is 3000 / 60 = 50 px per frame, so a leg of 200 frames covers 10000
// px.
constexpr float GlideSpeed = 3000.0f;
constexpr int FramesPerLeg = 200;
constexpr std::size_t Records = 200;
constexpr engine::Vector2 DesignSize{1080.0f, 1920.0f};

// Benchmark arguments are integers, so the scale is passed in hundredths: 50 becomes 0.5.
float ScaleArgument(const benchmark::State& state) {
    return static_cast<float>(state.range(0)) / 100.0f;
}

// Folders without a preview.jpg are skipped. The order of a directory iteration is unspecified, so
// which record gets which picture may differ between machines. Decoding happens here, before any
// measured frame.
std::vector<std::shared_ptr<engine::Sprite>> PreviewPictures() {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    const std::filesystem::path folder =
        std::filesystem::path(CATALOGUE_SOURCE_ASSETS_DIR) / "pictures";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path preview = entry.path() / "preview.jpg";
        if (std::filesystem::exists(preview)) {
            pictures.push_back(engine::Sprite::Create(engine::ImageDecoder::LoadFile(preview)));
        }
    }
    return pictures;
}

// The real page over scripted records, drawn by a real offscreen renderer every frame.
class DrawnList {
public:
    // The order matters: thread, preferences, asset path and fonts are set up before the scene
    // that relies on them, and the Render hook is in place before the page opens. Benchmarks
    // construct this object ahead of their timed loop, so none of it is measured.
    explicit DrawnList(float renderScale) {
        engine::MainThread::SetCurrent();
        // The preferences live in the system's temporary folder, apart from those of an installed
        // application.
        engine::Prefs::Open(std::filesystem::temp_directory_path() /
                            "list-drawing-bench-prefs.json");
        engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
        _fonts = engine::FontLibrary::Load();
        // The measurer and the renderer both get a plain pointer; _fonts keeps the ownership and
        // has to outlive their use of it.
        engine::TextMeasurer::SetCurrent(_fonts.get());
        _renderer = engine::Renderer::CreateOffscreen(DesignSize, renderScale);
        _renderer->SetFonts(_fonts.get());
        _world = std::make_unique<AddonsListScene>();
        // The hook redraws the entire list whether or not anything moved, which is why a frame at
        // rest also carries the full drawing cost.
        _world->loop.AddHook(engine::FramePhase::Render, [this] {
            _drawList.Clear();
            engine::Canvas::BuildDrawList(_world->scene, _drawList);
            _renderer->BeginFrame(engine::Color::FromRgb(0xF2F3F7));
            _renderer->Render(_drawList);
            _renderer->Present();
        });
        const auto pictures = PreviewPictures();
        std::vector<std::shared_ptr<catalogue::AddonPageData>> records;
        for (std::size_t i = 0; i < Records; ++i) {
            // Records share the decoded pictures in rotation: with 7 pictures, record 7 shows
            // picture 0 again. At least one preview must have been found, since the count is the
            // divisor.
            records.push_back(std::make_shared<ScriptedAddonRecord>(
                static_cast<int>(i), Arrival::WhenAsked, Arrival::WhenAsked,
                pictures[i % pictures.size()]));
            records.back()->LoadPreviewInformation();
        }
        _world->storage.SetAddonPageData(std::move(records));
        // Records are numbered 0 to 199, so this index is one past the last of them.
        _world->storage.SetAddonPageDataIndexToStartLoad(static_cast<int>(Records));
        _page = _world->Open();
        _scrollRect = _page->ElementsContainer()
                          .AddonsScrollRect()
                          .GetComponent<catalogue::AdaptiveScrollRectForPivot>();
        _scrollRect->SetDecelerationRate(1.0f);  // glides at whatever speed it is given
        // The page's entry animation ends and every visible picture is shown.
        for (int i = 0; i < 120; ++i) {
            // 120 frames of 1/60 s are two seconds of page time.
            _world->Frame(Frame);
        }
    }
    // The page goes before the world it was opened in, and the measurer is detached while the
    // fonts still exist. The members left are then destroyed in reverse order of declaration, so
    // the renderer goes before the fonts it points to.
    ~DrawnList() {
        _page.reset();
        _world.reset();
        engine::TextMeasurer::SetCurrent(nullptr);
    }
    // The Render hook captured this, so a copy would share a hook that still draws through the
    // first object.
    DrawnList(const DrawnList&) = delete;
    DrawnList& operator=(const DrawnList&) = delete;

    // Frames 0 to 199 run towards the end, 200 to 399 back, and so on, so a long run keeps moving
    // instead of stopping at an edge. The velocity is set anew before every frame, overriding
    // whatever the last one left.
    void Glide(std::size_t frame) {
        const bool towardsEnd = (frame / FramesPerLeg) % 2 == 0;
        _scrollRect->SetVelocity({0.0f, towardsEnd ? GlideSpeed : -GlideSpeed});
        _world->Frame(Frame);
    }
    void Rest() {
        _scrollRect->SetVelocity({0.0f, 0.0f});
        _world->Frame(Frame);
    }

private:
    // Declared first so that it is destroyed last, after the renderer and the world.
    std::unique_ptr<engine::FontLibrary> _fonts;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<AddonsListScene> _world;
    std::shared_ptr<catalogue::AddonsListPage> _page;
    // Not owned: it points to a component found through the page and must not be used once the
    // page and world are released.
    catalogue::AdaptiveScrollRectForPivot* _scrollRect = nullptr;
    engine::DrawList _drawList;
};

void ListFrameGliding(benchmark::State& state) {
    DrawnList list(ScaleArgument(state));
    // The counter carries the direction of the glide across iterations; it starts at 0, so each
    // run begins with a leg towards the end.
    std::size_t frame = 0;
    for (auto _ : state) {
        list.Glide(frame++);
    }
}

void ListFrameAtRest(benchmark::State& state) {
    DrawnList list(ScaleArgument(state));
    // Ten frames pass unmeasured so that what zeroing the velocity sets off can settle before
    // timing starts.
    for (int i = 0; i < 10; ++i) {
        list.Rest();
    }
    for (auto _ : state) {
        list.Rest();
    }
}

// One copy of every pixel of the output, surface to surface, without blending.
void FullScreenCopyYardstick(benchmark::State& state) {
    const float scale = ScaleArgument(state);
    // Scale 0.5 gives 540 x 960 pixels, at 4 bytes each about 2 MB per copy; scale 1.0 gives 1080
    // x 1920 and four times as much.
    const int width = static_cast<int>(DesignSize.x * scale);
    const int height = static_cast<int>(DesignSize.y * scale);
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(source, nullptr, 0xFF336699u);
    // SDL turns alpha blending on for new surfaces with an alpha channel; without this line the
    // blit would blend instead of plainly copying.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        // Together with ClobberMemory this makes the compiler treat the copied pixels as used.
        benchmark::DoNotOptimize(target->pixels);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

// Render scale x 100.
BENCHMARK(FullScreenCopyYardstick)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ListFrameGliding)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ListFrameAtRest)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
