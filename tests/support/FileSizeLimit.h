#pragma once
// A full disk for tests, made with the process's file size limit.

#include <signal.h>
#include <sys/resource.h>

#include <csignal>

namespace testfiles {

// Files grow no larger than the limit while it lives; writes beyond it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        SetForProcess(bytes);
    }
    // The limit for the rest of the process, with SIGXFSZ left as the process has it: for a child
    // process that shows what the app's own start-up makes of the limit.
    static void SetForProcess(rlim_t bytes) {
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _saved{};
    void (*_previousHandler)(int) = nullptr;
};

}  // namespace testfiles
