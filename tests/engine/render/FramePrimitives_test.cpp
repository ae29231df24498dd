/*
 * Checks at what size, and from which part of its source, a picture quad is prepared for drawing.
 * The Build helper puts one quad in a draw list and gives FramePrimitives a callback that records
 * each request instead of scaling anything. The tests compare the recorded region and size with
 * what should be visible, and the first also looks at the target of the finished primitive.
 */
#include "engine/render/FramePrimitives.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ImageScaler.h"
#include "tests/engine/render/RendererTestSupport.h"

namespace engine {
namespace {

struct Prepared {
    Rect region;
    int width;
    int height;
};

// One picture quad over `area` (y-up design pixels) on a 540x960 screen at scale 1.
std::vector<Prepared> Build(FramePrimitives& primitives, const std::shared_ptr<Texture>& picture,
                            const Rect& area) {
    DrawList list;
    const Vector2 corners[4] = {{area.x, area.y},
                                {area.x, area.y + area.height},
                                {area.x + area.width, area.y + area.height},
                                {area.x + area.width, area.y}};
    list.AddQuad(corners, Color::White(), picture);
    std::vector<Prepared> prepared;
    FramePrimitives::Resources resources;
    // Reports success without preparing pixels, so the build goes on as if the picture were ready.
    // It writes to a local vector by reference, so it must not be called after this function
    // returns.
    resources.preparePicture = [&](const std::shared_ptr<Texture>&, Rect region, int width,
                                   int height) {
        prepared.push_back({region, width, height});
        return FramePrimitives::PictureState::Prepared;
    };
    const Vector2 screen{540.0f, 960.0f};
    primitives.Build(list, ViewportMapping::Fit(screen, screen), {0, 0, 540, 960}, resources);
    return prepared;
}

TEST(FramePrimitives, APictureFarLargerThanTheScreenIsPreparedOnlyWhereItShows) {
    // A 1x16000 strip cover-fitted to a 320 wide frame: 5 120 000 pixels tall, its top edge 300
    // pixels above the screen's bottom.
    const auto strip = test::TwoRowTexture(1, 16000, {200, 0, 0, 255}, {0, 0, 200, 255});
    FramePrimitives primitives;
    const std::vector<Prepared> prepared =
        Build(primitives, strip, {10.0f, 300.0f - 5'120'000.0f, 320.0f, 5'120'000.0f});
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].width, 320);
    EXPECT_EQ(prepared[0].height, 300);
    EXPECT_TRUE(ImageScaler::Fits(prepared[0].width, prepared[0].height));
    // The source follows: 300 of 5 120 000 rows of a 16000 texel picture, from its top.
    EXPECT_FLOAT_EQ(prepared[0].region.y, 0.0f);
    // That is 0.9375 of one texel row, so the region has to keep fractions; whole texels would be
    // wrong here.
    EXPECT_NEAR(prepared[0].region.height, 300.0f * 16000.0f / 5'120'000.0f, 1e-3f);
    EXPECT_FLOAT_EQ(prepared[0].region.width, 1.0f);
    ASSERT_EQ(primitives.Items().size(), 1u);
    const FramePrimitives::Primitive& drawn = primitives.Items()[0];
    // Targets count y downwards: the top edge at design y 300 lands on row 960 - 300 = 660.
    EXPECT_EQ(drawn.target, (PixelRect{10, 660, 320, 300}));
}

TEST(FramePrimitives, APictureWithinTheBoundsKeepsItsWholeTargetWhenPartlyOffScreen) {
    const auto picture = test::TwoRowTexture(4, 4, {200, 0, 0, 255}, {0, 0, 200, 255});
    FramePrimitives primitives;
    // The quad spans x from -100 to 300. Cropped to the screen it would ask for 300 pixels and 3
    // texels, not 400 and 4.
    const std::vector<Prepared> prepared =
        Build(primitives, picture, {-100.0f, 0.0f, 400.0f, 200.0f});
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].width, 400);
    EXPECT_EQ(prepared[0].height, 200);
    EXPECT_FLOAT_EQ(prepared[0].region.width, 4.0f);
}

}  // namespace
}  // namespace engine
