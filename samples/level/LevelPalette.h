/*
 * Holds colour constants that are computed at compile time and shared by the code that draws the
 * world and the interface, so one edit here recolours each place that uses the name. Values are
 * written as 0xRRGGBB, with an optional second argument for opacity.
 */
#pragma once
// The colours of the sample game: a bright, flat look with one hue per kind of thing, so that
// what helps and what hurts reads at a glance.

#include "engine/core/Math.h"

namespace samples {

struct LevelPalette {
    static constexpr engine::Color SkyTop = engine::Color::FromRgb(0x4FA9E8);
    static constexpr engine::Color SkyBottom = engine::Color::FromRgb(0xCDEEFF);
    // An opacity of 0.9 lets a little of the sky show through.
    static constexpr engine::Color Cloud = engine::Color::FromRgb(0xFFFFFF, 0.9f);
    // Paler than NearHills in all three channels (A8, DD, B5 against 74, C3, 8A), which makes
    // these hills look further away. Keep that relation when changing either one.
    static constexpr engine::Color FarHills = engine::Color::FromRgb(0xA8DDB5);
    static constexpr engine::Color NearHills = engine::Color::FromRgb(0x74C38A);
    static constexpr engine::Color Dirt = engine::Color::FromRgb(0x8D5B3A);
    // A darker shade of Dirt: each channel is lower, 116, 71, 44 against 141, 91, 58.
    static constexpr engine::Color DirtDark = engine::Color::FromRgb(0x74472C);
    static constexpr engine::Color Grass = engine::Color::FromRgb(0x5DBB4C);
    static constexpr engine::Color Wood = engine::Color::FromRgb(0xB9804F);
    static constexpr engine::Color WoodTop = engine::Color::FromRgb(0xE0A96D);
    static constexpr engine::Color Player = engine::Color::FromRgb(0xFF7A3D);
    static constexpr engine::Color PlayerDark = engine::Color::FromRgb(0xC4521F);
    static constexpr engine::Color Enemy = engine::Color::FromRgb(0x7E57C2);
    static constexpr engine::Color EnemyDark = engine::Color::FromRgb(0x4E2F8A);
    static constexpr engine::Color Eye = engine::Color::FromRgb(0xFFFFFF);
    static constexpr engine::Color Pupil = engine::Color::FromRgb(0x1F2430);
    static constexpr engine::Color Coin = engine::Color::FromRgb(0xFFC83D);
    static constexpr engine::Color CoinShine = engine::Color::FromRgb(0xFFE9A6);
    static constexpr engine::Color Gem = engine::Color::FromRgb(0x34D1E0);
    static constexpr engine::Color Spike = engine::Color::FromRgb(0xD9DEE4);
    static constexpr engine::Color SpikeBase = engine::Color::FromRgb(0x6B7280);
    static constexpr engine::Color Lava = engine::Color::FromRgb(0xFF5A1F);
    static constexpr engine::Color LavaTop = engine::Color::FromRgb(0xFFB020);
    static constexpr engine::Color JumpPad = engine::Color::FromRgb(0xE040FB);
    static constexpr engine::Color Pole = engine::Color::FromRgb(0xECEFF1);
    static constexpr engine::Color Flag = engine::Color::FromRgb(0xFF4F5E);
    static constexpr engine::Color Lantern = engine::Color::FromRgb(0xFFD54F);
    // The same dark tone as Pupil, but at 0.72 opacity, so the level stays visible behind the
    // panel while the white HudText remains readable.
    static constexpr engine::Color HudPanel = engine::Color::FromRgb(0x1F2430, 0.72f);
    static constexpr engine::Color HudText = engine::Color::FromRgb(0xFFFFFF);
};

}  // namespace samples
