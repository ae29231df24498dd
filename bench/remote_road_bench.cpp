// The remote road behind a distant server, at the level of the downloads (no drawing): run by
// bench/remote-road.sh with the latency proxy in front of the test nginx.
//   remote_road_bench page BASE_URL RTT_MS MBIT CACHE KEYS…
//       times fetching an add-on page's objects (its description and every gallery picture) on a
//       connection already open, as after the list, against the floor of one round trip plus
//       the bytes at the link's rate; median of 5, each into an empty cache
//   remote_road_bench resume BASE_URL KEY CACHE ACCESS_LOG
//       downloads KEY resumably in a child process, kills it (SIGKILL) at half, downloads it
//       again and prints the bytes the second transfer carried against the object's size
//   remote_road_bench child BASE_URL KEY CACHE      the killed download
// TLS peers are verified against CURL_CA_BUNDLE.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "loading/HttpDownload.h"
#include "loading/TransferEngine.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace catalogue;

std::unique_ptr<HttpDownload> StartDownload(const std::string& url, const fs::path& cache,
                                            const std::string& key, DownloadSettings settings) {
    auto download = std::make_unique<HttpDownload>(url, FileInFolder{cache, key}, settings);
    download->Start();
    return download;
}

void WaitFor(const std::vector<std::unique_ptr<HttpDownload>>& downloads) {
    for (const auto& download : downloads) {
        while (!download->IsFinished()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (download->Result() != 200) {
            std::fprintf(stderr, "a download answered %d\n", download->Result());
            std::exit(1);
        }
    }
}

int Page(const std::string& base, double rttMs, double mbit, const fs::path& cache,
         const std::vector<std::string>& keys) {
    std::vector<double> seconds;
    std::uint64_t bytes = 0;
    for (int run = 0; run < 5; ++run) {
        fs::remove_all(cache);
        fs::remove_all(HttpDownload::PrivateFolder(cache));
        // The list first: the connection is open when the card is tapped.
        std::vector<std::unique_ptr<HttpDownload>> list;
        list.push_back(StartDownload(base + "/objectsList.txt", cache, "objectsList.txt", {}));
        WaitFor(list);
        const auto start = Clock::now();
        std::vector<std::unique_ptr<HttpDownload>> page;
        for (const std::string& key : keys) {
            page.push_back(StartDownload(base + "/" + key, cache, key, {}));
        }
        WaitFor(page);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        bytes = 0;
        for (const std::string& key : keys) {
            bytes += fs::file_size(cache / key);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const double floor =
        rttMs / 1000.0 + (mbit > 0 ? static_cast<double>(bytes) * 8 / (mbit * 1e6) : 0);
    const TransferEngine::Counts counts = TransferEngine::Shared().Statistics();
    std::printf(
        "page of %zu objects, %llu bytes: median %.0f ms (min %.0f, max %.0f), floor %.0f ms, "
        "ratio %.2f; %llu connections for %llu transfers\n",
        keys.size(), static_cast<unsigned long long>(bytes), seconds[2] * 1000,
        seconds.front() * 1000, seconds.back() * 1000, floor * 1000, seconds[2] / floor,
        static_cast<unsigned long long>(counts.connectionsOpened),
        static_cast<unsigned long long>(counts.transfersBegun));
    return 0;
}

DownloadSettings Resumable() {
    DownloadSettings settings;
    settings.resume = DownloadSettings::Resume::Partial;
    return settings;
}

std::uint64_t PartialSize(const fs::path& cache) {
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(HttpDownload::PrivateFolder(cache) / "partial", error)) {
        if (entry.path().extension() == ".resume") {
            return entry.file_size();
        }
    }
    return 0;
}

int Child(const std::string& base, const std::string& key, const fs::path& cache) {
    std::vector<std::unique_ptr<HttpDownload>> download;
    download.push_back(StartDownload(base + "/" + key, cache, key, Resumable()));
    WaitFor(download);
    return 0;
}

// The bytes and status of the last access-log line naming the key.
std::pair<int, std::uint64_t> LastAnswer(const fs::path& accessLog, const std::string& key) {
    std::ifstream log(accessLog);
    std::pair<int, std::uint64_t> answer{0, 0};
    for (std::string line; std::getline(log, line);) {
        const std::size_t request = line.find("\"GET ");
        if (request == std::string::npos || line.find(key, request) == std::string::npos) {
            continue;
        }
        unsigned long long bytes = 0;
        std::sscanf(line.c_str() + line.find("\" ", request) + 2, "%d %llu", &answer.first, &bytes);
        answer.second = bytes;
    }
    return answer;
}

int Resume(const std::string& base, const std::string& key, const fs::path& cache,
           const fs::path& accessLog) {
    fs::remove_all(cache);
    fs::remove_all(HttpDownload::PrivateFolder(cache));
    std::string program = fs::read_symlink("/proc/self/exe").string();
    std::string mode = "child";
    std::string baseArgument = base;
    std::string keyArgument = key;
    std::string cacheArgument = cache.string();
    char* argv[] = {program.data(),     mode.data(),          baseArgument.data(),
                    keyArgument.data(), cacheArgument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        return 1;
    }
    // The object's size from a HEAD-less guess: wait for half of what the caller names.
    const std::uint64_t size = std::stoull(std::getenv("OBJECT_SIZE"));
    while (PartialSize(cache) < size / 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::uint64_t kept = PartialSize(cache);
    HttpDownload::RemoveLeftovers(cache);
    std::vector<std::unique_ptr<HttpDownload>> again;
    again.push_back(StartDownload(base + "/" + key, cache, key, Resumable()));
    WaitFor(again);
    // nginx writes the line when the answer is done.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto [answer, bytes] = LastAnswer(accessLog, key);
    std::printf(
        "killed at %.1f %% kept; the restart answered %d with %llu bytes: %.1f %% of the "
        "object again (%s)\n",
        100.0 * static_cast<double>(kept) / static_cast<double>(size), answer,
        static_cast<unsigned long long>(bytes),
        100.0 * static_cast<double>(bytes) / static_cast<double>(size),
        fs::file_size(cache / key) == size ? "whole" : "NOT WHOLE");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "page" && argc >= 7) {
        return Page(argv[2], std::atof(argv[3]), std::atof(argv[4]), argv[5],
                    std::vector<std::string>(argv + 6, argv + argc));
    }
    if (mode == "resume" && argc == 6) {
        return Resume(argv[2], argv[3], argv[4], argv[5]);
    }
    if (mode == "child" && argc == 5) {
        return Child(argv[2], argv[3], argv[4]);
    }
    std::fprintf(stderr, "usage: see the head of bench/remote_road_bench.cpp\n");
    return 2;
}
