#pragma once
// A system message box with one OK button over the app's window; the text is also written to the
// log. Blocks until the user closes the box. Headless the box is only logged and recorded.
// Main thread only.

#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class NativeMessageBox {
public:
    struct Request {
        std::string title;
        std::string message;
        bool operator==(const Request&) const = default;
    };
    // Takes over every box from SDL (tests, embedding).
    using Handler = std::function<void(const Request& request)>;

    // False when SDL could not show the box (the reason is logged).
    static bool Show(const std::string& title, const std::string& message);

    // The window the box is placed over; none centres it on the screen.
    static void SetParentWindow(SDL_Window* window);
    // An empty handler restores the default behaviour.
    static void SetHandler(Handler handler);
    // Boxes of headless runs, oldest first.
    static const std::vector<Request>& LastRequests();
    static void ClearRequests();
};

}  // namespace engine
