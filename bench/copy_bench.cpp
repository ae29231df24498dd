// Copy of a 100 MiB packaged asset through FileLoaderFromStreamingAssets, driven by a frame loop,
// against `cp` of the same file in the same run. Prints both throughputs, their ratio and how much
// the peak resident memory grew during the loader's copies.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/TransferBench.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "loading/FileLoaderFromStreamingAssets.h"

namespace {

using namespace transfer_bench;
using namespace catalogue;

double CopyWithCp(const fs::path& from, const fs::path& to) {
    return TimeProgram({"cp", from.string(), to.string()}, to);
}

double CopyWithLoader(engine::FrameLoop& frames, const fs::path& copy) {
    FileLoaderFromStreamingAssets loader("big.bin");
    const auto start = Clock::now();
    engine::Task<LoadResult> task = loader.Load();
    const double seconds = StepUntilDone(frames, task, start);
    if (task.Result() != LoadResult::Success) {
        std::fprintf(stderr, "loader failed: %s\n", LoadResultName(task.Result()).data());
    }
    fs::remove(copy);
    return seconds;
}

}  // namespace

int main() {
    engine::MainThread::SetCurrent();
    const fs::path root =
        engine::Paths::TemporaryPath() / ("copy-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "assets");
    fs::create_directories(root / "data");
    engine::Paths::SetPackagedAssetsPath(root / "assets");
    engine::Paths::SetPersistentDataPath(root / "data");
    WriteSource(root / "assets/big.bin");

    engine::Scene scene;
    engine::FrameLoop frames(scene);
    std::vector<double> cpSeconds;
    std::vector<double> loaderSeconds;
    // Warm the page cache so neither side pays for the first read.
    CopyWithCp(root / "assets/big.bin", root / "data/cp.bin");
    const long residentBefore = PeakResidentKiB();
    for (int run = 0; run < Runs; ++run) {
        cpSeconds.push_back(CopyWithCp(root / "assets/big.bin", root / "data/cp.bin"));
        loaderSeconds.push_back(CopyWithLoader(frames, root / "data/big.bin"));
    }
    const long residentGrowth = PeakResidentKiB() - residentBefore;
    fs::remove_all(root);

    PrintComparison("cp", cpSeconds, loaderSeconds, residentGrowth, "during the copies");
    return 0;
}
