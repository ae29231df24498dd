/*
 * Shows a message through one of three routes, tried in order: a handler, the headless record, or
 * SDL's own box. Each call is logged first, whichever route it takes. The shared state has no
 * lock.
 */
#include "engine/platform/NativeMessageBox.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct MessageBoxState {
    SDL_Window* parent = nullptr;
    NativeMessageBox::Handler handler;
    std::vector<NativeMessageBox::Request> requests;
};

MessageBoxState& State() {
    static MessageBoxState state;
    return state;
}

}  // namespace

bool NativeMessageBox::Show(const std::string& title, const std::string& message) {
    MessageBoxState& state = State();
    Log::Info("message box '" + title + "': " + message);
    if (state.handler) {
        // Counts as shown whatever the handler does, since it returns nothing.
        state.handler({title, message});
        return true;
    }
    if (Platform::IsHeadless()) {
        state.requests.push_back({title, message});
        return true;
    }
    // SDL returns 0 on success and a negative value on failure.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 state.parent) != 0) {
        Log::Error("cannot show message box '" + title + "': " + SDL_GetError());
        return false;
    }
    return true;
}

void NativeMessageBox::SetParentWindow(SDL_Window* window) {
    State().parent = window;
}

void NativeMessageBox::SetHandler(Handler handler) {
    State().handler = std::move(handler);
}

const std::vector<NativeMessageBox::Request>& NativeMessageBox::LastRequests() {
    // Refers to the live list: later headless boxes extend it and ClearRequests empties it, so
    // copy it to keep a snapshot.
    return State().requests;
}

void NativeMessageBox::ClearRequests() {
    State().requests.clear();
}

}  // namespace engine
