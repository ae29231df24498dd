#pragma once
// What the copy and download benchmarks share: the 100 MiB source, timing a command-line program
// beside our loader, the loader driven by a frame loop, peak memory and the median.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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

extern char** environ;

namespace transfer_bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t FileSize = std::size_t{100} << 20;
constexpr int Runs = 5;
// Frames are stepped with a short pause, as a game at a high frame rate would give them.
constexpr auto FramePause = std::chrono::milliseconds(1);

inline void WriteSource(const fs::path& path) {
    std::vector<char> chunk(1 << 20);
    std::mt19937 random(42);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < FileSize; written += chunk.size()) {
        std::generate(chunk.begin(), chunk.end(), [&] { return static_cast<char>(random()); });
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
}

inline long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Seconds the program took to write `output` whole; complains when it failed. Removes the output.
inline double TimeProgram(std::vector<std::string> arguments, const fs::path& output) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    if (::posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", pointers[0]);
        return 0.0;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::chrono::duration<double> seconds = Clock::now() - start;
    std::error_code error;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        fs::file_size(output, error) != FileSize) {
        std::fprintf(stderr, "%s failed\n", pointers[0]);
    }
    fs::remove(output, error);
    return seconds.count();
}

// Steps frames until the loader's task ends; the seconds it took.
template <typename Task>
double StepUntilDone(engine::FrameLoop& frames, const Task& task, Clock::time_point start) {
    while (!task.IsCompleted()) {
        std::this_thread::sleep_for(FramePause);
        frames.Step(1.0f / 60.0f);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prints both rates, their ratio against the 0.9 goal and the peak memory growth.
inline void PrintComparison(const char* program, const std::vector<double>& programSeconds,
                            const std::vector<double>& loaderSeconds, long residentGrowthKiB,
                            const char* growthNote) {
    const double mebibytes = static_cast<double>(FileSize) / (1 << 20);
    const double programRate = mebibytes / Median(programSeconds);
    const double loaderRate = mebibytes / Median(loaderSeconds);
    std::printf("%-7s %8.1f MiB/s (median of %d)\n", (std::string(program) + ":").c_str(),
                programRate, Runs);
    std::printf("loader: %8.1f MiB/s (median of %d)\n", loaderRate, Runs);
    std::printf("ratio loader/%s: %.2f (goal >= 0.90)\n", program, loaderRate / programRate);
    std::printf("peak resident growth %s: %ld KiB\n", growthNote, residentGrowthKiB);
}

}  // namespace transfer_bench
