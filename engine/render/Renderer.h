#pragma once
// Draws a DrawList with SDL2, either into a resizable window (the design screen scaled to fit,
// letterboxed) or headless into an offscreen surface of design size x render scale. UI space is
// y-up; the flip to SDL's y-down happens here only. Construction throws std::runtime_error when
// SDL cannot provide a window, renderer or surface. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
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
};

class Renderer {
public:
    static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options);
    static std::unique_ptr<Renderer> CreateOffscreen(Vector2 designSize, float renderScale = 0.5f);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Text runs are skipped until fonts are given. The library must outlive the renderer.
    void SetFonts(FontLibrary* fonts) { _fonts = fonts; }

    // Clears the design area to `clear` (letterbox bars black) and frees textures that died.
    void BeginFrame(Color clear);
    void Render(const DrawList& list);
    void Present();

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
    std::size_t CachedTextureCount() const { return _textures->Size(); }

private:
    Renderer(Vector2 designSize, SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    void DrawTriangles(const DrawList& list, const DrawCommand& command);
    void DrawText(const TextRun& run);
    void PushClip(const Rect& clip);
    void PopClip();
    void ApplyClip();
    // Window points; the output mapping when headless.
    ViewportMapping WindowMapping() const;

    Vector2 _designSize;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _ownsVideo = false;
    ViewportMapping _output;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<TextRunCache> _textRuns;
    FontLibrary* _fonts = nullptr;
    std::vector<SDL_Rect> _clips;  // output pixels; back() is the clip in force
    std::vector<SDL_Vertex> _scratchVertices;
    std::vector<int> _scratchIndices;
};

}  // namespace engine
