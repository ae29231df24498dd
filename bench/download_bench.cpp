// A 100 MiB download from the test nginx on the loopback through FileLoaderByLink, driven by a
// frame loop, against the curl command line fetching the same address in the same run (median of
// 5 each, alternating). Prints both throughputs, their ratio (goal: at least 0.9) and how much the
// peak resident memory grew during the loader's downloads (goal: under 16 MiB). Starts and stops
// a test server of its own.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/TransferBench.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "loading/FileLoaderByLink.h"

namespace {

using namespace transfer_bench;
using namespace catalogue;

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

double DownloadWithCurl(const std::string& url, const fs::path& to) {
    return TimeProgram({"curl", "-sS", "-o", to.string(), url}, to);
}

double DownloadWithLoader(engine::FrameLoop& frames, const std::string& url,
                          const fs::path& folder) {
    FileLoaderByLink loader;
    const auto start = Clock::now();
    engine::Task<int> task = loader.Load(url, {folder, "loader.bin"});
    const double seconds = StepUntilDone(frames, task, start);
    if (task.IsFaulted() || task.Result() != 200 ||
        fs::file_size(folder / "loader.bin") != FileSize) {
        std::fprintf(stderr, "the loader failed\n");
    }
    fs::remove(folder / "loader.bin");
    return seconds;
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

    PrintComparison("curl", curlSeconds, loaderSeconds, residentGrowth,
                    "during the downloads (goal < 16384 KiB)");
    return 0;
}
