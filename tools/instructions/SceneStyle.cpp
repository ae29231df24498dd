/*
 * Maps a content kind to the fixed colours, sample file name and seed of its pictures; the seed is
 * hashed from a constant text.
 */
#include "tools/instructions/SceneStyle.h"

#include "tools/content/SeededRandom.h"

namespace instructions {

SceneStyle SceneStyle::For(ContentKind kind) {
    using engine::Color;
    // Values are given by position, so they must follow the member order of SceneStyle; swapping
    // two colours there would still compile.
    switch (kind) {
        case ContentKind::Addon:
            return {kind,
                    Color::FromRgb(0xE7F6EC),
                    Color::FromRgb(0xC8EBD3),
                    Color::FromRgb(0x2E9E5B),
                    "dragon-riders.mcaddon",
                    content::SeededRandom::HashOf("instructions/addon")};
        case ContentKind::World:
            return {kind,
                    Color::FromRgb(0xE6EFFF),
                    Color::FromRgb(0xC7DAFB),
                    Color::FromRgb(0x3B74E8),
                    "sky-island.mcworld",
                    content::SeededRandom::HashOf("instructions/world")};
        case ContentKind::Skins:
            return {kind,
                    Color::FromRgb(0xFFF1E2),
                    Color::FromRgb(0xFCDAB8),
                    Color::FromRgb(0xE9801C),
                    "knight-skins.mcpack",
                    content::SeededRandom::HashOf("instructions/skins")};
    }
    // Reached for a value outside the enumerators, and yields the member defaults: an empty file
    // name and seed 0.
    return {};
}

}  // namespace instructions
