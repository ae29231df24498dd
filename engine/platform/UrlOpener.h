#pragma once
// Opens a web address in the user's browser. Only http and https addresses are accepted; anything
// else is refused and logged. On the desktop xdg-open is started with the address as its single
// argument; headless the request is only logged and recorded. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Receives accepted requests instead of the browser and the headless record (tests,
    // embedding); returns success.
    using Handler = std::function<bool(const std::string& url)>;

    // False when the address is refused or the browser could not be started.
    static bool Open(const std::string& url);
    static bool IsAcceptable(std::string_view url);

    // An empty handler restores the default behaviour.
    static void SetHandler(Handler handler);
    // Accepted requests of headless runs, oldest first.
    static const std::vector<std::string>& LastRequests();
    static void ClearRequests();
};

}  // namespace engine
