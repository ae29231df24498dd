#pragma once
// Draws a DrawList with SDL2, either into a resizable window (the design screen scaled to fit,
// letterboxed) or headless into an offscreen surface of design size x render scale. UI space is
// y-up; the flip to SDL's y-down happens here only.
//
// Drawing is retained: the picture of the last frame stays in a surface drawn by SDL's software
// renderer, each frame's list is compared with the last one's, and only the areas where they
// differ are cleared and drawn again, clipped to those areas. A frame that changes nothing draws
// and presents nothing. The window shows the surface through a texture of its own renderer, to
// which presenting sends only the areas drawn since; headless, the surface is the output, so
// window and headless frames are drawn by the same code to the same pixels. Axis-aligned rectangles
// are filled or copied (pictures prepared once at the size they are shown), only the rest goes
// through SDL's triangle rasteriser. Construction throws std::runtime_error when SDL cannot provide
// a window, renderer or surface. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/ChangeFinder.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FramePrimitives.h"
#include "engine/render/ScaledImageCache.h"
#include "engine/render/TextRunCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportMapping.h"

namespace engine {

struct WindowOptions {
    std::string title;
    Vector2 designSize{1080.0f, 1920.0f};
    // Initial window size in screen points; zero picks a size that fits the display.
    Vector2 windowSize;
    // Shown by the desktop for the window; none keeps SDL's.
    std::shared_ptr<Texture> icon;
};

class Renderer {
public:
    static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options);
    static std::unique_ptr<Renderer> CreateOffscreen(Vector2 designSize, float renderScale = 0.5f);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Text runs are skipped until fonts are given. The library must outlive the renderer.
    void SetFonts(FontLibrary* fonts);

    // Sets the colour behind everything (letterbox bars stay black) and frees textures that died.
    void BeginFrame(Color clear);
    // Draws the frame of `list`: what differs from the last frame drawn, or everything after a
    // change of size, colour behind, fonts or RedrawAll().
    void Render(const DrawList& list);
    // Shows the target if anything was drawn since it was last shown (or ShowAgain() asked);
    // returns whether it did.
    bool Present();

    // Whether the last Render found anything that changed, and how many pixels it drew again.
    bool FrameChanged() const { return _frameChanged; }
    std::size_t RedrawnPixels() const { return _redrawnPixels; }
    // Whether a picture of the last frame was drawn scaled by SDL while its prepared copy is still
    // to be made: the next frames will draw it sharper, so they should run.
    bool ImprovesNextFrame() const { return _primitives.AnyScaledBySdl(); }
    // The next Render draws everything again.
    void RedrawAll() { _redrawAll = true; }
    // The next Present shows the target again even if nothing changed (the window was exposed).
    void ShowAgain() { _presentPending = true; }
    // Debug view: every area drawn again is outlined in the frame that drew it.
    void SetShowRedrawnAreas(bool show);
    bool ShowsRedrawnAreas() const { return _showRedrawnAreas; }
    // Whether presenting waits for the display's vertical blank.
    bool HasVsync() const { return _vsync; }
    // The output's refresh rate in Hz; 0 when unknown or headless.
    int RefreshRate() const;

    // The current frame as the screen shows it: opaque RGBA8, top row first, output resolution.
    Texture ReadPixels() const;
    // PNG of the current frame; creates parent folders. Throws std::runtime_error naming the path.
    void SaveScreenshot(const std::filesystem::path& path) const;

    // Mouse mapping between window points (y-down) and design space (y-up).
    Vector2 DesignToWindow(Vector2 design) const;
    Vector2 WindowToDesign(Vector2 window) const;

    Vector2 DesignSize() const { return _designSize; }
    // Output pixels (window drawable or surface) and output pixels per design pixel.
    Vector2 OutputSize() const;
    float OutputScale() const { return _output.Scale(); }
    SDL_Window* Window() const { return _window; }
    // Textures and prepared pictures held for drawing.
    std::size_t CachedTextureCount() const { return _textures->Size() + _pictures->Count(); }
    // Text lines rasterised so far: a frame whose texts did not change adds none.
    std::uint64_t TextRasterisations() const { return _textRuns->Rasterisations(); }

private:
    // The pixel format of every texture and of the persistent target.
    static constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;

    Renderer(Vector2 designSize, SDL_Window* window, SDL_Renderer* presenter);

    void MakePicture(int width, int height);
    void DropPicture();
    void FitOutput();
    PixelRect DesignArea() const;
    FramePrimitives::Resources Resources();
    void DrawRegion(const DrawList& list, const std::vector<PixelRect>& rects);
    // Draws the primitive at `index`, and maybe some after it; returns the last one drawn.
    std::size_t DrawPrimitive(const DrawList& list, std::size_t index);
    void DrawPicture(const DrawList& list, const FramePrimitives::Primitive& primitive);
    // Draws the triangles primitive at `first` with those right after it that it can share a
    // call with; returns the last one drawn.
    std::size_t DrawTriangleRun(const DrawList& list, std::size_t first);
    void DrawText(const DrawList& list, const FramePrimitives::Primitive& primitive);
    void FillRect(const PixelRect& rect, SDL_Color color);
    void SetClip(const PixelRect& clip);
    void OutlineAreas(const std::vector<PixelRect>& rects);
    // Window points; the output mapping when headless.
    ViewportMapping WindowMapping() const;

    Vector2 _designSize;
    SDL_Window* _window = nullptr;
    // The window's own renderer and the texture in it that shows the picture; null headless.
    SDL_Renderer* _presenter = nullptr;
    SDL_Texture* _screen = nullptr;
    // The persistent picture and the software renderer drawing it.
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<PixelRect> _uploads;  // drawn since the last present
    bool _ownsVideo = false;
    bool _vsync = false;
    Vector2 _targetSize;
    ViewportMapping _output;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<TextRunCache> _textRuns;
    std::unique_ptr<ScaledImageCache> _pictures;
    FontLibrary* _fonts = nullptr;
    FramePrimitives::Resources _resources;

    SDL_Color _clear{255, 255, 255, 255};
    FramePrimitives _primitives;
    std::vector<PrimitiveSignature> _lastSignatures;
    ChangeFinder _changes;
    DirtyRegion _dirty;
    std::vector<PixelRect> _outlined;  // drawn over the last frame, erased by the next
    std::vector<int> _runIndices;
    // A picture SDL scales, as triangles.
    std::vector<SDL_Vertex> _pictureVertices;
    std::vector<int> _pictureIndices;
    PixelRect _clip;
    std::uint64_t _frame = 0;
    std::size_t _redrawnPixels = 0;
    bool _redrawAll = true;
    bool _frameChanged = false;
    bool _presentPending = false;
    bool _showRedrawnAreas = false;
};

}  // namespace engine
