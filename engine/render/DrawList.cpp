/*
 * Records a frame as a command list beside shared vertex and index buffers. AddRect goes through
 * AddQuad, which goes through AddTriangles, the one place that writes geometry; text and clips add
 * only a command. `_clipDepth` follows the open clips so that PopClip can refuse an unmatched
 * call.
 */
#include "engine/render/DrawList.h"

#include <stdexcept>

namespace engine {

// Resetting the depth as well means a clip left open in one frame does not let a stray PopClip
// through in the next.
void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _clipDepth = 0;
}

void DrawList::AddTriangles(const DrawVertex* vertices, std::size_t vertexCount,
                            const std::uint32_t* indices, std::size_t indexCount,
                            std::shared_ptr<Texture> texture) {
    // An empty batch adds no command and no vertices.
    if (indexCount == 0) {
        return;
    }
    // Checked before anything is appended, so a bad batch leaves the list as it was.
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) {
            throw std::out_of_range("draw list index outside its vertices");
        }
    }
    // Taken before the insert, because callers number their vertices from 0: with 4 vertices
    // already stored, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.texture = std::move(texture);
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    _commands.push_back(std::move(command));
    for (std::size_t i = 0; i < indexCount; ++i) {
        _indices.push_back(base + indices[i]);
    }
}

void DrawList::AddQuad(const Vector2 corners[4], Color color, std::shared_ptr<Texture> texture,
                       Rect uv) {
    // Texture v runs down, so the bottom corners, 0 and 3, take `uv.y + uv.height`.
    const DrawVertex vertices[4] = {
        {corners[0], color, {uv.x, uv.y + uv.height}},
        {corners[1], color, {uv.x, uv.y}},
        {corners[2], color, {uv.x + uv.width, uv.y}},
        {corners[3], color, {uv.x + uv.width, uv.y + uv.height}},
    };
    // Both triangles share the diagonal from bottom left to top right.
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(vertices, 4, indices, 6, std::move(texture));
}

void DrawList::AddRect(const Rect& rect, Color color) {
    const Vector2 corners[4] = {{rect.x, rect.y},
                                {rect.x, rect.y + rect.height},
                                {rect.x + rect.width, rect.y + rect.height},
                                {rect.x + rect.width, rect.y}};
    AddQuad(corners, color);
}

void DrawList::AddText(TextRun run) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = std::move(run);
    _commands.push_back(std::move(command));
}

void DrawList::PushClip(const Rect& clip) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::PushClip;
    command.clip = clip;
    _commands.push_back(std::move(command));
    ++_clipDepth;
}

void DrawList::PopClip() {
    // Thrown before anything is appended, so the list is unchanged by the failed call.
    if (_clipDepth == 0) {
        throw std::logic_error("PopClip without PushClip");
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::PopClip;
    _commands.push_back(std::move(command));
    --_clipDepth;
}

}  // namespace engine
