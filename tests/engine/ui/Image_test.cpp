/*
 * Checks the geometry, texture coordinates and colours that an Image writes into a DrawList, and
 * the pixels of the sprites that SpriteFactory makes. The image tests build a 200 x 100 image in a
 * test canvas, change its settings, draw it into a fresh list and then read vertices, indices and
 * commands back. Filled images are probed by asking which points their triangles cover, while
 * sliced images are read cell by cell, which relies on a fixed vertex order. The sprite tests need
 * no scene and look straight at the alpha bytes.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/SpriteFactory.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Compares on which side of the three edges the point lies. Mixed signs mean outside, so either
// winding order works. A zero counts for neither sign, which makes points on an edge count as
// inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 from, Vector2 to, Vector2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float d1 = side(a, b, p);
    const float d2 = side(b, c, p);
    const float d3 = side(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Walks the index list three at a time and stops at the first triangle that holds the point. The
// test on i + 2 skips an incomplete last triple and gives false for an empty list.
bool Covers(const DrawList& list, Vector2 point) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (InTriangle(point, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                       vertices[indices[i + 2]].position)) {
            return true;
        }
    }
    return false;
}

class ImageTest : public testing::UiTestScene {
protected:
    // A 200 x 100 image with its bottom-left corner at (100, 100).
    Image& MakeImage() {
        // The pivot is the bottom-left corner, so tests that change the size keep the corner at
        // (100, 100) and move the right and top edges.
        GameObject& object = MakeRect("image", MakeCanvas("canvas"), {100, 100, 200, 100});
        return *object.AddComponent<Image>();
    }
    DrawList Draw(Image& image) {
        DrawList list;
        // A group alpha of 1 leaves the image's own colour unchanged.
        image.Draw(list, 1.0f);
        return list;
    }
};

struct FillCase {
    const char* name;
    float amount;
    // Probes near the centres of the top-right, bottom-right, bottom-left and top-left quadrants.
    bool covered[4];
};

class RadialFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RadialFillTest, WedgeGrowsClockwiseFromTheTop) {
    Image& image = MakeImage();
    image.SetType(ImageType::Filled);
    image.SetFillAmount(GetParam().amount);
    const DrawList list = Draw(image);
    // The centre is (200, 150). The probe (250, 175) lies exactly on the line from there to the
    // top-right corner, an edge shared by two fan triangles, so the quarter case depends on
    // InTriangle accepting edge points.
    const Vector2 probes[4] = {{250, 175}, {250, 125}, {150, 125}, {150, 175}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Covers(list, probes[i]), GetParam().covered[i]) << "quadrant " << i;
    }
    // Triangles of no area would also leave the probes uncovered, so the empty case asks for no
    // indices at all.
    if (GetParam().amount == 0.0f) {
        EXPECT_TRUE(list.Indices().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         ::testing::Values(FillCase{"Empty", 0.0f, {false, false, false, false}},
                                           FillCase{"Quarter", 0.25f, {true, false, false, false}},
                                           FillCase{"Half", 0.5f, {true, true, false, false}},
                                           FillCase{
                                               "ThreeQuarters", 0.75f, {true, true, true, false}},
                                           FillCase{"Full", 1.0f, {true, true, true, true}}),
                         testsupport::ByName());

TEST_F(ImageTest, QuarterFillStopsAtTheRightEdgeMiddle) {
    Image& image = MakeImage();
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    image.SetColor({1, 0, 0, 1});
    const DrawList list = Draw(image);
    // Fan: centre, top middle, top-right corner, right middle.
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].position, Vector2(200, 150));
    EXPECT_EQ(list.Vertices()[1].position, Vector2(200, 200));
    EXPECT_EQ(list.Vertices()[2].position, Vector2(300, 200));
    // The wedge's end point is computed from the fill amount and may be off by rounding, unlike
    // the centre and the corner, which must match exactly.
    EXPECT_NEAR(list.Vertices()[3].position.x, 300.0f, 1e-3f);
    EXPECT_NEAR(list.Vertices()[3].position.y, 150.0f, 1e-3f);
    EXPECT_EQ(list.Vertices()[0].color, Color(1, 0, 0, 1));
    // One unit inside the right edge and one below its middle, so a wedge that runs slightly too
    // far is caught.
    EXPECT_FALSE(Covers(list, {299, 149}));
}

// Rounding at the wedge's edge must not hand the renderer coordinates it refuses (below 0, above
// 1, or -0), at any fill amount and for sizes and places that do not divide evenly.
TEST_F(ImageTest, FilledTextureCoordinatesStayWithinZeroToOne) {
    Image& image = MakeImage();
    image.Transform().SetSizeDelta({96.3f, 95.7f});
    image.Transform().SetAnchoredPosition({100.1f, 99.9f});
    image.SetSprite(SpriteFactory::Circle(48));
    image.SetType(ImageType::Filled);
    // Starts at 1 because a fill of 0 draws nothing to check; step 1000 gives exactly 1, the full
    // turn.
    for (int step = 1; step <= 1000; ++step) {
        image.SetFillAmount(static_cast<float>(step) / 1000.0f);
        const DrawList list = Draw(image);
        for (const DrawVertex& vertex : list.Vertices()) {
            for (float coordinate : {vertex.uv.x, vertex.uv.y}) {
                ASSERT_GE(coordinate, 0.0f) << "fill " << step;
                ASSERT_LE(coordinate, 1.0f) << "fill " << step;
                // Negative zero compares equal to zero and so passes the first check; the sign bit
                // alone tells them apart.
                ASSERT_FALSE(std::signbit(coordinate)) << "-0 at fill " << step;
            }
        }
    }
}

TEST_F(ImageTest, FilledSpriteTakesMatchingTextureCoordinates) {
    Image& image = MakeImage();
    image.SetSprite(SpriteFactory::Circle(8));
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    const DrawList list = Draw(image);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, image.GetSprite()->GetTexture());
    // The top-right corner of the rectangle is the top-right of the texture (v runs down).
    EXPECT_EQ(list.Vertices()[2].uv, Vector2(1, 0));
    // Vertex 0 is the centre of the fan, so it takes the middle of the texture.
    EXPECT_EQ(list.Vertices()[0].uv, Vector2(0.5f, 0.5f));
}

// The border scale turns the sprite's 10 texel borders into sizes on screen: 2.5 gives 25, so a
// width of 200 from x = 100 has columns at 100, 125, 275 and 300.
struct SliceCase {
    std::string name;
    float borderScale;
    float rectWidth;
    std::vector<float> columns;  // expected x of the four vertex columns
};

class SlicedTest : public ImageTest, public ::testing::WithParamInterface<SliceCase> {};

// A sliced image draws nine quads, bottom row first, left to right; each quad's vertices are
// bottom-left, top-left, top-right, bottom-right.
const DrawVertex& CellCorner(const DrawList& list, int row, int column, int corner) {
    // Row 2, column 2, corner 2 gives (2 * 3 + 2) * 4 + 2 = 34, the top-right vertex of the last
    // cell. The list must hold all 36 vertices.
    return list.Vertices()[static_cast<std::size_t>((row * 3 + column) * 4 + corner)];
}

TEST_P(SlicedTest, CornersKeepTheirSize) {
    Image& image = MakeImage();
    image.Transform().SetSizeDelta({GetParam().rectWidth, 100});
    image.SetSprite(SpriteFactory::RoundedRect(10));  // 22 texels, borders of 10
    image.SetType(ImageType::Sliced);
    image.SetBorderScale(GetParam().borderScale);
    const DrawList list = Draw(image);
    // Nine commands are expected in the narrow case too, where the middle column has no width.
    ASSERT_EQ(list.Commands().size(), 9u);
    ASSERT_EQ(list.Vertices().size(), 36u);
    for (int column = 0; column < 3; ++column) {
        EXPECT_NEAR(CellCorner(list, 0, column, 0).position.x, GetParam().columns[column], 1e-3f);
        EXPECT_NEAR(CellCorner(list, 0, column, 3).position.x, GetParam().columns[column + 1],
                    1e-3f);
    }
    // The corner cells show the texture's corners whatever their size on screen.
    EXPECT_NEAR(CellCorner(list, 0, 0, 3).uv.x, 10.0f / 22.0f, 1e-6f);
    // The right border starts at texel 22 - 10 = 12.
    EXPECT_NEAR(CellCorner(list, 0, 1, 3).uv.x, 12.0f / 22.0f, 1e-6f);
    EXPECT_NEAR(CellCorner(list, 0, 0, 1).uv.y, 12.0f / 22.0f, 1e-6f);  // above the bottom border
    EXPECT_EQ(CellCorner(list, 2, 2, 2).uv, Vector2(1, 0));
}

INSTANTIATE_TEST_SUITE_P(Borders, SlicedTest,
                         ::testing::Values(SliceCase{"Unscaled", 1.0f, 200, {100, 110, 290, 300}},
                                           SliceCase{"Scaled", 2.5f, 200, {100, 125, 275, 300}},
                                           // 20 + 20 do not fit in 30: both shrink to 15.
                                           SliceCase{"TooNarrow", 2.0f, 30, {100, 115, 115, 130}}),
                         testsupport::ByName());

TEST_F(ImageTest, SliceRowsFollowTheBottomAndTopBorders) {
    Image& image = MakeImage();
    image.SetSprite(SpriteFactory::RoundedRect(10));
    image.SetType(ImageType::Sliced);
    // Borders of 10 * 3 = 30 put the row edges at 100, 130, 170 and 200.
    image.SetBorderScale(3.0f);
    const DrawList list = Draw(image);
    const float rows[4] = {100, 130, 170, 200};
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(CellCorner(list, row, 0, 0).position.y, rows[row], 1e-3f);
        EXPECT_NEAR(CellCorner(list, row, 0, 1).position.y, rows[row + 1], 1e-3f);
    }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByPivot) {
    Image& image = MakeImage();
    image.Transform().SetPivot({0.5f, 0.5f});  // rect now spans 0..200 x 50..150 around (100, 100)
    // Four bytes for each of 10 * 20 pixels make 800. At a height of 100 this 1:2 sprite is 50
    // wide, and the pivot splits the spare 150 evenly, so x runs from 75 to 125.
    image.SetSprite(Sprite::Create(Texture::Create(10, 20, std::vector<std::uint8_t>(800, 255))));
    image.SetPreserveAspect(true);
    const DrawList list = Draw(image);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].position, Vector2(75, 50));
    EXPECT_EQ(list.Vertices()[2].position, Vector2(125, 150));
}

TEST_F(ImageTest, PlainRectangleWithoutSpriteAndAlphaFromGroups) {
    Image& image = MakeImage();
    image.SetColor({0, 0, 1, 0.8f});
    DrawList list;
    // Calls Draw directly to pass a group alpha other than 1: 0.8 * 0.5 = 0.4.
    image.Draw(list, 0.5f);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, nullptr);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.4f);
    EXPECT_EQ(image.PreferredWidth(), 0.0f);
}

// The preferred size comes from the sprite, not from the 200 x 100 rectangle.
TEST_F(ImageTest, PreferredSizeIsTheSpriteSize) {
    Image& image = MakeImage();
    image.SetSprite(SpriteFactory::Circle(64));
    EXPECT_EQ(image.PreferredWidth(), 64.0f);
    EXPECT_EQ(image.PreferredHeight(), 64.0f);
}

// Pixels are stored row by row in four bytes with alpha last. Widening y first keeps the whole
// index in std::size_t; x and y must lie inside the texture.
std::uint8_t AlphaAt(const Texture& texture, int x, int y) {
    return texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4 + 3];
}

TEST(SpriteFactoryTest, RoundedRectIsOpaqueInsideClearInTheCornerAndSliced) {
    auto sprite = SpriteFactory::RoundedRect(16);
    const Texture& texture = *sprite->GetTexture();
    // Two borders of 16 and a middle of 2 texels.
    ASSERT_EQ(texture.Width(), 34);
    EXPECT_EQ(sprite->Border().left, 16.0f);
    EXPECT_EQ(sprite->Border().top, 16.0f);
    EXPECT_EQ(AlphaAt(texture, 0, 0), 0);
    EXPECT_EQ(AlphaAt(texture, 17, 17), 255);
    EXPECT_EQ(AlphaAt(texture, 0, 17), 255) << "straight edges are solid";
    // An arc of radius 16 around (16, 16) crosses this pixel, whose outer and inner corners are
    // about 17.0 and 15.6 away, so it is partly covered.
    const std::uint8_t edge = AlphaAt(texture, 4, 4);
    EXPECT_GT(edge, 0) << "the curve is antialiased";
    EXPECT_LT(edge, 255);
    // This byte belongs to the corner pixel with alpha 0, so the colour stays white even where
    // nothing shows.
    EXPECT_EQ(texture.Pixels()[0], 255) << "white, so a tint colours it";
    EXPECT_EQ(SpriteFactory::RoundedRect(16), sprite) << "equal requests share one sprite";
}

TEST(SpriteFactoryTest, RingIsHollow) {
    auto sprite = SpriteFactory::Ring(40, 6);
    const Texture& texture = *sprite->GetTexture();
    EXPECT_EQ(AlphaAt(texture, 20, 20), 0);
    // About 18 from the centre, within a band 6 wide that spans radii 14 to 20.
    EXPECT_EQ(AlphaAt(texture, 20, 2), 255);
    EXPECT_EQ(AlphaAt(texture, 0, 0), 0);
    // The same centre pixel is solid in a plain circle of equal size.
    EXPECT_EQ(AlphaAt(*SpriteFactory::Circle(40)->GetTexture(), 20, 20), 255);
}

}  // namespace
}  // namespace engine
