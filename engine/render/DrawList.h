#pragma once
// What one frame draws, in order: coloured/textured triangles, text runs and clip rectangles, all
// in UI space (y-up pixels of the design screen). Widgets append; every call adds one command, so
// the renderer can tell each piece's place and changes apart, and executes them front to back in
// list order. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // 0..1, v down; ignored without a texture
};

struct TextRun {
    std::string utf8;
    FontStyle style;
    Vector2 baselineOrigin;  // left end of the baseline
    Color color;
    // Distances from the baseline up to the top and down to the bottom of the line's box, when
    // the run is one line of a laid-out block (0 when unknown). Glyphs drawn at a size rounded to
    // whole output pixels may outgrow the box by a pixel; they are then moved inside it.
    float lineAbove = 0.0f;
    float lineBelow = 0.0f;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, PushClip, PopClip };
    Kind kind = Kind::Triangles;
    std::shared_ptr<Texture> texture;  // Triangles; null = plain colour
    std::uint32_t firstIndex = 0;      // Triangles: range in the index buffer
    std::uint32_t indexCount = 0;
    TextRun text;  // Text
    Rect clip;     // PushClip: intersected with the enclosing clip
};

class DrawList {
public:
    void Clear();

    void AddTriangles(const DrawVertex* vertices, std::size_t vertexCount,
                      const std::uint32_t* indices, std::size_t indexCount,
                      std::shared_ptr<Texture> texture = nullptr);
    // Axis-aligned or arbitrary quad given by its corners bl, tl, tr, br; `uv` (v down) maps the
    // texture's region onto it.
    void AddQuad(const Vector2 corners[4], Color color, std::shared_ptr<Texture> texture = nullptr,
                 Rect uv = {0.0f, 0.0f, 1.0f, 1.0f});
    void AddRect(const Rect& rect, Color color);
    void AddText(TextRun run);
    void PushClip(const Rect& clip);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<DrawCommand> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    int _clipDepth = 0;
};

}  // namespace engine
