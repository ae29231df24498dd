#include "loading/NativeMessageBoxWrapper.h"

#include "engine/platform/NativeMessageBox.h"

namespace catalogue {

void NativeMessageBoxWrapper::Show(const std::string& message) {
    // The engine's box writes the message to the log as well.
    engine::NativeMessageBox::Show(Title, message);
}

}  // namespace catalogue
