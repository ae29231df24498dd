#pragma once
// One frame's draw list as the renderer draws it, in output pixels: rectangles to fill, pictures
// to copy, triangles to rasterise and text lines to copy, each with the clip in force, the pixels
// it may touch and a signature for finding what changed since the last frame. Whatever would draw
// nothing (fully transparent, clipped away, empty) is left out, and a picture too large to prepare
// keeps only the part that shows. Main thread only.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ChangeFinder.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/ViewportMapping.h"

namespace engine {

class FramePrimitives {
public:
    struct Primitive {
        enum class Kind : std::uint8_t { Fill, Picture, Triangles, Text };
        Kind kind = Kind::Fill;
        PixelRect bounds;  // inside `clip`, never empty
        PixelRect clip;
        PixelRect target;           // Fill, Picture, Text
        SDL_Color color{};          // Fill: the colour; Picture, Text: the tint
        Rect source;                // Picture: region of the texture in texels, y down
        int pixelSize = 0;          // Text: the font size in output pixels
        bool scaledBySdl = false;   // Picture: not prepared at its size yet, SDL scales it
        std::uint32_t command = 0;  // Picture, Triangles, Text: the draw list's command
        // Triangles: ranges in Vertices() and Indices(); indices count from firstVertex.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct TextLine {
        int width = 0;
        int height = 0;
        int ascent = 0;
        // Rows the glyphs' ink reaches above and below the baseline.
        int inkAbove = 0;
        int inkBelow = 0;
    };
    enum class PictureState { Clear, Prepared, ScaledBySdl };
    // What building needs from the renderer's caches.
    struct Resources {
        // The size of a text run's line at a font size in output pixels; none when it draws
        // nothing.
        std::function<std::optional<TextLine>(const TextRun&, int pixelSize)> measureText;
        // Readies a texture's region (texels, y down) at the size it is shown.
        std::function<PictureState(const std::shared_ptr<Texture>&, Rect region, int width,
                                   int height)>
            preparePicture;
    };

    // `area`: the design screen in output pixels, the outermost clip.
    void Build(const DrawList& list, const ViewportMapping& mapping, const PixelRect& area,
               const Resources& resources);
    // Whether a picture is still waiting to be prepared at its size: a later frame will look
    // sharper.
    bool AnyScaledBySdl() const { return _anyScaledBySdl; }

    const std::vector<Primitive>& Items() const { return _items; }
    const std::vector<PrimitiveSignature>& Signatures() const { return _signatures; }
    // Triangles' vertices in output pixels, split so that SDL's rasteriser can take them.
    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

    // The pixel boundary an edge in output space snaps to: the nearest one, where edges up to
    // 1/32 pixel short of halfway still round up, so that layout's float noise around the halves
    // and quarters that low render scales produce never moves a piece by a pixel.
    static int PixelEdge(float edge);

private:
    void AddTriangles(const DrawList& list, std::uint32_t command, const ViewportMapping& mapping,
                      const PixelRect& clip);
    void AddQuad(const DrawList& list, std::uint32_t command, const ViewportMapping& mapping,
                 const PixelRect& clip, const Resources& resources);
    void AddText(const DrawList& list, std::uint32_t command, const ViewportMapping& mapping,
                 const PixelRect& clip, const Resources& resources);
    void Push(Primitive primitive, std::uint64_t contentHash);

    std::vector<Primitive> _items;
    std::vector<PrimitiveSignature> _signatures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _scratchVertices;
    std::vector<int> _scratchIndices;
    std::vector<PixelRect> _clips;
    bool _anyScaledBySdl = false;
};

}  // namespace engine
