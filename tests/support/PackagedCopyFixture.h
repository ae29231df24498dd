#pragma once
// Fixture for tests that copy packaged assets: a packaged assets folder and a data folder of the
// test's own, the log captured, an analytics file in the test's folder, and frames to step until a
// load ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Paths.h"
#include "loading/LoadResult.h"
#include "tests/support/PollUntil.h"

namespace testfiles {

class PackagedCopyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::SetCurrent();
        _root = std::filesystem::path(::testing::TempDir()) /
                ("packaged-copy-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_root);
        assets = _root / "assets";
        data = _root / "data";
        std::filesystem::create_directories(assets);
        std::filesystem::create_directories(data);
        _previousAssets = engine::Paths::PackagedAssetsPath();
        _previousData = engine::Paths::PersistentDataPath();
        engine::Paths::SetPackagedAssetsPath(assets);
        engine::Paths::SetPersistentDataPath(data);
        engine::Analytics::Instance().SetFile(_root / "analytics.jsonl");
        engine::Log::SetEchoToStandardError(false);
        _logListener =
            engine::Log::AddListener([this](engine::LogLevel level, const std::string& message) {
                log += message + "\n";
                if (level >= engine::LogLevel::Error) {
                    errors.push_back(message);
                }
            });
    }

    void TearDown() override {
        engine::TaskScheduler::Instance().Clear();
        engine::Log::RemoveListener(_logListener);
        engine::Log::SetEchoToStandardError(true);
        engine::Analytics::Instance().SetFile(std::nullopt);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(_root);
        engine::Paths::SetPackagedAssetsPath(_previousAssets);
        engine::Paths::SetPersistentDataPath(_previousData);
    }

    // Steps frames until the task completes.
    catalogue::LoadResult Finish(const engine::Task<catalogue::LoadResult>& task) {
        EXPECT_TRUE(testwait::PollUntil([&] { return task.IsCompleted(); }, [this] { Step(); }))
            << "the load did not end";
        return task.IsCompleted() ? task.Result() : catalogue::LoadResult::InProgress;
    }

    // One frame; the copy runs on a worker, so give it a moment.
    void Step() {
        _frames.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    const std::filesystem::path& Root() const { return _root; }

    std::filesystem::path assets;
    std::filesystem::path data;
    // Every message logged during the test, and the error-level ones on their own.
    std::string log;
    std::vector<std::string> errors;

private:
    std::filesystem::path _root;
    std::filesystem::path _previousAssets;
    std::filesystem::path _previousData;
    engine::Scene _scene;
    engine::FrameLoop _frames{_scene};
    int _logListener = 0;
};

}  // namespace testfiles
