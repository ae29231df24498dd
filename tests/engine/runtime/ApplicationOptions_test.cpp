#include "engine/runtime/ApplicationOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const std::vector<ExtraOption> Extras = {{"--game-dir", "DIR", "the game's data folder"}};

TEST(ApplicationOptionsTest, ExtraOptionsKeepTheirValues) {
    const ApplicationOptions options =
        ApplicationOptions::Parse({"--headless", "--game-dir", "/tmp/game"}, Extras);
    EXPECT_EQ(options.mode, RunMode::Headless);
    ASSERT_NE(options.Extra("--game-dir"), nullptr);
    EXPECT_EQ(*options.Extra("--game-dir"), "/tmp/game");
    EXPECT_EQ(options.Extra("--other"), nullptr);
}

TEST(ApplicationOptionsTest, AnExtraOptionNeedsItsValue) {
    EXPECT_THROW(ApplicationOptions::Parse({"--game-dir"}, Extras), OptionsError);
}

TEST(ApplicationOptionsTest, AnOptionNobodyAddedIsRefused) {
    EXPECT_THROW(ApplicationOptions::Parse({"--game-dir", "/tmp/game"}), OptionsError);
}

TEST(ApplicationOptionsTest, UsageListsTheExtraOptions) {
    EXPECT_NE(ApplicationOptions::Usage("app", Extras).find("--game-dir DIR"), std::string::npos);
}

}  // namespace
}  // namespace engine
