#pragma once
// The one HTTP client of a run: every transfer runs in one libcurl multi handle on one worker
// thread, so connections (HTTP/2 streams over TLS when the server offers it, kept-alive HTTP/1.1
// otherwise, at most MaxHostConnections a host), DNS answers and TLS sessions are shared by all
// downloads. Transfers wait their turn by priority, then in order of submission; a transfer
// cancelled before its turn is never begun. Submit, Cancel, SetPriority and Counts may be called
// from any thread; a job's Begin and End run on the worker and must not block: local work that
// may take long (checks of files on disk) is the job's Prepare, run on one of a few preparation
// workers before the job waits its turn. TLS peers are verified against the authorities of
// SetAuthorities, else those CURL_CA_BUNDLE names, else the system's.

#include <curl/curl.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loading/TransferPriority.h"

namespace catalogue {

class TransferEngine {
public:
    static constexpr long MaxHostConnections = 6;
    // Jobs prepared at once: one slow check (a large picture's decode, a whole archive read) then
    // holds up neither the transfers nor the checks of the others, and cores stay for the frames.
    static constexpr int PreparationWorkers = 4;

    struct Job {
        // At the job's turn: a configured easy handle that the job owns and keeps alive until End,
        // or null when there is nothing to transfer.
        std::function<CURL*()> begin;
        // Exactly once: libcurl's result, or none when the job was cancelled (before or during its
        // transfer), Begin gave no handle, or the engine stopped. The handle is out of the multi.
        std::function<void(std::optional<CURLcode>)> end;
        // Optional, before the job waits its turn, on a preparation worker (by priority, then in
        // order of submission): work that may block, such as reading files. Not run for a job
        // cancelled before; must not throw. What it leaves is seen by Begin and End.
        std::function<void()> prepare;
    };
    using Id = std::uint64_t;

    struct Counts {
        // Sockets the client opened, so a test or benchmark can see connections being reused.
        std::uint64_t connectionsOpened = 0;
        std::uint64_t transfersBegun = 0;
        // Cancelled before their turn came.
        std::uint64_t transfersNotBegun = 0;
    };

    // The engine of the run, started at first use and stopped at exit.
    static TransferEngine& Shared();

    TransferEngine();
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;
    // Ends every job still waiting or running (End without a result) and stops the worker.
    ~TransferEngine();

    Id Submit(Job job, TransferPriority priority);
    // Nothing when the job has already ended.
    void Cancel(Id id);
    // Moves a waiting job to another priority; nothing once it has begun.
    void SetPriority(Id id, TransferPriority priority);
    Counts Statistics() const;
    // A file of trusted certificates for the transfers begun from now on.
    void SetAuthorities(const std::string& bundleFile);

private:
    struct Entry {
        Id id = 0;
        Job job;
        TransferPriority priority = TransferPriority::Prefetch;
        CURL* easy = nullptr;
        // Guarded by _mutex: cancelled before its turn (while it waited for or ran its Prepare).
        bool cancelled = false;
    };
    using Queue = std::map<std::pair<TransferPriority, Id>, std::unique_ptr<Entry>>;

    void Run();
    void RunPreparations();
    void TakeCommands();
    // Whether a transfer was begun.
    bool BeginWaiting();
    void EndRunning(CURL* easy, std::optional<CURLcode> result);
    void EndWaiting(std::unique_ptr<Entry> entry);
    std::size_t RunningLimit() const;

    static curl_socket_t OpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
    static void LockShare(CURL*, curl_lock_data data, curl_lock_access, void* self);
    static void UnlockShare(CURL*, curl_lock_data data, void* self);

    CURLM* _multi = nullptr;
    CURLSH* _share = nullptr;
    std::mutex _shareLocks[CURL_LOCK_DATA_LAST];

    mutable std::mutex _mutex;
    // Guarded by _mutex: what other threads asked for since the worker last looked.
    std::vector<std::unique_ptr<Entry>> _submitted;
    std::vector<Id> _cancelled;
    std::vector<std::pair<Id, TransferPriority>> _reprioritised;
    bool _stopping = false;
    // Jobs waiting for a preparation worker, and those a worker prepares now (owned by it).
    Queue _unprepared;
    std::map<Id, Entry*> _preparing;
    bool _stoppingPreparations = false;
    std::condition_variable _preparationWanted;
    Id _nextId = 1;
    Counts _counts;
    std::string _authorities;

    // Worker only.
    Queue _waiting;
    std::map<CURL*, std::unique_ptr<Entry>> _running;
    bool _multiplexed = false;

    std::thread _worker;
    std::vector<std::thread> _preparers;
};

}  // namespace catalogue
