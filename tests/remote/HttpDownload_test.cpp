// Downloads side by side on the run's one engine: a slow check of one cached copy holds up no
// other download, and a download cancelled during its check never asks the server.

#include "loading/HttpDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/CancellationToken.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue::testserver {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Holds a copy check until the test lets it go.
class Latch {
public:
    // Lets it go at the latest when the test ends, before the download's destructor waits for it.
    struct Guard {
        Latch& latch;
        ~Guard() { latch.Release(); }
    };

    void Hold() {
        std::unique_lock lock(_mutex);
        _held = true;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _released; });
    }
    bool WaitHeld() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _held; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = false;
    bool _released = false;
};

class HttpDownloadTest : public RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        // Only this run's requests count: a repeated test asks for the same paths.
        _logStart = ReadFile(AccessLog()).size();
    }

    static fs::path AccessLog() { return TestServer::Runtime() / "logs/access.log"; }

    static bool WaitFinished(const HttpDownload& download) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!download.IsFinished() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return download.IsFinished();
    }

    // A download of the served file into the cache whose copy check is held by the latch.
    HttpDownload HeldByItsCheck(const std::string& name) {
        WriteFile(served / name, "{\"served\": true}");
        WriteFile(cache / name, "{\"cached\": true}");
        DownloadSettings settings;
        settings.copyCheck = [this](const fs::path&) -> std::optional<std::string> {
            latch.Hold();
            return std::nullopt;
        };
        return HttpDownload(Own().bucketUrl + "/" + name, {cache, name}, settings);
    }

    int Requests(const std::string& name) const {
        const std::string log = ReadFile(AccessLog()).substr(_logStart);
        const std::string needle = "GET /files/" + TestName() + "/" + name + " ";
        int count = 0;
        for (auto at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
            ++count;
        }
        return count;
    }

    Latch latch;

private:
    std::size_t _logStart = 0;
};

TEST_F(HttpDownloadTest, ASlowCopyCheckHoldsUpNoOtherDownload) {
    HttpDownload held = HeldByItsCheck("held.json");
    const Latch::Guard letGo{latch};
    held.Start();
    ASSERT_TRUE(latch.WaitHeld());
    WriteFile(served / "other.json", "{\"other\": true}");
    HttpDownload other(Own().bucketUrl + "/other.json", {cache, "other.json"}, DownloadSettings{});
    other.Start();

    EXPECT_TRUE(WaitFinished(other));
    EXPECT_EQ(other.Result(), 200);
    EXPECT_EQ(ReadFile(cache / "other.json"), "{\"other\": true}");
    EXPECT_FALSE(held.IsFinished());
    EXPECT_EQ(Requests("held.json"), 0);
    latch.Release();
    EXPECT_TRUE(WaitFinished(held));
    EXPECT_EQ(held.Result(), 200);
    EXPECT_EQ(ReadFile(cache / "held.json"), "{\"served\": true}");
    EXPECT_EQ(Requests("held.json"), 1);
}

TEST_F(HttpDownloadTest, ADownloadCancelledDuringItsCheckNeverAsksTheServer) {
    HttpDownload held = HeldByItsCheck("held.json");
    const Latch::Guard letGo{latch};
    held.Start();
    ASSERT_TRUE(latch.WaitHeld());
    held.Cancel();
    latch.Release();

    EXPECT_TRUE(WaitFinished(held));
    EXPECT_THROW(held.Result(), engine::OperationCancelled);
    EXPECT_EQ(ReadFile(cache / "held.json"), "{\"cached\": true}");
    EXPECT_EQ(Requests("held.json"), 0);
}

}  // namespace
}  // namespace catalogue::testserver
