#pragma once
// Signal dispositions the process takes at start-up. A write beyond the file size limit then fails
// with EFBIG, which every writer reports as a full disk, instead of killing the process.

namespace engine {

class ProcessSignals {
public:
    static void SetUp();
};

}  // namespace engine
