#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ImageWriter.h"

namespace engine {
namespace {

constexpr std::size_t kTextRunBudgetBytes = 32u * 1024u * 1024u;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(math::Clamp01(channel) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

[[noreturn]] void FailSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A window that shows the whole design screen on the display, at most 90% of its usable height.
Vector2 DefaultWindowSize(Vector2 designSize) {
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / designSize.y,
                                  0.9f * static_cast<float>(usable.w) / designSize.x});
    return designSize * scale;
}

void CheckDesignSize(Vector2 designSize) {
    if (!(designSize.x >= 1.0f && designSize.y >= 1.0f)) {
        throw std::invalid_argument("design size must be at least 1x1 pixels");
    }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options) {
    CheckDesignSize(options.designSize);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailSdl("cannot start video");
    }
    const Vector2 size = options.windowSize.x > 0.0f && options.windowSize.y > 0.0f
                             ? options.windowSize
                             : DefaultWindowSize(options.designSize);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, static_cast<int>(std::lround(size.x))),
                         std::max(1, static_cast<int>(std::lround(size.y))),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Log::Warning(std::string("no accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create a renderer for the window: " + error);
    }
    std::unique_ptr<Renderer> result(new Renderer(options.designSize, window, nullptr, renderer));
    result->_ownsVideo = true;
    return result;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(Vector2 designSize, float renderScale) {
    CheckDesignSize(designSize);
    if (!(renderScale > 0.0f) || !std::isfinite(renderScale)) {
        throw std::invalid_argument("render scale must be a positive number");
    }
    const int width = std::max(1, static_cast<int>(std::lround(designSize.x * renderScale)));
    const int height = std::max(1, static_cast<int>(std::lround(designSize.y * renderScale)));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        FailSdl("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " offscreen surface");
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot create the offscreen renderer: " + error);
    }
    return std::unique_ptr<Renderer>(new Renderer(designSize, nullptr, surface, renderer));
}

Renderer::Renderer(Vector2 designSize, SDL_Window* window, SDL_Surface* surface,
                   SDL_Renderer* renderer)
    : _designSize(designSize),
      _window(window),
      _surface(surface),
      _renderer(renderer),
      _textures(std::make_unique<TextureCache>(renderer)),
      _textRuns(std::make_unique<TextRunCache>(renderer, kTextRunBudgetBytes)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _output = ViewportMapping::Fit(_designSize, OutputSize());
}

Renderer::~Renderer() {
    // GPU copies belong to the SDL renderer and go first.
    _textRuns.reset();
    _textures.reset();
    SDL_DestroyRenderer(_renderer);
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Vector2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::BeginFrame(Color clear) {
    _textures->Sweep();
    _output = ViewportMapping::Fit(_designSize, OutputSize());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Color color = ToSdl(clear);
    const Vector2 topLeft = _output.Offset();
    const Vector2 size = _designSize * _output.Scale();
    const SDL_FRect area{topLeft.x, topLeft.y, size.x, size.y};
    // The clear colour replaces the bars' black rather than blending over it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(_renderer, &area);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::Render(const DrawList& list) {
    _clips.clear();
    const Vector2 topLeft = _output.Offset();
    const Vector2 bottomRight = topLeft + _designSize * _output.Scale();
    _clips.push_back({static_cast<int>(std::lround(topLeft.x)),
                      static_cast<int>(std::lround(topLeft.y)),
                      static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                      static_cast<int>(std::lround(bottomRight.y - topLeft.y))});
    ApplyClip();
    for (const DrawCommand& command : list.Commands()) {
        const bool clippedAway = _clips.back().w <= 0 || _clips.back().h <= 0;
        switch (command.kind) {
            case DrawCommand::Kind::Triangles:
                if (!clippedAway) {
                    DrawTriangles(list, command);
                }
                break;
            case DrawCommand::Kind::Text:
                if (!clippedAway) {
                    DrawText(command.text);
                }
                break;
            case DrawCommand::Kind::PushClip:
                PushClip(command.clip);
                break;
            case DrawCommand::Kind::PopClip:
                PopClip();
                break;
        }
    }
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Renderer::DrawTriangles(const DrawList& list, const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        texture = _textures->Get(command.texture);
        if (!texture) {
            return;
        }
    }
    const std::vector<std::uint32_t>& indices = list.Indices();
    const std::vector<DrawVertex>& vertices = list.Vertices();
    const std::size_t first = command.firstIndex;
    const std::size_t end = std::min<std::size_t>(first + command.indexCount, indices.size());
    if (first >= end) {
        return;
    }
    // Only the vertices this command uses are converted; batches are usually contiguous.
    std::uint32_t lowest = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t highest = 0;
    for (std::size_t i = first; i < end; ++i) {
        lowest = std::min(lowest, indices[i]);
        highest = std::max(highest, indices[i]);
    }
    if (highest >= vertices.size()) {
        Log::Error("draw list triangles refer to missing vertices; batch skipped");
        return;
    }
    _scratchVertices.resize(highest - lowest + 1);
    for (std::uint32_t v = lowest; v <= highest; ++v) {
        const DrawVertex& source = vertices[v];
        const Vector2 position = _output.ToTarget(source.position);
        SDL_Vertex& target = _scratchVertices[v - lowest];
        target.position = {position.x, position.y};
        target.color = ToSdl(source.color);
        target.tex_coord = {source.uv.x, source.uv.y};
    }
    _scratchIndices.resize(end - first);
    for (std::size_t i = first; i < end; ++i) {
        _scratchIndices[i - first] = static_cast<int>(indices[i] - lowest);
    }
    if (SDL_RenderGeometry(_renderer, texture, _scratchVertices.data(),
                           static_cast<int>(_scratchVertices.size()), _scratchIndices.data(),
                           static_cast<int>(_scratchIndices.size())) != 0) {
        Log::Error(std::string("drawing triangles failed: ") + SDL_GetError());
    }
}

void Renderer::DrawText(const TextRun& run) {
    if (!_fonts) {
        return;
    }
    // Rasterised at output resolution so text stays crisp at any scale.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(run.style.pixelSize * _output.Scale())));
    const TextRunCache::Line* line =
        _textRuns->Get(*_fonts, run.utf8, run.style.weight, run.style.slant, pixelSize);
    if (!line) {
        return;
    }
    const Vector2 origin = _output.ToTarget(run.baselineOrigin);
    const SDL_FRect target{std::round(origin.x),
                           std::round(origin.y) - static_cast<float>(line->ascent),
                           static_cast<float>(line->width), static_cast<float>(line->height)};
    const SDL_Color color = ToSdl(run.color);
    SDL_SetTextureColorMod(line->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(line->texture, color.a);
    SDL_RenderCopyF(_renderer, line->texture, nullptr, &target);
}

void Renderer::PushClip(const Rect& clip) {
    const Vector2 topLeft = _output.ToTarget({clip.x, clip.y + clip.height});
    const Vector2 bottomRight = _output.ToTarget({clip.x + clip.width, clip.y});
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
                        static_cast<int>(std::lround(bottomRight.y)) - top};
    _clips.push_back(Intersect(_clips.back(), rect));
    ApplyClip();
}

void Renderer::PopClip() {
    // The outermost entry is the design area itself and stays.
    if (_clips.size() > 1) {
        _clips.pop_back();
        ApplyClip();
    }
}

void Renderer::ApplyClip() {
    const SDL_Rect& clip = _clips.back();
    if (clip.w > 0 && clip.h > 0) {
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer);
}

Texture Renderer::ReadPixels() const {
    const Vector2 size = OutputSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * 4) != 0) {
        FailSdl("cannot read the frame's pixels");
    }
    // The screen is opaque; software blending leaves the surface's own alpha slightly below 255.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255;
    }
    return Texture(width, height, std::move(pixels), "frame");
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) const {
    ImageWriter::SavePng(ReadPixels(), path);
}

ViewportMapping Renderer::WindowMapping() const {
    if (!_window) {
        return _output;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return ViewportMapping::Fit(_designSize,
                                {static_cast<float>(width), static_cast<float>(height)});
}

Vector2 Renderer::DesignToWindow(Vector2 design) const {
    return WindowMapping().ToTarget(design);
}

Vector2 Renderer::WindowToDesign(Vector2 window) const {
    return WindowMapping().ToDesign(window);
}

}  // namespace engine
