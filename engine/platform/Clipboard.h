#pragma once
// The system clipboard, text only. Headless (or when SDL cannot reach the clipboard) the text is
// kept in memory, so a run or a test can read back what was copied. Main thread only.

#include <string>

namespace engine {

class Clipboard {
public:
    // False when only the in-memory copy could be made (the reason is logged).
    static bool SetText(const std::string& text);
    // The text last set by this process.
    static const std::string& Text();
};

}  // namespace engine
