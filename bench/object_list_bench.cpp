// Parsing and shuffling an object list of 100 000 records, as start-up does, against Python's
// json.loads of the same bytes in the same run (median of 5 each). Prints both times and their
// ratio (goal: at least 5 times faster).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/ListShuffle.h"
#include "data/ObjectsList.h"
#include "engine/platform/Paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Records = 100000;
constexpr int Runs = 5;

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds of json.loads on the file's bytes, median of `Runs`, as Python measures it; 0 on failure.
double PythonSeconds(const fs::path& file) {
    const std::string program =
        "import json, sys, time\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "times = []\n"
        "for _ in range(" +
        std::to_string(Runs) +
        "):\n"
        "    start = time.perf_counter(); json.loads(data); times.append(time.perf_counter() - "
        "start)\n"
        "print(sorted(times)[len(times) // 2])\n";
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
        return 0.0;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    double seconds = 0.0;
    std::ifstream(output) >> seconds;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : 0.0;
}

}  // namespace

int main() {
    const fs::path root =
        engine::Paths::TemporaryPath() / ("object-list-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const fs::path file = root / "objectsList.txt";
    const std::string text = ObjectList();
    std::ofstream(file, std::ios::binary) << text;

    std::vector<double> parseSeconds;
    std::vector<double> readSeconds;
    std::size_t records = 0;
    for (int run = 0; run < Runs; ++run) {
        auto start = Clock::now();
        catalogue::ObjectsList list = catalogue::ObjectsList::Parse(text);
        catalogue::ListShuffle::Shuffle(list.Records);
        parseSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        records = list.Records.size();

        start = Clock::now();
        catalogue::ObjectsList fromFile =
            catalogue::ObjectsList::Read(file, std::uint64_t{1} << 30);
        catalogue::ListShuffle::Shuffle(fromFile.Records);
        readSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double python = PythonSeconds(file);
    fs::remove_all(root);

    const double parse = Median(parseSeconds);
    std::printf("object list: %d records, %.1f MiB\n", Records,
                static_cast<double>(text.size()) / (1 << 20));
    std::printf("parse + shuffle:          %8.1f ms (median of %d, %zu records)\n", parse * 1e3,
                Runs, records);
    std::printf("read + parse + shuffle:   %8.1f ms (median of %d)\n", Median(readSeconds) * 1e3,
                Runs);
    if (python <= 0.0) {
        std::printf("python3 json.loads: not measured\n");
        return 1;
    }
    std::printf("python3 json.loads:       %8.1f ms (median of %d)\n", python * 1e3, Runs);
    std::printf("ratio python/ours: %.1f (goal >= 5)\n", python / parse);
    return 0;
}
