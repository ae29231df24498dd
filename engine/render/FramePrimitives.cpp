/*
 * Turns a draw list into a flat list of primitives in target pixels, each paired with a signature
 * made of a content hash and the pixels it may touch. Build walks the commands in order with a
 * stack of clips; a triangle batch becomes a fill or picture when it is an upright rectangle and
 * split triangles otherwise, while text is placed from its measured line. Pieces that would show
 * nothing are left out of both lists. The buffers are members reused by the next Build, which
 * replaces their contents.
 */
#include "engine/render/FramePrimitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/AxisAlignedQuad.h"
#include "engine/render/Hasher.h"
#include "engine/render/ImageScaler.h"
#include "engine/render/TriangleSplitter.h"

namespace engine {
namespace {
// Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 128, and 1.0 gives 255.5, which
// truncates to 255.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(math::Clamp01(channel) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Alpha is made unsigned before its shift, since 128 or more shifted by 24 does not fit an int.
void AddColor(Hasher& hasher, SDL_Color color) {
    hasher.Add(static_cast<std::uint32_t>(color.r | (color.g << 8) | (color.b << 16) |
                                          (static_cast<std::uint32_t>(color.a) << 24)));
}

void AddRect(Hasher& hasher, const PixelRect& rect) {
    hasher.Add(rect.x).Add(rect.y).Add(rect.width).Add(rect.height);
}

// Keeps float-to-int conversions defined for coordinates far off screen.
int ToPixel(float value) {
    // 2^24 is exact as a float, and the difference of two such limits still fits an int.
    constexpr float Limit = 1 << 24;
    return static_cast<int>(std::clamp(value, -Limit, Limit));
}

// Rounds the two edges and subtracts instead of rounding the size, so rectangles that share an
// edge meet without a gap or overlap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
PixelRect PixelsBetween(Vector2 topLeft, Vector2 bottomRight) {
    const int left = FramePrimitives::PixelEdge(topLeft.x);
    const int top = FramePrimitives::PixelEdge(topLeft.y);
    return {left, top, FramePrimitives::PixelEdge(bottomRight.x) - left,
            FramePrimitives::PixelEdge(bottomRight.y) - top};
}

// A picture drawn far larger than any screen (a thin strip fitted to a wide frame) is prepared and
// drawn only where it shows: its target shrinks to its bounds and its source region in step.
void CropToShown(FramePrimitives::Primitive& primitive) {
    // These references alias the fields rewritten below: the new source is built in full before it
    // is assigned, and the target is replaced last.
    const PixelRect& target = primitive.target;
    const PixelRect& shown = primitive.bounds;
    const Rect& source = primitive.source;
    // The caller has already dropped empty bounds, so the target has a size to divide by.
    const float perPixelX = source.width / static_cast<float>(target.width);
    const float perPixelY = source.height / static_cast<float>(target.height);
    // A target starting at x = -9000 and 20000 wide over a source 1000 wide has 0.05 source pixels
    // per target pixel. If pixels 0 to 1080 show, the source starts 450 further right and is 54
    // wide.
    primitive.source = {source.x + static_cast<float>(shown.x - target.x) * perPixelX,
                        source.y + static_cast<float>(shown.y - target.y) * perPixelY,
                        static_cast<float>(shown.width) * perPixelX,
                        static_cast<float>(shown.height) * perPixelY};
    primitive.target = shown;
}
}  // namespace

int FramePrimitives::PixelEdge(float edge) {
    // Lowers the rounding point from .5 to .46875, so an edge that float error leaves just under a
    // half rounds like one exactly on it: 10.49 and 10.5 both give 11.
    constexpr float Bias = 1.0f / 32.0f;
    return ToPixel(std::floor(edge + 0.5f + Bias));
}

void FramePrimitives::Build(const DrawList& list, const ViewportMapping& mapping,
                            const PixelRect& area, const Resources& resources) {
    _anyScaledBySdl = false;
    _items.clear();
    _signatures.clear();
    _vertices.clear();
    _indices.clear();
    // Starts again with one entry, which also drops clips an earlier list pushed and never popped.
    _clips.assign(1, area);
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        // Refers into the stack, so it must not be used after the push or pop below.
        const PixelRect& clip = _clips.back();
        switch (command.kind) {
            case DrawCommand::Kind::Triangles:
                // Only drawing is skipped under an empty clip; pushes and pops still run, which
                // keeps the nesting right.
                if (!clip.IsEmpty()) {
                    AddQuad(list, i, mapping, clip, resources);
                }
                break;
            case DrawCommand::Kind::Text:
                if (!clip.IsEmpty()) {
                    AddText(list, i, mapping, clip, resources);
                }
                break;
            case DrawCommand::Kind::PushClip: {
                const Rect& rect = command.clip;
                // UI space is y-up, so y + height is the top edge of the rectangle and y its
                // bottom edge.
                const PixelRect pixels =
                    PixelsBetween(mapping.ToTarget({rect.x, rect.y + rect.height}),
                                  mapping.ToTarget({rect.x + rect.width, rect.y}));
                // Intersecting with the enclosing clip means a nested clip can only shrink the
                // visible area.
                _clips.push_back(PixelRect::Intersection(clip, pixels));
                break;
            }
            case DrawCommand::Kind::PopClip:
                // The outermost entry is the design area itself and stays.
                if (_clips.size() > 1) {
                    _clips.pop_back();
                }
                break;
        }
    }
}

void FramePrimitives::AddQuad(const DrawList& list, std::uint32_t command,
                              const ViewportMapping& mapping, const PixelRect& clip,
                              const Resources& resources) {
    const DrawCommand& batch = list.Commands()[command];
    const std::vector<std::uint32_t>& indices = list.Indices();
    // The range is cut at the end of the index buffer, so a batch cannot read past it.
    const std::size_t end =
        std::min<std::size_t>(batch.firstIndex + batch.indexCount, indices.size());
    if (batch.firstIndex >= end) {
        return;
    }
    const std::span<const std::uint32_t> range(indices.data() + batch.firstIndex,
                                               end - batch.firstIndex);
    const bool textured = batch.texture != nullptr;
    const std::optional<AxisAlignedQuad> quad =
        AxisAlignedQuad::Match(list.Vertices(), range, textured);
    // Rotated, mirrored or otherwise irregular batches take the general triangle path.
    if (!quad) {
        AddTriangles(list, command, mapping, clip);
        return;
    }
    Primitive primitive;
    primitive.kind = textured ? Primitive::Kind::Picture : Primitive::Kind::Fill;
    primitive.command = command;
    primitive.clip = clip;
    primitive.color = ToSdl(quad->color);
    primitive.target =
        PixelsBetween(mapping.ToTarget({quad->area.x, quad->area.y + quad->area.height}),
                      mapping.ToTarget({quad->area.x + quad->area.width, quad->area.y}));
    primitive.bounds = PixelRect::Intersection(primitive.target, clip);
    // Tested before preparePicture, so a picture that is transparent or fully clipped is never
    // prepared.
    if (primitive.color.a == 0 || primitive.bounds.IsEmpty()) {
        return;
    }
    if (textured) {
        const Texture& texture = *batch.texture;
        if (texture.Width() == 0 || texture.Height() == 0) {
            return;
        }
        const auto width = static_cast<float>(texture.Width());
        const auto height = static_cast<float>(texture.Height());
        // Texture coordinates from 0 to 1 become texture pixels: u = 0.25 in a picture 400 wide
        // starts at 100.
        primitive.source = {quad->uv.x * width, quad->uv.y * height, quad->uv.width * width,
                            quad->uv.height * height};
        // Cropping has to come before the hash and preparePicture, which both use the final source
        // and target.
        if (!ImageScaler::Fits(primitive.target.width, primitive.target.height)) {
            CropToShown(primitive);
        }
    }
    Hasher hasher;
    hasher.Add(static_cast<int>(primitive.kind));
    AddColor(hasher, primitive.color);
    AddRect(hasher, primitive.target);
    if (textured) {
        const Texture& texture = *batch.texture;
        const PictureState state = resources.preparePicture(
            batch.texture, primitive.source, primitive.target.width, primitive.target.height);
        // A picture reported as Clear gets neither an item nor a signature.
        if (state == PictureState::Clear) {
            return;
        }
        // The scaling route goes into the hash below, so a picture that switches route counts as
        // changed even if nothing else did.
        primitive.scaledBySdl = state == PictureState::ScaledBySdl;
        _anyScaledBySdl = _anyScaledBySdl || primitive.scaledBySdl;
        // The version makes a texture whose contents changed under the same id count as changed.
        hasher.Add(primitive.scaledBySdl)
            .Add(texture.Id())
            .Add(texture.Version())
            .Add(primitive.source.x);
        hasher.Add(primitive.source.y).Add(primitive.source.width).Add(primitive.source.height);
    }
    Push(primitive, hasher.Value());
}

// Copies the batch's vertices into scratch buffers in target pixels, finds their bounds and hashes
// them, and only then lets TriangleSplitter append the result to the shared buffers. A batch
// dropped on the way therefore leaves nothing in them.
void FramePrimitives::AddTriangles(const DrawList& list, std::uint32_t command,
                                   const ViewportMapping& mapping, const PixelRect& clip) {
    const DrawCommand& batch = list.Commands()[command];
    const std::vector<std::uint32_t>& indices = list.Indices();
    const std::vector<DrawVertex>& vertices = list.Vertices();
    const std::size_t first = batch.firstIndex;
    const std::size_t end = std::min<std::size_t>(first + batch.indexCount, indices.size());
    // Only the vertices this batch uses are converted.
    std::uint32_t lowest = std::numeric_limits<std::uint32_t>::max();
    // The batch uses the vertices from lowest to highest, and its indices are rebased to lowest:
    // 40, 41, 42 become 0, 1, 2 over three scratch vertices.
    std::uint32_t highest = 0;
    for (std::size_t i = first; i < end; ++i) {
        lowest = std::min(lowest, indices[i]);
        highest = std::max(highest, indices[i]);
    }
    if (first >= end) {
        return;
    }
    // Must precede the conversion loop, which reads the vertices up to highest.
    if (highest >= vertices.size()) {
        Log::Error("draw list triangles refer to missing vertices; batch skipped");
        return;
    }
    _scratchVertices.resize(highest - lowest + 1);
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    bool anyVisible = false;
    for (std::uint32_t v = lowest; v <= highest; ++v) {
        const DrawVertex& source = vertices[v];
        const Vector2 position = mapping.ToTarget(source.position);
        SDL_Vertex& target = _scratchVertices[v - lowest];
        target.position = {position.x, position.y};
        target.color = ToSdl(source.color);
        target.tex_coord = {source.uv.x, source.uv.y};
        // One vertex that is not transparent is enough to keep the batch, because colour blends
        // across a triangle.
        anyVisible = anyVisible || target.color.a != 0;
        left = std::min(left, position.x);
        right = std::max(right, position.x);
        top = std::min(top, position.y);
        bottom = std::max(bottom, position.y);
    }
    _scratchIndices.resize(end - first);
    for (std::size_t i = first; i < end; ++i) {
        _scratchIndices[i - first] = static_cast<int>(indices[i] - lowest);
    }
    Primitive primitive;
    primitive.kind = Primitive::Kind::Triangles;
    primitive.command = command;
    primitive.clip = clip;
    // Whole pixels around every vertex: the rasteriser never paints outside them.
    primitive.target = {ToPixel(std::floor(left)), ToPixel(std::floor(top)),
                        ToPixel(std::ceil(right)) - ToPixel(std::floor(left)) + 1,
                        ToPixel(std::ceil(bottom)) - ToPixel(std::floor(top)) + 1};
    primitive.bounds = PixelRect::Intersection(primitive.target, clip);
    if (!anyVisible || primitive.bounds.IsEmpty()) {
        return;
    }
    Hasher hasher;
    hasher.Add(static_cast<int>(primitive.kind));
    // Hashes the converted vertices before splitting, so a move, a recolouring or a change of
    // mapping alters the signature.
    for (const SDL_Vertex& vertex : _scratchVertices) {
        hasher.Add(vertex.position.x).Add(vertex.position.y).Add(vertex.tex_coord.x);
        hasher.Add(vertex.tex_coord.y);
        AddColor(hasher, vertex.color);
    }
    hasher.AddBytes(_scratchIndices.data(), _scratchIndices.size() * sizeof(int));
    // Stays 0 for a plain colour batch; otherwise it is the texture's longer side.
    int textureSize = 0;
    if (batch.texture) {
        hasher.Add(batch.texture->Id()).Add(batch.texture->Version());
        textureSize = std::max(batch.texture->Width(), batch.texture->Height());
    }
    primitive.firstIndex = static_cast<std::uint32_t>(_indices.size());
    const auto base = static_cast<int>(_vertices.size());
    const std::size_t indexStart = _indices.size();
    TriangleSplitter::Append(_scratchVertices, _scratchIndices, textureSize, _vertices, _indices);
    // Makes the new indices relative to this primitive's first vertex: with 100 vertices already
    // stored, index 103 becomes 3.
    for (std::size_t i = indexStart; i < _indices.size(); ++i) {
        _indices[i] -= base;
    }
    primitive.firstVertex = static_cast<std::uint32_t>(base);
    primitive.vertexCount = static_cast<std::uint32_t>(_vertices.size() - primitive.firstVertex);
    primitive.indexCount = static_cast<std::uint32_t>(_indices.size() - indexStart);
    Push(primitive, hasher.Value());
}

// Places one line of text, running the cheap tests before measureText. The target combines the
// rounded origin with the measured size, moved up when the ink would leave the line's box.
void FramePrimitives::AddText(const DrawList& list, std::uint32_t command,
                              const ViewportMapping& mapping, const PixelRect& clip,
                              const Resources& resources) {
    const TextRun& run = list.Commands()[command].text;
    Primitive primitive;
    primitive.kind = Primitive::Kind::Text;
    primitive.command = command;
    primitive.clip = clip;
    primitive.color = ToSdl(run.color);
    // Rasterised at output resolution so text stays crisp at any scale.
    const float size = std::min(run.style.pixelSize * mapping.Scale(), 4096.0f);
    // The size is a whole number from 1 to 4096: a 32 pixel style at scale 1.5 is drawn at 48.
    primitive.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    if (primitive.color.a == 0) {
        return;
    }
    // No glyph reaches twice its size from its baseline: a line wholly outside the clip is left
    // out before it is measured, which would rasterise it.
    const Vector2 origin = mapping.ToTarget(run.baselineOrigin);
    const float reach = 2.0f * static_cast<float>(primitive.pixelSize);
    // There is no test against the clip's left edge, as the line's width is unknown until it is
    // measured.
    if (origin.y + reach < static_cast<float>(clip.y) ||
        origin.y - reach > static_cast<float>(clip.Bottom()) ||
        origin.x > static_cast<float>(clip.Right())) {
        return;
    }
    const std::optional<TextLine> line = resources.measureText(run, primitive.pixelSize);
    if (!line) {
        return;
    }
    const int baseline = PixelEdge(origin.y);
    int top = baseline - line->ascent;
    if (run.lineBelow > 0.0f) {
        // The glyphs come from a font at a whole pixel size, snapped to a whole pixel baseline:
        // their descent may reach a pixel below the line's box, which a mask of the box would
        // cut. They move up into the box, as far as the room above them allows.
        const int boxTop = PixelEdge(origin.y - run.lineAbove * mapping.Scale());
        const int boxBottom = PixelEdge(origin.y + run.lineBelow * mapping.Scale());
        // With the baseline at 100, ink reaching 9 below and the box ending at 108, the overshoot
        // is 1. If the ink reaches 30 above and the box starts at 68, there are 2 pixels of room,
        // so the line moves up by 1.
        const int below = baseline + line->inkBelow - boxBottom;
        if (below > 0) {
            top -= std::min(below, std::max(0, baseline - line->inkAbove - boxTop));
        }
    }
    primitive.target = {PixelEdge(origin.x), top, line->width, line->height};
    primitive.bounds = PixelRect::Intersection(primitive.target, clip);
    if (primitive.bounds.IsEmpty()) {
        return;
    }
    Hasher hasher;
    // The line's box is not hashed itself, since it affects the pixels only through the target,
    // which is.
    hasher.Add(static_cast<int>(primitive.kind)).AddText(run.utf8);
    hasher.Add(static_cast<int>(run.style.weight)).Add(static_cast<int>(run.style.slant));
    hasher.Add(primitive.pixelSize);
    AddColor(hasher, primitive.color);
    AddRect(hasher, primitive.target);
    Push(primitive, hasher.Value());
}

// Items and signatures are appended together, so equal indices belong to the same primitive. The
// clip is mixed in here for every kind, so the same content under a different clip gets a
// different signature.
void FramePrimitives::Push(Primitive primitive, std::uint64_t contentHash) {
    Hasher hasher;
    hasher.Add(contentHash);
    AddRect(hasher, primitive.clip);
    _signatures.push_back({hasher.Value(), primitive.bounds});
    _items.push_back(primitive);
}

}  // namespace engine
