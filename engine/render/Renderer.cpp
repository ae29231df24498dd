/*
 * Keeps one persistent picture in a software surface and repaints only the parts of it that
 * changed. BeginFrame sweeps the caches and notes a new clear colour; Render then builds the
 * frame's primitives, compares their signatures with the last frame's and redraws the dirty
 * rectangles; Present copies those areas to the window. _redrawAll bypasses the comparison
 * whenever something the signatures do not carry has changed. Offscreen, the same path runs
 * without a window or presenter. The caches belong to the software renderer and are made and
 * dropped together with it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/TriangleSplitter.h"

namespace engine {
namespace {

constexpr std::size_t TextRunBudgetBytes = 32u * 1024u * 1024u;
constexpr std::size_t PictureBudgetBytes = 96u * 1024u * 1024u;
constexpr SDL_Color OutlineColor{255, 0, 255, 255};
constexpr int OutlineWidth = 2;

Uint8 ToByte(float channel) {
    // Clamps first, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<Uint8>(math::Clamp01(channel) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// What SDL's blitter makes of a colour modulated by a tint.
SDL_Color Modulate(SDL_Color color, SDL_Color tint) {
    // Integer division truncates: 200 tinted by 128 is 25600 / 255 = 100. DrawPicture needs this
    // when it replaces a one-coloured picture with a plain fill.
    const auto times = [](Uint8 a, Uint8 b) {
        return static_cast<Uint8>(static_cast<int>(a) * static_cast<int>(b) / 255);
    };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b),
            times(color.a, tint.a)};
}

// Colour, alpha and blend mode stay on the texture until set again, so each draw with a shared
// cached texture sets all three.
void SetTint(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
}

[[noreturn]] void FailSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A window that shows the whole design screen on the display, at most 90% of its usable height.
Vector2 DefaultWindowSize(Vector2 designSize) {
    // These values stand if the display cannot be queried.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The width is held to 90% as well, and the 1.0 keeps the window from growing past the design
    // size. Design 1920x1080 on a usable 1920x1040: min(1, 0.867, 0.9) gives 1664x936.
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / designSize.y,
                                  0.9f * static_cast<float>(usable.w) / designSize.x});
    return designSize * scale;
}

void CheckDesignSize(Vector2 designSize) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(designSize.x >= 1.0f && designSize.y >= 1.0f)) {
        throw std::invalid_argument("design size must be at least 1x1 pixels");
    }
}

// Tries the wanted features first and drops them before giving up acceleration; software comes
// last, in the same two steps. Returns null when all four attempts fail, with SDL's error still
// set for the caller.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    constexpr Uint32 Wanted = SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | Wanted);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer) {
        Log::Warning(std::string("no accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | Wanted);
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options) {
    CheckDesignSize(options.designSize);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailSdl("cannot start video");
    }
    // Both sides must be positive; otherwise the default size replaces the pair.
    const Vector2 size = options.windowSize.x > 0.0f && options.windowSize.y > 0.0f
                             ? options.windowSize
                             : DefaultWindowSize(options.designSize);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, static_cast<int>(std::lround(size.x))),
                         std::max(1, static_cast<int>(std::lround(size.y))),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The text is copied before the clean-up calls, which may change SDL's error. Up to the
        // point where the Renderer object exists, each failure has to undo the earlier steps by
        // hand.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    // The icon is optional: if its surface cannot be made, the window simply goes without one.
    if (options.icon && options.icon->Width() > 0 && options.icon->Height() > 0) {
        // SDL keeps its own copy; the surface only borrows these for the call.
        std::vector<std::uint8_t> pixels = options.icon->Pixels();
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
                pixels.data(), options.icon->Width(), options.icon->Height(), 32,
                options.icon->Width() * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    SDL_Renderer* presenter = CreateWindowRenderer(window);
    if (!presenter) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create a renderer for the window: " + error);
    }
    std::unique_ptr<Renderer> result(new Renderer(options.designSize, window, presenter));
    // Set before FitOutput, which can throw: the destructor then releases the presenter and the
    // window and also shuts video down.
    result->_ownsVideo = true;
    result->FitOutput();
    SDL_RendererInfo info{};
    // Asks what the renderer really got, since the fallbacks may have dropped vsync.
    if (SDL_GetRendererInfo(presenter, &info) == 0) {
        result->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return result;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(Vector2 designSize, float renderScale) {
    CheckDesignSize(designSize);
    // The first test also catches NaN, the second infinity.
    if (!(renderScale > 0.0f) || !std::isfinite(renderScale)) {
        throw std::invalid_argument("render scale must be a positive number");
    }
    // Halves round away from zero and a side never falls below 1: design 100x50 at scale 0.25
    // gives 25x13.
    const int width = std::max(1, static_cast<int>(std::lround(designSize.x * renderScale)));
    const int height = std::max(1, static_cast<int>(std::lround(designSize.y * renderScale)));
    std::unique_ptr<Renderer> result(new Renderer(designSize, nullptr, nullptr));
    // With no window FitOutput returns at once, so this size stays for the renderer's whole life.
    result->MakePicture(width, height);
    return result;
}

// The callbacks made here only capture `this`. They look up the fonts and caches when Build calls
// them, so they keep working after MakePicture has replaced the caches, but the object must stay
// at its address.
Renderer::Renderer(Vector2 designSize, SDL_Window* window, SDL_Renderer* presenter)
    : _designSize(designSize), _window(window), _presenter(presenter), _resources(Resources()) {}

// Releases dependants before what they depend on: the caches and the software renderer, the
// window's texture, its presenter, the window, and video last. SDL_DestroyRenderer frees its
// renderer's textures, so destroying _screen after it would touch freed memory.
Renderer::~Renderer() {
    DropPicture();
    if (_screen) {
        SDL_DestroyTexture(_screen);
    }
    if (_presenter) {
        SDL_DestroyRenderer(_presenter);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The persistent picture: a surface, its software renderer and the caches of that renderer.
void Renderer::MakePicture(int width, int height) {
    DropPicture();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PixelFormat);
    if (!_surface) {
        FailSdl("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " surface to draw in");
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // Copied first, because DropPicture makes further SDL calls.
        const std::string error = SDL_GetError();
        DropPicture();
        throw std::runtime_error("cannot create the software renderer: " + error);
    }
    _textures = std::make_unique<TextureCache>(_renderer, PixelFormat);
    _textRuns = std::make_unique<TextRunCache>(_renderer, TextRunBudgetBytes);
    _pictures = std::make_unique<ScaledImageCache>(_renderer, PixelFormat, PictureBudgetBytes);
    _targetSize = {static_cast<float>(width), static_cast<float>(height)};
    // The mapping depends on the target size, so it has to change together with the surface.
    _output = ViewportMapping::Fit(_designSize, _targetSize);
    // The new surface holds nothing of the last frame, so comparing signatures would leave
    // unchanged primitives undrawn.
    _redrawAll = true;
}

// Also works on a half-made picture, as when MakePicture fails at its renderer: whatever is null
// is skipped.
void Renderer::DropPicture() {
    // The caches' textures belong to the software renderer and go first.
    _pictures.reset();
    _textRuns.reset();
    _textures.reset();
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

// The pointer is borrowed: the library must live for as long as it is set here. Null is allowed;
// text then measures as nothing and is not drawn.
void Renderer::SetFonts(FontLibrary* fonts) {
    _fonts = fonts;
    _redrawAll = true;
}

void Renderer::SetShowRedrawnAreas(bool show) {
    // Only a real change costs a full redraw, so callers may set this every frame.
    if (show != _showRedrawnAreas) {
        _showRedrawnAreas = show;
        _redrawAll = true;
    }
}

// Returns 0 when there is no window, when the display cannot be queried or when SDL does not know
// the rate.
int Renderer::RefreshRate() const {
    if (!_window) {
        return 0;
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return std::max(0, mode.refresh_rate);
}

Vector2 Renderer::OutputSize() const {
    return _targetSize;
}

// Follows the window's drawable size: the picture and the texture showing it are made again.
void Renderer::FitOutput() {
    if (!_window) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(_window, &width, &height);
    // A surface needs at least one pixel per side, even if the window reports zero.
    width = std::max(1, width);
    height = std::max(1, height);
    // Render calls this each frame; an unchanged size must return here, or the caches would be
    // thrown away every time.
    if (_surface && width == _surface->w && height == _surface->h) {
        return;
    }
    MakePicture(width, height);
    if (_screen) {
        SDL_DestroyTexture(_screen);
    }
    // The same pixel format and size as the surface, so Present can copy rows across without
    // converting them.
    _screen =
        SDL_CreateTexture(_presenter, PixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!_screen) {
        FailSdl("cannot create the window's picture");
    }
    // The copy must replace the window's content: blending would let the surface's alpha, which
    // can end slightly below 255, affect the result.
    SDL_SetTextureBlendMode(_screen, SDL_BLENDMODE_NONE);
}

PixelRect Renderer::DesignArea() const {
    const Vector2 topLeft = _output.Offset();
    const Vector2 bottomRight = topLeft + _designSize * _output.Scale();
    const int left = FramePrimitives::PixelEdge(topLeft.x);
    const int top = FramePrimitives::PixelEdge(topLeft.y);
    return {left, top, FramePrimitives::PixelEdge(bottomRight.x) - left,
            FramePrimitives::PixelEdge(bottomRight.y) - top};
}

// Belongs before Render: _frame still holds the last frame's number here, which is what the sweeps
// need to tell that frame's entries from older ones.
void Renderer::BeginFrame(Color clear) {
    _textures->Sweep();
    // Pictures the last frame showed stay, whatever the budget.
    _pictures->Sweep(_frame);
    _textRuns->Sweep(_frame);
    const SDL_Color color = ToSdl(clear);
    // The primitives carry no clear colour, so their signatures cannot reveal this change.
    if (!(color == _clear)) {
        _clear = color;
        _redrawAll = true;
    }
}

// Connects FramePrimitives to this renderer's caches. The callbacks run inside Build, after Render
// has raised _frame, so their lookups carry the same frame number as the later ones from
// DrawPicture and DrawText.
FramePrimitives::Resources Renderer::Resources() {
    FramePrimitives::Resources resources;
    resources.measureText = [this](const TextRun& run,
                                   int pixelSize) -> std::optional<FramePrimitives::TextLine> {
        if (!_fonts) {
            return std::nullopt;
        }
        const TextRunCache::Line* line =
            _textRuns->Get(*_fonts, run.utf8, run.style.weight, run.style.slant, pixelSize, _frame);
        if (!line) {
            return std::nullopt;
        }
        return FramePrimitives::TextLine{line->width, line->height, line->ascent, line->inkAbove,
                                         line->inkBelow};
    };
    resources.preparePicture = [this](const std::shared_ptr<Texture>& texture, Rect region,
                                      int width, int height) {
        const ScaledImageCache::Image* image =
            _pictures->Get(texture, region, width, height, _frame);
        // Without a prepared image the picture is still shown, scaled from its full texture by
        // DrawPicture.
        if (!image) {
            return FramePrimitives::PictureState::ScaledBySdl;
        }
        // Solid counts as prepared without looking at the texture, because DrawPicture fills a
        // rectangle for it. The two remaining kinds need a texture and otherwise fall back to
        // SDL's scaling.
        switch (image->content) {
            case ScaledImageCache::Content::Clear:
                return FramePrimitives::PictureState::Clear;
            case ScaledImageCache::Content::Solid:
                return FramePrimitives::PictureState::Prepared;
            case ScaledImageCache::Content::Opaque:
            case ScaledImageCache::Content::Translucent:
                break;
        }
        return image->texture ? FramePrimitives::PictureState::Prepared
                              : FramePrimitives::PictureState::ScaledBySdl;
    };
    return resources;
}

// Brings the persistent picture up to date with `list`; nothing reaches the window until Present.
void Renderer::Render(const DrawList& list) {
    // Comes first, because a resize replaces the mapping and the caches that Build uses and asks
    // for a full redraw.
    FitOutput();
    ++_frame;
    _primitives.Build(list, _output, DesignArea(), _resources);
    const std::vector<PrimitiveSignature>& now = _primitives.Signatures();
    _dirty.Reset(static_cast<int>(_targetSize.x), static_cast<int>(_targetSize.y));
    const bool whole = _redrawAll;
    if (whole) {
        _dirty.AddAll();
    } else {
        _changes.AddChanges(_lastSignatures, now, _dirty);
    }
    // Taken before the old outlines are added, so repainting the debug outlines alone does not
    // count as a changed frame.
    _frameChanged = !_dirty.IsEmpty();
    _redrawnPixels = 0;
    std::vector<PixelRect> changed;
    if (_showRedrawnAreas && _frameChanged) {
        // Copied before the old outlines join the dirty area; otherwise those would be outlined
        // again and again.
        changed = _dirty.Rects();
    }
    // Last frame's outlines were painted over the picture, so their areas are due for repainting
    // although no primitive there changed.
    for (const PixelRect& outline : _outlined) {
        _dirty.Add(outline);
    }
    _outlined.clear();
    if (!_dirty.IsEmpty()) {
        if (whole) {
            // The letterbox bars, once; partial redraws stay inside the design area.
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
        }
        const std::vector<PixelRect> rects = _dirty.Rects();
        DrawRegion(list, rects);
        // Appended rather than replaced: several frames may be rendered before one Present, and
        // all their areas must reach the window.
        _uploads.insert(_uploads.end(), rects.begin(), rects.end());
        if (!changed.empty()) {
            OutlineAreas(changed);
            _outlined = std::move(changed);
        }
        _presentPending = true;
    }
    // Cleared only after drawing. If Build or the drawing throws, the request stays and the next
    // frame redraws everything.
    _redrawAll = false;
    _lastSignatures = now;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Repaints each rectangle from scratch: clears it, then draws the primitives that touch it in list
// order, so later ones land on top.
void Renderer::DrawRegion(const DrawList& list, const std::vector<PixelRect>& rects) {
    const PixelRect area = DesignArea();
    const std::vector<FramePrimitives::Primitive>& primitives = _primitives.Items();
    // Render has changed SDL's clip without SetClip. This negative size equals no clip set below,
    // so the first SetClip is sure to reach SDL.
    _clip = {0, 0, -1, -1};
    for (const PixelRect& rect : rects) {
        // A full redraw passes the whole output; cutting to the design area keeps the clear colour
        // off the letterbox bars.
        const PixelRect region = PixelRect::Intersection(rect, area);
        if (region.IsEmpty()) {
            continue;
        }
        _redrawnPixels +=
            static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height);
        SetClip(region);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, _clear.r, _clear.g, _clear.b, _clear.a);
        const SDL_Rect clearRect = ToSdl(region);
        SDL_RenderFillRect(_renderer, &clearRect);
        for (std::size_t i = 0; i < primitives.size(); ++i) {
            const FramePrimitives::Primitive& primitive = primitives[i];
            if (!PixelRect::Overlap(primitive.bounds, region)) {
                continue;
            }
            // Not empty here: the bounds lie inside the primitive's clip and overlap the region.
            SetClip(PixelRect::Intersection(primitive.clip, region));
            // A run of triangles may consume several primitives; continuing from the last one
            // keeps them from being drawn twice.
            i = DrawPrimitive(list, i);
        }
    }
}

// Triangles that follow one another with the same texture and clip go to SDL in one call: the
// rasteriser draws them in the same order, and one call costs far less than many.
std::size_t Renderer::DrawTriangleRun(const DrawList& list, std::size_t first) {
    const std::vector<FramePrimitives::Primitive>& primitives = _primitives.Items();
    const FramePrimitives::Primitive& start = primitives[first];
    // Compares the pointers, so untextured triangles, both null, can form a run too.
    const std::shared_ptr<Texture>& source = list.Commands()[start.command].texture;
    std::size_t last = first;
    while (last + 1 < primitives.size()) {
        const FramePrimitives::Primitive& next = primitives[last + 1];
        // Any other kind in between ends the run, which preserves the painting order. Equal clips
        // matter because the caller has set SDL's clip from the first primitive only.
        if (next.kind != FramePrimitives::Primitive::Kind::Triangles ||
            !(next.clip == start.clip) || list.Commands()[next.command].texture != source) {
            break;
        }
        ++last;
    }
    SDL_Texture* texture = nullptr;
    if (source) {
        texture = _textures->Get(source);
        // Skips the whole run, since all of it needs the same texture.
        if (!texture) {
            return last;
        }
        // The vertices carry the colours, so a tint left by an earlier draw must be reset to
        // white.
        SetTint(texture, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    }
    _runIndices.clear();
    for (std::size_t i = first; i <= last; ++i) {
        const FramePrimitives::Primitive& primitive = primitives[i];
        // Indices count from their own primitive's first vertex, but SDL receives one vertex array
        // starting at the run's first. If the run starts at vertex 40 and this primitive at 44,
        // its index 2 becomes 6. This relies on the vertices being stored in draw order.
        const int offset = static_cast<int>(primitive.firstVertex - start.firstVertex);
        for (std::uint32_t k = 0; k < primitive.indexCount; ++k) {
            _runIndices.push_back(_primitives.Indices()[primitive.firstIndex + k] + offset);
        }
    }
    const FramePrimitives::Primitive& end = primitives[last];
    const auto vertexCount =
        static_cast<int>(end.firstVertex + end.vertexCount - start.firstVertex);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // A failure is logged and the rest of the frame is still drawn.
    if (SDL_RenderGeometry(_renderer, texture, &_primitives.Vertices()[start.firstVertex],
                           vertexCount, _runIndices.data(),
                           static_cast<int>(_runIndices.size())) != 0) {
        Log::Error(std::string("drawing triangles failed: ") + SDL_GetError());
    }
    return last;
}

// Returns the index of the last primitive drawn, which is `index` itself except for a run of
// triangles.
std::size_t Renderer::DrawPrimitive(const DrawList& list, std::size_t index) {
    const FramePrimitives::Primitive& primitive = _primitives.Items()[index];
    switch (primitive.kind) {
        case FramePrimitives::Primitive::Kind::Fill:
            FillRect(primitive.target, primitive.color);
            break;
        case FramePrimitives::Primitive::Kind::Picture:
            DrawPicture(list, primitive);
            break;
        case FramePrimitives::Primitive::Kind::Triangles:
            return DrawTriangleRun(list, index);
        case FramePrimitives::Primitive::Kind::Text:
            DrawText(list, primitive);
            break;
    }
    return index;
}

void Renderer::FillRect(const PixelRect& rect, SDL_Color color) {
    // Opaque fills replace what is below: no blending to pay for.
    SDL_SetRenderDrawBlendMode(_renderer,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_Rect target = ToSdl(rect);
    SDL_RenderFillRect(_renderer, &target);
}

// Tries the cheapest way first: nothing for a clear image, a fill for a solid one, a 1:1 copy of
// the prepared image, and last the full texture stretched by SDL.
void Renderer::DrawPicture(const DrawList& list, const FramePrimitives::Primitive& primitive) {
    const std::shared_ptr<Texture>& texture = list.Commands()[primitive.command].texture;
    const SDL_Rect target = ToSdl(primitive.target);
    if (!primitive.scaledBySdl) {
        // Looks the image up again rather than keeping a pointer from Build. If it cannot be had
        // now, the code falls through to the stretched version.
        const ScaledImageCache::Image* image = _pictures->Get(
            texture, primitive.source, primitive.target.width, primitive.target.height, _frame);
        if (image) {
            switch (image->content) {
                case ScaledImageCache::Content::Clear:
                    return;
                case ScaledImageCache::Content::Solid:
                    FillRect(primitive.target, Modulate(image->solid, primitive.color));
                    return;
                case ScaledImageCache::Content::Opaque:
                case ScaledImageCache::Content::Translucent:
                    break;
            }
            if (image->texture) {
                // Skipping the blend is right only if neither the image nor the tint lets anything
                // show through.
                const bool opaque =
                    image->content == ScaledImageCache::Content::Opaque && primitive.color.a == 255;
                SetTint(image->texture, primitive.color,
                        opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(_renderer, image->texture, nullptr, &target);
                return;
            }
        }
    }
    SDL_Texture* whole = _textures->Get(texture);
    if (!whole) {
        return;
    }
    // As two textured triangles rather than a scaled copy: SDL's scaled copy rounds the source
    // to whole texels once a clip cuts it, so a panel's edge (a strip two texels wide stretched
    // across the screen) vanished from a partial redraw.
    const Rect& source = primitive.source;
    // At least 1, so the divisions below never meet zero.
    const float width = static_cast<float>(std::max(1, texture->Width()));
    const float height = static_cast<float>(std::max(1, texture->Height()));
    const float left = static_cast<float>(target.x);
    const float top = static_cast<float>(target.y);
    const float right = static_cast<float>(target.x + target.w);
    const float bottom = static_cast<float>(target.y + target.h);
    // Texels become fractions of the texture: a strip from 10 to 12 in a texture 64 wide runs from
    // 0.15625 to 0.1875.
    const float u0 = source.x / width;
    const float u1 = (source.x + source.width) / width;
    const float v0 = source.y / height;
    const float v1 = (source.y + source.height) / height;
    const SDL_Vertex corners[4] = {{{left, top}, primitive.color, {u0, v0}},
                                   {{right, top}, primitive.color, {u1, v0}},
                                   {{right, bottom}, primitive.color, {u1, v1}},
                                   {{left, bottom}, primitive.color, {u0, v1}}};
    // Two triangles that share the diagonal from top left to bottom right.
    constexpr int Quad[6] = {0, 1, 2, 0, 2, 3};
    _pictureVertices.clear();
    _pictureIndices.clear();
    TriangleSplitter::Append(corners, Quad, std::max(texture->Width(), texture->Height()),
                             _pictureVertices, _pictureIndices);
    // The corners already carry the tint; leaving it on the texture as well would apply it twice.
    SetTint(whole, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(_renderer, whole, _pictureVertices.data(),
                           static_cast<int>(_pictureVertices.size()), _pictureIndices.data(),
                           static_cast<int>(_pictureIndices.size())) != 0) {
        Log::Error(std::string("drawing a picture failed: ") + SDL_GetError());
    }
}

void Renderer::DrawText(const DrawList& list, const FramePrimitives::Primitive& primitive) {
    if (!_fonts) {
        return;
    }
    const TextRun& run = list.Commands()[primitive.command].text;
    const TextRunCache::Line* line = _textRuns->Get(*_fonts, run.utf8, run.style.weight,
                                                    run.style.slant, primitive.pixelSize, _frame);
    if (!line) {
        return;
    }
    // The lookup takes no colour, so one cached line serves text of every colour and is tinted
    // here.
    SetTint(line->texture, primitive.color, SDL_BLENDMODE_BLEND);
    const SDL_Rect target = ToSdl(primitive.target);
    SDL_RenderCopy(_renderer, line->texture, nullptr, &target);
}

// Skips the SDL call when the clip is unchanged. Code that sets SDL's clip directly must also
// invalidate _clip, as OutlineAreas does, or a later call may wrongly return early.
void Renderer::SetClip(const PixelRect& clip) {
    if (clip == _clip) {
        return;
    }
    _clip = clip;
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(_renderer, &rect);
}

void Renderer::OutlineAreas(const std::vector<PixelRect>& rects) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip = {0, 0, -1, -1};
    for (const PixelRect& rect : rects) {
        // Thin areas get thinner lines, so the outline never leaves its rectangle: one of 50x1
        // uses thickness 1, and its top and bottom lines coincide.
        const int thickness = std::min({OutlineWidth, rect.width, rect.height});
        FillRect({rect.x, rect.y, rect.width, thickness}, OutlineColor);
        FillRect({rect.x, rect.Bottom() - thickness, rect.width, thickness}, OutlineColor);
        FillRect({rect.x, rect.y, thickness, rect.height}, OutlineColor);
        FillRect({rect.Right() - thickness, rect.y, thickness, rect.height}, OutlineColor);
    }
}

// Returns whether anything was shown: false means that nothing has been drawn since the last call
// and the window was left alone.
bool Renderer::Present() {
    if (!_presentPending) {
        return false;
    }
    _presentPending = false;
    if (!_presenter) {
        SDL_RenderPresent(_renderer);
        return true;
    }
    // Only the areas drawn since the last present travel to the window's texture; the back
    // buffer keeps nothing across presents, so the whole texture goes up.
    SDL_RenderFlush(_renderer);
    // Reads the surface's memory directly, which is complete only after the flush above. Areas
    // noted before a resize may reach past the present surface, so each is cut to it.
    for (const PixelRect& area : _uploads) {
        const PixelRect inside = PixelRect::Intersection(area, {0, 0, _surface->w, _surface->h});
        if (inside.IsEmpty()) {
            continue;
        }
        const SDL_Rect rect = ToSdl(inside);
        // Address of the area's first pixel: with a pitch of 7680, x 10 and y 2 give 2 * 7680 + 10
        // * 4 = 15400 bytes.
        const auto* pixels = static_cast<const Uint8*>(_surface->pixels) +
                             static_cast<std::size_t>(inside.y) * _surface->pitch +
                             static_cast<std::size_t>(inside.x) * 4;
        SDL_UpdateTexture(_screen, &rect, pixels, _surface->pitch);
    }
    _uploads.clear();
    SDL_RenderCopy(_presenter, _screen, nullptr, nullptr);
    SDL_RenderPresent(_presenter);
    return true;
}

// Reads the persistent picture, not the window: the size is in output pixels, and letterbox bars
// and any outlines of redrawn areas are included.
Texture Renderer::ReadPixels() const {
    const int width = static_cast<int>(_targetSize.x);
    const int height = static_cast<int>(_targetSize.y);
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

// Window coordinates can differ from output pixels: on a high-DPI display a 1280x720 window may
// have 2560x1440 pixels. Positions in the window therefore need their own mapping instead of
// _output. Offscreen there is no such difference.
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

// The mapping is worked out from the current window size on each call, so it is right even between
// a resize and the next Render.
Vector2 Renderer::DesignToWindow(Vector2 design) const {
    return WindowMapping().ToTarget(design);
}

Vector2 Renderer::WindowToDesign(Vector2 window) const {
    return WindowMapping().ToDesign(window);
}

}  // namespace engine
