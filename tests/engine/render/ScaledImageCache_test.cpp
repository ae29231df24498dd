/*
 * Checks the cache that keeps pictures prepared at the size they are drawn: how it classifies
 * pixels, when it replaces or drops an entry, and when it declines to prepare one. Get takes a
 * texture, a region of it, a target size and a frame number; Sweep takes a frame number and drops
 * entries. The tests pass frame numbers by hand, so ageing is exact and needs no running loop. The
 * fixture renders in software into a small surface, so no window is needed.
 */
#include "engine/render/ScaledImageCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/render/RendererTestSupport.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using test::Rgba;

class ScaledImageCacheTest : public testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // The budget of 1 MiB is far above what these tests fill, a few hundred bytes a picture,
        // so the budget plays no part unless a test builds a smaller cache.
        cache = std::make_unique<ScaledImageCache>(renderer, SDL_PIXELFORMAT_ARGB8888, 1 << 20);
    }
    void TearDown() override {
        // The order matters: the cached textures belong to the renderer, and the renderer draws
        // into the surface, so each goes before the thing it depends on.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<ScaledImageCache> cache;
};

struct ContentCase {
    std::string name;
    Rgba top;
    Rgba bottom;
    ScaledImageCache::Content content;
};

class ScaledImageContent : public ScaledImageCacheTest,
                           public testing::WithParamInterface<ContentCase> {};

TEST_P(ScaledImageContent, KnowsWhatItsPixelsHold) {
    const auto texture = test::TwoRowTexture(4, 4, GetParam().top, GetParam().bottom);
    const ScaledImageCache::Image* image = cache->Get(texture, {0, 0, 4, 4}, 8, 8, 1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->content, GetParam().content);
    // Clear and Solid pictures must come without a texture, since their content alone says how
    // they look; the other two kinds must carry one.
    const bool needsTexture = GetParam().content == ScaledImageCache::Content::Opaque ||
                              GetParam().content == ScaledImageCache::Content::Translucent;
    EXPECT_EQ(image->texture != nullptr, needsTexture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledImageContent,
    testing::Values(
        ContentCase{"Clear", {9, 9, 9, 0}, {0, 0, 0, 0}, ScaledImageCache::Content::Clear},
        ContentCase{
            "OneColour", {10, 20, 30, 255}, {10, 20, 30, 255}, ScaledImageCache::Content::Solid},
        ContentCase{
            "Opaque", {10, 20, 30, 255}, {200, 20, 30, 255}, ScaledImageCache::Content::Opaque},
        ContentCase{"PartlyClear",
                    {10, 20, 30, 255},
                    {10, 20, 30, 0},
                    ScaledImageCache::Content::Translucent}),
    testsupport::ByName());

TEST_F(ScaledImageCacheTest, ANewVersionReplacesTheOldAndDeadTexturesGo) {
    auto texture = test::TwoRowTexture(4, 4, {255, 0, 0, 255}, {0, 0, 255, 255});
    ASSERT_NE(cache->Get(texture, {0, 0, 4, 4}, 8, 8, 1), nullptr);
    EXPECT_EQ(cache->Count(), 1u);
    // The temporary texture lives until the end of the statement, so its pixels stay valid during
    // the call. Both halves are green now, so the next Get must report Solid instead of serving
    // the red and blue picture.
    texture->SetPixels(4, 4,
                       test::TwoRowTexture(4, 4, {0, 255, 0, 255}, {0, 255, 0, 255})->Pixels());
    const ScaledImageCache::Image* image = cache->Get(texture, {0, 0, 4, 4}, 8, 8, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->content, ScaledImageCache::Content::Solid);
    EXPECT_EQ(cache->Count(), 1u);
    // Nothing here holds the texture any longer, so the sweep must find its entry dead even though
    // frame 2 used it and the budget is not reached.
    texture.reset();
    cache->Sweep(2);
    EXPECT_EQ(cache->Count(), 0u);
    EXPECT_EQ(cache->Bytes(), 0u);
}

// Over its budget the cache lets go of what the last frame did not show, never of what it did.
TEST_F(ScaledImageCacheTest, OverBudgetKeepsWhatTheLastFrameShowed) {
    cache = std::make_unique<ScaledImageCache>(renderer, SDL_PIXELFORMAT_ARGB8888, 300);
    const auto texture = test::TwoRowTexture(4, 4, {255, 0, 0, 255}, {0, 0, 255, 255});
    ASSERT_NE(cache->Get(texture, {0, 0, 4, 4}, 8, 8, 1), nullptr);  // 256 bytes
    ASSERT_NE(cache->Get(texture, {0, 0, 4, 4}, 9, 9, 2), nullptr);  // 324 bytes
    // Same size as the call before but another region, so it is an entry of its own: frame 2 holds
    // 2 x 324 = 648 bytes against a budget of 300.
    ASSERT_NE(cache->Get(texture, {0, 1, 4, 2}, 9, 9, 2), nullptr);
    cache->Sweep(2);
    EXPECT_EQ(cache->Count(), 2u) << "both pictures of frame 2 stay, over budget";
    // Nothing was fetched in frame 3, so neither entry is protected any more and both go.
    cache->Sweep(3);
    EXPECT_EQ(cache->Count(), 0u);
}

// A picture between two pixel positions is prepared at both sizes; one whose size keeps changing
// is left to SDL's scaling until its size holds.
TEST_F(ScaledImageCacheTest, ASizeThatKeepsChangingWaitsUntilItHolds) {
    const auto texture = test::TwoRowTexture(4, 4, {255, 0, 0, 255}, {0, 0, 255, 255});
    const Rect region{0, 0, 4, 4};
    // Each call advances the frame, so every Get below stands for the picture drawn once in a new
    // frame.
    std::uint64_t frame = 1;
    EXPECT_NE(cache->Get(texture, region, 10, 10, frame++), nullptr);
    EXPECT_NE(cache->Get(texture, region, 11, 11, frame++), nullptr);
    EXPECT_NE(cache->Get(texture, region, 10, 10, frame++), nullptr) << "both stay cached";
    EXPECT_EQ(cache->Get(texture, region, 12, 12, frame++), nullptr) << "a third size at once";
    EXPECT_EQ(cache->Get(texture, region, 13, 13, frame++), nullptr);
    // The wait starts over with size 14: SettleFrames calls in a row are still refused, and the
    // one after them succeeds.
    for (std::uint64_t i = 0; i < ScaledImageCache::SettleFrames; ++i) {
        EXPECT_EQ(cache->Get(texture, region, 14, 14, frame++), nullptr);
    }
    EXPECT_NE(cache->Get(texture, region, 14, 14, frame++), nullptr) << "the size held";
}

}  // namespace
}  // namespace engine
