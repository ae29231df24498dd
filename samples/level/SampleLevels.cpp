/*
 * Describes both levels purely as data; nothing is created here. Helper functions turn left, right
 * and top edges into rectangles, and each level function fills a fresh layout and returns it by
 * value. Positions depend on each other: pools fill the gaps between ground blocks, and objects
 * stand at the height of the ground below them, so moving a block means moving what belongs to it.
 */
#include "samples/level/SampleLevels.h"

namespace samples {
namespace {

// Ground blocks reach 12 units below the start, deeper than any view.
engine::Rect Ground(float left, float right, float top = 0.0f) {
    // The height counts from the bottom at -12: a top of 2 gives 14, and -12 + 14 is 2 again.
    return {left, -12.0f, right - left, top + 12.0f};
}

// A lava pool filling a pit up to `top`.
engine::Rect Pool(float left, float right, float top) {
    return {left, -12.0f, right - left, top + 12.0f};
}

}  // namespace

LevelLayout SampleLevels::First() {
    LevelLayout layout;
    layout.title = "Level 1";
    layout.intro =
        "Run with the arrow keys and jump with Space. Grab the coins, mind the spikes "
        "and reach the flag!";
    layout.start = {0.0f, 0.5f};
    // The first and last blocks rise to 9 and wall the level in. The gaps at 20 to 23 and 40 to 51
    // are the lava pits below.
    layout.ground = {Ground(-12.0f, -8.0f, 9.0f), Ground(-8.0f, 20.0f),
                     Ground(23.0f, 40.0f),        Ground(51.0f, 68.0f),
                     Ground(68.0f, 86.0f, 2.0f),  Ground(86.0f, 90.0f, 9.0f)};
    layout.ledges = {{35.0f, 5.0f, 3.5f, 0.4f}};
    layout.coins = {{2.0f, 1.0f},  {3.0f, 1.0f},  {4.0f, 1.0f},  {20.5f, 2.6f}, {21.5f, 3.2f},
                    {22.5f, 2.6f}, {36.0f, 6.0f}, {37.0f, 6.0f}, {38.0f, 6.0f}, {45.5f, 2.0f},
                    {53.5f, 1.0f}, {54.5f, 1.0f}, {63.5f, 1.0f}, {64.5f, 1.0f}, {71.0f, 3.0f}};
    layout.gems = {{30.75f, 2.4f}, {58.0f, 3.4f}, {76.0f, 4.6f}};
    layout.spikes = {{30.0f, 0.0f, 1.5f, 0.5f}};
    // This trap stands on the raised block from 68 to 86, hence its bottom at 2.
    layout.spikeTraps = {{75.0f, 2.0f, 2.0f, 0.5f}};
    layout.lava = {Pool(20.0f, 23.0f, -1.5f), Pool(40.0f, 51.0f, -2.5f)};
    layout.patrols = {{{8.0f, 0.0f}, {12.0f, 0.0f}}, {{56.0f, 0.0f}, {60.0f, 0.0f}}};
    layout.jumpPads = {{33.5f, 0.0f}};
    // At width 3 the platform spans 40.3 to 43.3 at one end and 47.7 to 50.7 at the other, 0.3
    // short of each edge of the pit.
    layout.rides = {{{41.8f, 0.0f}, {49.2f, 0.0f}, 3.0f}};
    layout.checkpoints = {{24.5f, 0.0f}, {52.5f, 0.0f}};
    layout.goal = {81.0f, 2.0f};
    layout.nextLevelIndex = 2;
    return layout;
}

LevelLayout SampleLevels::Second() {
    LevelLayout layout;
    layout.title = "Level 2";
    layout.intro = "Climb the ledges and time the spike trap. The flag waits at the top.";
    layout.start = {0.0f, 0.5f};
    layout.ground = {Ground(-12.0f, -8.0f, 9.0f), Ground(-8.0f, 12.0f), Ground(24.0f, 40.0f, 2.0f),
                     Ground(40.0f, 44.0f, 9.0f)};
    // Stepping stones over the lava from 12 to 24, with tops at 1.9 and 3.6.
    layout.ledges = {{13.0f, 1.5f, 3.0f, 0.4f}, {17.5f, 3.2f, 3.0f, 0.4f}};
    layout.coins = {{4.0f, 1.0f},  {5.0f, 1.0f},  {14.5f, 2.6f}, {19.0f, 4.3f},
                    {21.8f, 5.4f}, {28.0f, 3.0f}, {29.0f, 3.0f}};
    layout.gems = {{33.0f, 4.6f}};
    layout.spikeTraps = {{30.5f, 2.0f, 2.0f, 0.5f}};
    layout.lava = {Pool(12.0f, 24.0f, -2.5f)};
    layout.patrols = {{{6.0f, 0.0f}, {10.5f, 0.0f}}};
    layout.checkpoints = {{25.0f, 2.0f}};
    layout.goal = {37.0f, 2.0f};
    layout.nextLevelIndex = 0;
    layout.nextCaption = "Back to menu";
    return layout;
}

}  // namespace samples
