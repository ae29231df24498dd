// A 100 MiB download from the test nginx on the loopback through FileLoaderByLink, driven by a
// frame loop, against the curl command line fetching the same address in the same run (median of
// 5 each, alternating). Prints both throughputs, their ratio (goal: at least 0.9) and how much the
// peak resident memory grew during the loader's downloads (goal: under 16 MiB). Starts and stops
// a test server of its own.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "loading/FileLoaderByLink.h"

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

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

double DownloadWithCurl(const std::string& url, const fs::path& to) {
    std::string target = to.string();
    std::string address = url;
    char* arguments[] = {const_cast<char*>("curl"),
                         const_cast<char*>("-sS"),
                         const_cast<char*>("-o"),
                         target.data(),
                         address.data(),
                         nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (::posix_spawnp(&child, "curl", nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "cannot start curl\n");
        return 0.0;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::chrono::duration<double> seconds = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || fs::file_size(to) != FileSize) {
        std::fprintf(stderr, "curl failed\n");
    }
    fs::remove(to);
    return seconds.count();
}

double DownloadWithLoader(engine::FrameLoop& frames, const std::string& url,
                          const fs::path& folder) {
    FileLoaderByLink loader;
    const auto start = Clock::now();
    engine::Task<int> task = loader.Load(url, {folder, "loader.bin"});
    while (!task.IsCompleted()) {
        std::this_thread::sleep_for(FramePause);
        frames.Step(1.0f / 60.0f);
    }
    const std::chrono::duration<double> seconds = Clock::now() - start;
    if (task.IsFaulted() || task.Result() != 200 ||
        fs::file_size(folder / "loader.bin") != FileSize) {
        std::fprintf(stderr, "the loader failed\n");
    }
    fs::remove(folder / "loader.bin");
    return seconds.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    engine::MainThread::SetCurrent();
    const fs::path server = fs::path(CATALOGUE_BENCH_SERVER);
    const std::string script = CATALOGUE_TEST_SERVER_SCRIPT;
    if (!Run("'" + script + "' start '" + server.string() + "' '" + CATALOGUE_BUILD_BUCKET + "' '" +
             CATALOGUE_SOURCE_ASSETS_DIR + "' >/dev/null")) {
        std::fprintf(stderr, "the test server did not start\n");
        return 1;
    }
    WriteSource(server / "www/files/download.bin");
    std::string port;
    std::ifstream(server / "port") >> port;
    const std::string url = "http://127.0.0.1:" + port + "/files/download.bin";
    const fs::path folder =
        engine::Paths::TemporaryPath() / ("download-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);

    engine::Scene scene;
    engine::FrameLoop frames(scene);
    std::vector<double> curlSeconds;
    std::vector<double> loaderSeconds;
    // Warm the server's page cache and the loader's first-use set-up.
    DownloadWithCurl(url, folder / "curl.bin");
    DownloadWithLoader(frames, url, folder);
    const long residentBefore = PeakResidentKiB();
    for (int run = 0; run < Runs; ++run) {
        curlSeconds.push_back(DownloadWithCurl(url, folder / "curl.bin"));
        loaderSeconds.push_back(DownloadWithLoader(frames, url, folder));
    }
    const long residentGrowth = PeakResidentKiB() - residentBefore;
    fs::remove_all(folder);
    Run("'" + script + "' stop '" + server.string() + "'");

    const double mebibytes = static_cast<double>(FileSize) / (1 << 20);
    const double curlRate = mebibytes / Median(curlSeconds);
    const double loaderRate = mebibytes / Median(loaderSeconds);
    std::printf("curl:   %8.1f MiB/s (median of %d)\n", curlRate, Runs);
    std::printf("loader: %8.1f MiB/s (median of %d)\n", loaderRate, Runs);
    std::printf("ratio loader/curl: %.2f (goal >= 0.90)\n", loaderRate / curlRate);
    std::printf("peak resident growth during the downloads: %ld KiB (goal < 16384)\n",
                residentGrowth);
    return 0;
}
