// Parsing and shuffling an object list of 100 000 records, as start-up does, against Python's
// json.loads of the same bytes in the same run: two rounds of 5 runs each, side by side, so that
// both meet the same load of the machine; medians of the 10. Both are measured warm, with what
// the last run freed sorted out by the allocator outside the measurement. Prints both times and
// their ratio (goal: at least 5 times faster), and what filling the storage with the 100 000
// remote records costs in time and resident memory.

#include <fcntl.h>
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
#include <sstream>
#include <string>
#include <vector>

#include "data/AddonPageDataStorage.h"
#include "data/ObjectsList.h"
#include "engine/platform/Paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Records = 100000;
constexpr int Runs = 5;
constexpr int Rounds = 2;

// Keys shaped like the bucket builder's: a name, a description, a preview, four pictures, a file.
std::string ObjectList() {
    std::string text = "[\n";
    for (int i = 0; i < Records; ++i) {
        const std::string id = "addon-" + std::to_string(i);
        text += std::string(i == 0 ? "" : ",\n") + "  {\"AddonNameFileKey\": \"names/" + id +
                ".json\", \"PreviewImageKey\": \"pictures/" + id +
                "/preview.jpg\", \"DescriptionKey\": \"descriptions/" + id +
                ".json\", \"ImageKeys\": [\"pictures/" + id + "/1.jpg\", \"pictures/" + id +
                "/2.jpg\", \"pictures/" + id + "/3.jpg\", \"pictures/" + id +
                "/4.jpg\"], \"AddonKey\": \"addons/" + id + ".mcaddon\"}";
    }
    return text + "\n]\n";
}

// glibc defers sorting freed small blocks until a larger request comes; that request is made here.
void SettleAllocator() {
    std::free(std::malloc(4096));
}

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds of json.loads on the file's bytes, one per run, as Python measures it; none on failure.
std::vector<double> PythonSeconds(const fs::path& file) {
    const std::string program =
        "import json, sys, time\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "times = []\n"
        "for _ in range(" +
        std::to_string(Runs) +
        "):\n"
        "    start = time.perf_counter(); json.loads(data); times.append(time.perf_counter() - "
        "start)\n"
        "print(' '.join(str(t) for t in times))\n";
    const fs::path output = file.parent_path() / "python.txt";
    std::string source = program;
    std::string path = file.string();
    char* arguments[] = {const_cast<char*>("python3"), const_cast<char*>("-c"), source.data(),
                         path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, "python3", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        std::fprintf(stderr, "cannot start python3 (scripts/install-deps.sh installs it)\n");
        return {};
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<double> times;
    std::ifstream in(output);
    for (double seconds = 0.0; in >> seconds;) {
        times.push_back(seconds);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? times : std::vector<double>{};
}

}  // namespace

int main() {
    const fs::path root =
        engine::Paths::TemporaryPath() / ("object-list-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const fs::path file = root / "objectsList.txt";
    std::string text = ObjectList();
    // Parsed where it stands, as start-up parses the file it has read.
    text.reserve(text.size() + catalogue::ObjectsList::Padding);
    std::ofstream(file, std::ios::binary) << text;

    std::vector<double> parseSeconds;
    std::vector<double> readSeconds;
    std::vector<double> pythonSeconds;
    std::size_t records = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (int run = 0; run < Runs; ++run) {
            {
                const auto start = Clock::now();
                const catalogue::ObjectsList list =
                    catalogue::ObjectsList::Parse(text, catalogue::ObjectsList::Order::Shuffled);
                parseSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                records = list.Records.size();
            }
            SettleAllocator();
            {
                const auto start = Clock::now();
                const catalogue::ObjectsList list = catalogue::ObjectsList::Read(
                    file, std::uint64_t{1} << 30, catalogue::ObjectsList::Order::Shuffled);
                readSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
            SettleAllocator();
        }
        const std::vector<double> python = PythonSeconds(file);
        if (python.empty()) {
            std::printf("python3 json.loads: not measured\n");
            fs::remove_all(root);
            return 1;
        }
        pythonSeconds.insert(pythonSeconds.end(), python.begin(), python.end());
    }
    fs::remove_all(root);

    // The records themselves make their loaders only when a part is asked for.
    catalogue::AddonPageDataStorage storage;
    const long residentBefore = PeakResidentKiB();
    const auto fillStart = Clock::now();
    storage.SetKeys(catalogue::ObjectsList::Parse(text).Records,
                    {"http://127.0.0.1:1/bucket", root / "cache"});
    const double fill = std::chrono::duration<double>(Clock::now() - fillStart).count();
    const long residentGrowth = PeakResidentKiB() - residentBefore;

    const double parse = Median(parseSeconds);
    const double python = Median(pythonSeconds);
    const int measured = Runs * Rounds;
    std::printf("object list: %d records, %.1f MiB\n", Records,
                static_cast<double>(text.size()) / (1 << 20));
    std::printf("parse + shuffle:          %8.1f ms (median of %d, %zu records)\n", parse * 1e3,
                measured, records);
    std::printf("read + parse + shuffle:   %8.1f ms (median of %d)\n", Median(readSeconds) * 1e3,
                measured);
    std::printf("python3 json.loads:       %8.1f ms (median of %d)\n", python * 1e3, measured);
    std::printf("ratio python/ours: %.1f (goal >= 5)\n", python / parse);
    std::printf(
        "storage filled with the records: %.1f ms (parse included), %ld KiB resident more\n",
        fill * 1e3, residentGrowth);
    return 0;
}
