#pragma once
// Fixture for tests against the test server: a data folder of the test's own with its cache
// folder, the log captured, and frames stepped (with a short real pause, as the transfers run on
// worker threads) until a load ends or a condition holds. A test that times what happens between
// transfers settles them: each frame then waits for the transfers running, so that the clock
// stands still while they run, however busy the machine is.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "loading/LoaderInFile.h"
#include "tests/remote/TestServer.h"
#include "tests/support/Files.h"
#include "tests/support/PackagedCopyFixture.h"

namespace testserver {

class RemoteFixture : public testfiles::PackagedCopyFixture {
protected:
    void SetUp() override {
        PackagedCopyFixture::SetUp();
        engine::Time::Reset();
        cache = data / "cache";
        // Files a test serves for itself: unique per test, so tests may run side by side.
        served = TestServer::Served() / "files" / TestName();
        std::filesystem::remove_all(served);
        std::filesystem::create_directories(served);
    }
    void TearDown() override {
        std::filesystem::remove_all(served);
        PackagedCopyFixture::TearDown();
    }

    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        return name;
    }

    // Objects of the builder's bucket; the cache folder of this test.
    LoaderInFile::Place Bucket() const { return {TestServer::Url() + "/bucket", cache}; }
    // This test's own files.
    LoaderInFile::Place Own() const { return {TestServer::Url() + "/files/" + TestName(), cache}; }
    LoaderInFile::Place At(const std::string& path) const {
        return {TestServer::Url() + path, cache};
    }

    // Steps frames of `frameSeconds` until the condition holds or `realSeconds` have passed.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 15.0,
                   float frameSeconds = 1.0f / 60.0f) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            if (settleTransfers) {
                engine::BackgroundWork::WaitForTransfers(std::chrono::seconds(30));
                engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(30));
            }
            _frames.Step(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    LoadResult Await(const engine::Task<LoadResult>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); })) << "the load did not end";
        return task.IsCompleted() ? task.Result() : LoadResult::InProgress;
    }

    // Every file below the folder, relative to it, sorted.
    static std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> files;
        if (!std::filesystem::exists(folder)) {
            return files;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) {
                files.push_back(std::filesystem::relative(entry.path(), folder));
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // "old copy", dated long before any object of the server, so that a newer answer replaces it.
    static void WriteOldCopy(const std::filesystem::path& path) {
        testfiles::WriteFile(path, "old copy");
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) - std::chrono::hours(24 * 365 * 10));
    }

    // How many requests for the path the server answered with the status.
    static int Answers(const std::string& path, int status) {
        const std::string log = testfiles::ReadFile(TestServer::Runtime() / "logs/access.log");
        const std::string needle = "GET " + path + " HTTP/1.1\" " + std::to_string(status) + " ";
        int count = 0;
        for (auto at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
            ++count;
        }
        return count;
    }

    std::string Reports() const { return testfiles::ReadFile(Root() / "analytics.jsonl"); }

    std::filesystem::path cache;
    std::filesystem::path served;
    bool settleTransfers = false;
    // The scene the frames step.
    engine::Scene scene;

private:
    engine::FrameLoop _frames{scene};
};

}  // namespace testserver
