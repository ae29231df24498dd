#pragma once
// The recurring pieces of the instruction pictures: the tinted card background, phones held
// upright or sideways, app and file icons, a tap ripple, a magnifying callout, placeholder text
// lines and small example pictures. Pictures are 960 x 600 pixels; their corners are painted in
// the card colour of the page that shows them, so they need no mask there.

#include <cstdint>

#include "engine/core/Math.h"
#include "tools/instructions/SceneStyle.h"
#include "tools/instructions/Sketch.h"

namespace instructions {

class MockupParts {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 600;

    // The tinted rounded card with a few faint blocks floating in it.
    static void Background(Sketch& sketch, const SceneStyle& style);
    // A phone body; returns its screen.
    static Box UprightPhone(Sketch& sketch, const Box& body);
    static Box SidewaysPhone(Sketch& sketch, const Box& body);

    // A grass block in the isometric view, `size` wide, centred on `centre`: the game's icon.
    static void GrassBlock(Sketch& sketch, engine::Vector2 centre, float size);
    // The game's icon as an app icon: the block on a sky-blue rounded square.
    static void GameIcon(Sketch& sketch, const Box& box);
    // A document with a folded corner, a band in the accent colour and a block emblem.
    static void FileIcon(Sketch& sketch, const Box& box, const engine::Color& accent);
    static void FolderIcon(Sketch& sketch, const Box& box);
    // A press: a soft disc with a ring around it.
    static void Ripple(Sketch& sketch, engine::Vector2 at, const engine::Color& accent,
                       float radius = 30.0f);
    static void CheckBadge(Sketch& sketch, engine::Vector2 centre, float radius);
    // A rounded bar standing for a line of text.
    static void TextLine(Sketch& sketch, float x, float middleY, float width, float height,
                         const engine::Color& color, float alpha = 1.0f);
    // A white magnifying circle with a dotted lead to the spot it enlarges.
    static void Callout(Sketch& sketch, engine::Vector2 centre, float radius, engine::Vector2 spot,
                        const engine::Color& accent);
    // A small landscape of the catalogue's kind, as an add-on's preview.
    static void Landscape(Sketch& sketch, const Box& box, float radius, std::uint64_t seed);
    static void PackIcon(Sketch& sketch, const Box& box, float radius, std::uint64_t seed);
    // A blocky player figure standing in the box (head, body, arms, legs).
    static void Figure(Sketch& sketch, const Box& box, const engine::Color& shirt,
                       const engine::Color& trousers, const engine::Color& skin);
    // A chunky game-style button: a face over a darker bottom edge.
    static void GameButton(Sketch& sketch, const Box& box, const engine::Color& face);
};

}  // namespace instructions
