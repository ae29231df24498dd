#include "app/LanguageFlags.h"

#include <gtest/gtest.h>

namespace catalogue {
namespace {

constexpr std::uint32_t Red = 0xC8102E;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Blue = 0x012169;

std::uint32_t English(int x, int y) {
    return LanguageFlagColour(engine::SystemLanguage::English, x, y, 96, 64);
}

TEST(LanguageFlagsTest, EnglishIsTheUnitedKingdomsFlag) {
    // The red upright cross through the middle, edged in white.
    EXPECT_EQ(English(48, 32), Red);
    EXPECT_EQ(English(48, 1), Red);
    EXPECT_EQ(English(1, 32), Red);
    EXPECT_EQ(English(40, 5), White);
    // The saltire from the corners: red along the diagonal, white beside it.
    EXPECT_EQ(English(5, 3), Red);
    EXPECT_EQ(English(10, 3), White);
    EXPECT_EQ(English(90, 60), Red);
    EXPECT_EQ(English(90, 3), Red);
    // Blue between the arms, in every quarter.
    for (const auto& [x, y] : {std::pair{30, 5}, {66, 5}, {30, 58}, {66, 58}}) {
        EXPECT_EQ(English(x, y), Blue) << x << "," << y;
    }
}

TEST(LanguageFlagsTest, IndonesianIsRedOverWhite) {
    EXPECT_EQ(LanguageFlagColour(engine::SystemLanguage::Indonesian, 10, 10, 96, 64), 0xCE1126u);
    EXPECT_EQ(LanguageFlagColour(engine::SystemLanguage::Indonesian, 10, 50, 96, 64), White);
}

}  // namespace
}  // namespace catalogue
