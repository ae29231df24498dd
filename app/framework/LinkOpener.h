#pragma once
// Opens a web address for the user. When no browser takes an acceptable address, the address is
// copied to the clipboard and a message box (through MessageBoxPresenter) shows it, so a tap is
// never met by nothing. Main thread only.

#include <string>

namespace catalogue {

class LinkOpener {
public:
    // False when the address is refused or nothing could open it.
    static bool Open(const std::string& url);
};

}  // namespace catalogue
