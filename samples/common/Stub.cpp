/*
 * Turns the operation's name into one debug log line and changes nothing else.
 */
#include "samples/common/Stub.h"

#include <string>

#include "engine/core/Log.h"

namespace samples {

void Stub::Called(std::string_view operation) {
    engine::Log::Debug(std::string(operation) + " has no behaviour in this sample");
}

}  // namespace samples
