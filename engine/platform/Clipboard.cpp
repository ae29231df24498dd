/*
 * Keeps the last text set in a function-local string and, outside headless runs, also hands it to
 * SDL.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
std::string& Copied() {
    static std::string text;
    return text;
}
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    // Stored before SDL is tried, so Text returns it even when SDL fails.
    Copied() = text;
    if (Platform::IsHeadless()) {
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Clipboard::Text() {
    return Copied();
}

}  // namespace engine
