#pragma once
// The bridge to the system message box: a box over the app's window with the app's name as its
// title and one OK button (see engine::NativeMessageBox; headless runs log and record it).
// Main thread only.

#include <string>

namespace catalogue {

class NativeMessageBoxWrapper {
public:
    static constexpr const char* Title = "Add-on Catalogue";

    static void Show(const std::string& message);
};

}  // namespace catalogue
