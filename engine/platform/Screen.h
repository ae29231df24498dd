#pragma once
// The design screen in UI pixels and its safe area (y-up, origin at the bottom-left like every
// engine Rect). The safe area is the whole screen until one is set. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool operator==(const Resolution&) const = default;
    };

    static int Width() { return _size.width; }
    static int Height() { return _size.height; }
    static void SetSize(Resolution size) { _size = size; }

    static Rect SafeArea();
    static void SetSafeArea(Rect safeArea) { _safeArea = safeArea; }
    static void ResetSafeArea() { _safeArea.reset(); }

    // "1080x1920": two positive whole numbers. On failure `error` (when given) says what is wrong.
    static std::optional<Resolution> ParseSize(std::string_view text, std::string* error = nullptr);
    // "x,y,w,h": four numbers, width and height not negative.
    static std::optional<Rect> ParseRect(std::string_view text, std::string* error = nullptr);

private:
    static inline Resolution _size{1080, 1920};
    static inline std::optional<Rect> _safeArea;
};

}  // namespace engine
