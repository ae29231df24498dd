// Stands in for the desktop's open-with program in tests and scripted runs. It writes what it
// received to "<its own path>.arguments": its parent's process id on the first line, then each
// argument followed by a NUL. How it then ends depends on the start of its file name, so one
// program serves every case through links:
//   record...          exits 0 (the file was handed over)
//   no-application...  exits 3 (xdg-open: no application for the file)
//   failing...         exits 1
//   hanging...         sleeps for a minute

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const std::string self = argv[0];
    {
        std::ofstream record(self + ".arguments", std::ios::binary | std::ios::trunc);
        record << ::getppid() << "\n";
        for (int i = 1; i < argc; ++i) {
            record << argv[i] << '\0';
        }
        if (!record.flush()) {
            std::perror("cannot write the record");
            return 70;
        }
    }
    const std::string name = std::filesystem::path(self).filename().string();
    if (name.starts_with("no-application")) {
        return 3;
    }
    if (name.starts_with("failing")) {
        return 1;
    }
    if (name.starts_with("hanging")) {
        std::this_thread::sleep_for(std::chrono::minutes(1));
    }
    return 0;
}
