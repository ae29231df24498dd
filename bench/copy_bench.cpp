// Copy of a 100 MiB packaged asset through FileLoaderFromStreamingAssets, driven by a frame loop,
// against `cp` of the same file in the same run. Prints both throughputs, their ratio and how much
// the peak resident memory grew during the loader's copies.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "loading/FileLoaderFromStreamingAssets.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t FileSize = std::size_t{100} << 20;
constexpr int Runs = 5;
// Frames are stepped with a short pause, as a game at a high frame rate would give them.
constexpr auto FramePause = std::chrono::milliseconds(1);

void WriteSource(const fs::path& path) {
    std::vector<char> chunk(1 << 20);
    std::mt19937 random(42);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < FileSize; written += chunk.size()) {
        std::generate(chunk.begin(), chunk.end(), [&] { return static_cast<char>(random()); });
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
}

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double CopyWithCp(const fs::path& from, const fs::path& to) {
    std::string source = from.string();
    std::string target = to.string();
    char* arguments[] = {const_cast<char*>("cp"), source.data(), target.data(), nullptr};
    auto start = Clock::now();
    pid_t child = 0;
    if (::posix_spawnp(&child, "cp", nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "cannot start cp\n");
        return 0.0;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::chrono::duration<double> seconds = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cp failed\n");
    }
    fs::remove(to);
    return seconds.count();
}

double CopyWithLoader(engine::FrameLoop& frames, const fs::path& copy) {
    FileLoaderFromStreamingAssets loader("big.bin");
    auto start = Clock::now();
    engine::Task<LoadResult> task = loader.Load();
    while (!task.IsCompleted()) {
        std::this_thread::sleep_for(FramePause);
        frames.Step(1.0f / 60.0f);
    }
    std::chrono::duration<double> seconds = Clock::now() - start;
    if (task.Result() != LoadResult::Success) {
        std::fprintf(stderr, "loader failed: %s\n", LoadResultName(task.Result()).data());
    }
    fs::remove(copy);
    return seconds.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    const double mebibytes = static_cast<double>(FileSize) / (1 << 20);
    const double cpRate = mebibytes / Median(cpSeconds);
    const double loaderRate = mebibytes / Median(loaderSeconds);
    std::printf("cp:     %8.1f MiB/s (median of %d)\n", cpRate, Runs);
    std::printf("loader: %8.1f MiB/s (median of %d)\n", loaderRate, Runs);
    std::printf("ratio loader/cp: %.2f (goal >= 0.90)\n", loaderRate / cpRate);
    std::printf("peak resident growth during the copies: %ld KiB\n", residentGrowth);
    return 0;
}
