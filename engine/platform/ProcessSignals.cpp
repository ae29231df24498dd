/*
 * Ignores SIGXFSZ for the whole process; the action it replaces is not kept.
 */
#include "engine/platform/ProcessSignals.h"

#include <signal.h>

namespace engine {

void ProcessSignals::SetUp() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace engine
