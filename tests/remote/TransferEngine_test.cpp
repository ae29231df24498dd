/*
 * Runs the transfer engine against the real test server and checks connection sharing, order,
 * preparation and cancelling. A Fetch supplies the curl handle and collects the body, and its
 * promise carries the outcome from the engine's thread to the test. A Gate stops the engine at a
 * known point, so that the order of jobs does not depend on timing. Each Fetch and Gate must stay
 * alive until the jobs using it have ended.
 */
#include "loading/TransferEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/remote/TestServer.h"

namespace catalogue {
namespace {

using testserver::TestServer;

// Body and outcome of one GET run by the engine.
struct Fetch {
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    // Empty for a job that was cancelled or stopped, otherwise curl's own result.
    std::promise<std::optional<CURLcode>> ended;
    long version = 0;

    // The handle keeps the address of this object, so a Fetch must not move; the tests that need
    // many hold them by pointer.
    explicit Fetch(const std::string& url) {
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        // The plus turns the lambda into a plain function pointer, which a variadic call needs.
        // Returning fewer bytes than were given would make curl fail the transfer.
        curl_easy_setopt(
            easy.get(), CURLOPT_WRITEFUNCTION,
            +[](char* data, std::size_t size, std::size_t count, void* self) {
                static_cast<Fetch*>(self)->body.append(data, size * count);
                return size * count;
            });
    }

    TransferEngine::Job Job(std::function<void()> atBegin = {},
                            std::function<void()> prepare = {}) {
        return {[this, atBegin] {
                    if (atBegin) {
                        atBegin();
                    }
                    return easy.get();
                },
                [this](std::optional<CURLcode> result) {
                    // Read before the promise is set: once Wait returns, the test reads version
                    // and body from its own thread without a lock.
                    curl_easy_getinfo(easy.get(), CURLINFO_HTTP_VERSION, &version);
                    ended.set_value(result);
                },
                std::move(prepare)};
    }

    std::optional<CURLcode> Wait() {
        // A promise hands out its future once, so Wait may be called only once for each Fetch.
        auto future = ended.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    }
};

// Holds the worker inside the first job's Begin (or preparation workers inside Prepare) until
// released, so that the jobs submitted meanwhile all wait together.
class Gate {
public:
    void Hold() {
        std::unique_lock lock(_mutex);
        // Counts arrivals and never goes down. After Open, later callers are counted too but pass
        // straight through.
        ++_held;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _open; });
    }
    // Returns once that many threads are inside Hold, so the test knows the engine has really
    // stopped there.
    void WaitHeld(int holders = 1) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _held >= holders; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _held = 0;
};

// One protocol to test: where its address comes from, the version curl must report, and the limit
// on connections.
struct Road {
    const char* name;
    std::string (*base)();
    long version;
    std::uint64_t connectionsAtMost;
};

class TransferEngineRoads : public ::testing::TestWithParam<Road> {};

// Forty objects asked for at once, then twenty more: one multiplexed connection over HTTP/2,
// no more than the host limit over HTTP/1.1, and the second round opens none.
TEST_P(TransferEngineRoads, ManyObjectsShareFewConnections) {
    // One engine serves both rounds, so the second can use the connections left by the first.
    TransferEngine engine;
    engine.SetAuthorities(TestServer::CaBundle());
    const std::string url = GetParam().base() + "/bucket/objectsList.txt";
    for (int round : {40, 20}) {
        std::vector<std::unique_ptr<Fetch>> fetches;
        for (int i = 0; i < round; ++i) {
            fetches.push_back(std::make_unique<Fetch>(url));
            engine.Submit(fetches.back()->Job(), TransferPriority::Prefetch);
        }
        // Waiting for each one also keeps the fetches alive until their jobs have ended; the
        // vector is destroyed after the round.
        for (auto& fetch : fetches) {
            EXPECT_EQ(fetch->Wait(), CURLE_OK);
            EXPECT_FALSE(fetch->body.empty());
            EXPECT_EQ(fetch->version, GetParam().version);
        }
        EXPECT_LE(engine.Statistics().connectionsOpened, GetParam().connectionsAtMost);
    }
    // 40 and 20 objects, each fetched by a transfer of its own.
    EXPECT_EQ(engine.Statistics().transfersBegun, 60u);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TransferEngineRoads,
    ::testing::Values(Road{"Http1", &TestServer::Url, CURL_HTTP_VERSION_1_1,
                           static_cast<std::uint64_t>(TransferEngine::MaxHostConnections)},
                      Road{"Http2", &TestServer::SecureUrl, CURL_HTTP_VERSION_2_0, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TransferEngine, VisibleJobsBeginBeforePrefetchAndCancelledOnesNever) {
    TransferEngine engine;
    Gate gate;
    const std::string url = TestServer::Url() + "/bucket/objectsList.txt";
    std::mutex orderMutex;
    std::vector<std::string> order;
    // Makes a Begin callback that notes its name, so `order` shows when jobs began and not when
    // they ended.
    auto note = [&](std::string name) {
        return [&, name] {
            std::lock_guard lock(orderMutex);
            order.push_back(name);
        };
    };

    Fetch first(url);
    engine.Submit(first.Job([&] { gate.Hold(); }), TransferPriority::Visible);
    // From here the worker is stuck in the first job, so the next four jobs are all queued before
    // one is chosen.
    gate.WaitHeld();
    Fetch early(url), recycled(url), raised(url), onScreen(url);
    engine.Submit(early.Job(note("early prefetch")), TransferPriority::Prefetch);
    const auto recycledId =
        engine.Submit(recycled.Job(note("recycled")), TransferPriority::Visible);
    const auto raisedId = engine.Submit(raised.Job(note("raised")), TransferPriority::Prefetch);
    engine.Submit(onScreen.Job(note("on screen")), TransferPriority::Visible);
    engine.Cancel(recycledId);
    engine.SetPriority(raisedId, TransferPriority::Visible);
    gate.Open();

    EXPECT_EQ(first.Wait(), CURLE_OK);
    EXPECT_EQ(recycled.Wait(), std::nullopt);
    EXPECT_EQ(raised.Wait(), CURLE_OK);
    EXPECT_EQ(onScreen.Wait(), CURLE_OK);
    EXPECT_EQ(early.Wait(), CURLE_OK);
    // Raised was submitted before on screen and, once visible too, keeps that place. The early
    // prefetch came first of all but begins last, and recycled does not appear.
    EXPECT_EQ(order, (std::vector<std::string>{"raised", "on screen", "early prefetch"}));
    EXPECT_EQ(engine.Statistics().transfersNotBegun, 1u);
}

TEST(TransferEngine, ASlowPreparationHoldsUpNoOtherJob) {
    TransferEngine engine;
    Gate gate;
    const std::string url = TestServer::Url() + "/bucket/objectsList.txt";
    Fetch slow(url), other(url);
    std::atomic<bool> slowBegun{false};
    engine.Submit(slow.Job([&] { slowBegun = true; }, [&] { gate.Hold(); }),
                  TransferPriority::Visible);
    // Without this wait the other job might finish before the slow preparation had even started,
    // and the test would prove nothing.
    gate.WaitHeld();
    std::atomic<bool> otherPrepared{false};
    engine.Submit(other.Job({}, [&] { otherPrepared = true; }), TransferPriority::Prefetch);

    EXPECT_EQ(other.Wait(), CURLE_OK);
    EXPECT_TRUE(otherPrepared);
    // Its preparation is still held, and Begin must not run before that is done.
    EXPECT_FALSE(slowBegun);
    gate.Open();
    EXPECT_EQ(slow.Wait(), CURLE_OK);
    EXPECT_TRUE(slowBegun);
}

// With every preparation worker held, one job waits for its preparation and one is in it.
TEST(TransferEngine, AJobCancelledBeforeItsTurnIsNeverBegunNorPreparedIfItWaitedForThat) {
    TransferEngine engine;
    Gate gate;
    const std::string url = TestServer::Url() + "/bucket/objectsList.txt";
    std::atomic<int> begun{0};
    std::vector<std::unique_ptr<Fetch>> held;
    std::vector<TransferEngine::Id> heldIds;
    for (int i = 0; i < TransferEngine::PreparationWorkers; ++i) {
        held.push_back(std::make_unique<Fetch>(url));
        heldIds.push_back(engine.Submit(held.back()->Job([&] { ++begun; }, [&] { gate.Hold(); }),
                                        TransferPriority::Visible));
    }
    // With each worker occupied, the next job cannot start its preparation and has to queue.
    gate.WaitHeld(TransferEngine::PreparationWorkers);
    Fetch waiting(url);
    std::atomic<bool> waitingTouched{false};
    const auto waitingId =
        engine.Submit(waiting.Job([&] { waitingTouched = true; }, [&] { waitingTouched = true; }),
                      TransferPriority::Visible);
    engine.Cancel(waitingId);
    // This one is already inside its preparation, which runs to its end, so its outcome is awaited
    // only after the gate opens.
    engine.Cancel(heldIds[0]);

    // Ended at once, though every preparation worker is still held.
    EXPECT_EQ(waiting.Wait(), std::nullopt);
    gate.Open();
    EXPECT_EQ(held[0]->Wait(), std::nullopt);
    for (std::size_t i = 1; i < held.size(); ++i) {
        EXPECT_EQ(held[i]->Wait(), CURLE_OK);
    }
    EXPECT_FALSE(waitingTouched);
    // With four workers, for example, three jobs would begin: the cancelled one must not, even
    // though it was prepared.
    EXPECT_EQ(begun, TransferEngine::PreparationWorkers - 1);
    // The job that waited and the one cancelled during its preparation.
    EXPECT_EQ(engine.Statistics().transfersNotBegun, 2u);
}

TEST(TransferEngine, CancelEndsARunningTransferAndStoppingEndsTheRest) {
    // The fetches and the gate are declared outside the engine's block, so they outlive it: the
    // engine still reports to them while it is being destroyed.
    Fetch slow(TestServer::Url() + "/slow/big.bin");
    Fetch waiting(TestServer::Url() + "/slow/big.bin");
    Fetch holder(TestServer::Url() + "/bucket/objectsList.txt");
    Gate gate;
    {
        TransferEngine engine;
        const auto id = engine.Submit(slow.Job(), TransferPriority::Visible);
        // Gives the transfer time to get going, so that Cancel meets a running one.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        engine.Cancel(id);
        EXPECT_EQ(slow.Wait(), std::nullopt);
        // Fewer than 4194304 bytes arrived, so the transfer was cut short.
        EXPECT_LT(slow.body.size(), std::size_t{4} << 20);

        engine.Submit(holder.Job([&] { gate.Hold(); }), TransferPriority::Visible);
        engine.Submit(waiting.Job(), TransferPriority::Prefetch);
        // Lets the worker out of Begin before the engine is destroyed at the end of the block.
        gate.Open();
    }
    // Empty whether the job was still queued or already running when the engine stopped.
    EXPECT_EQ(waiting.Wait(), std::nullopt);
}

}  // namespace
}  // namespace catalogue
