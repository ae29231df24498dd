/*
 * Runs HTTP transfers for callers on other threads by passing commands to one worker that drives
 * the libcurl multi handle. Submitted jobs go through an optional preparation thread into
 * _submitted, then TakeCommands moves them to _waiting, BeginWaiting to _running, and EndRunning
 * or EndWaiting reports their end. Callers change only the lists guarded by _mutex and then wake
 * the thread concerned, while _waiting and _running belong to the worker alone and need no lock.
 * The jobs' callbacks are called with _mutex released, so they may call back into the engine.
 * Shutdown stops the preparation threads first and the worker second.
 */
#include "loading/TransferEngine.h"

#include <sys/socket.h>

#include <cstdlib>
#include <stdexcept>

namespace catalogue {

namespace {

// How long the worker sleeps in one wait when nothing happens; a command wakes it at once.
constexpr int IdleWaitMilliseconds = 1000;
// Streams started at once over a multiplexed connection: enough to fill a screen's pictures in
// one round trip, few enough that a later visible request does not queue behind many others.
constexpr std::size_t MultiplexedRunning = 32;
// Idle connections kept for reuse.
constexpr long ConnectionCacheSize = 16;

void InitialiseCurlOnce() {
    // The static runs the global initialisation once, even with several threads arriving together,
    // and keeps its result, so after a failure later calls throw as well.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw std::runtime_error(std::string("cannot start the HTTP client: ") +
                                 curl_easy_strerror(initialised));
    }
}

// Searches linearly because the queue is ordered by priority first and callers know only the id.
// Returns end() when the id is not queued.
template <class Queue>
typename Queue::iterator FindJob(Queue& queue, std::uint64_t id) {
    auto it = queue.begin();
    while (it != queue.end() && it->first.second != id) {
        ++it;
    }
    return it;
}

// Moves a queued job to another priority; whether it was queued.
template <class Queue>
bool Reprioritise(Queue& queue, std::uint64_t id, TransferPriority priority) {
    const auto it = FindJob(queue, id);
    if (it == queue.end()) {
        return false;
    }
    // Extracting the node lets its key change without moving the entry itself. The id stays in the
    // key, so the job keeps its place by age: job 7 moved to the priority of jobs 5 and 9 lands
    // between them.
    auto node = queue.extract(it);
    node.key().first = priority;
    node.mapped()->priority = priority;
    queue.insert(std::move(node));
    return true;
}

}  // namespace

TransferEngine& TransferEngine::Shared() {
    static TransferEngine engine;
    return engine;
}

TransferEngine::TransferEngine() {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    _share = curl_share_init();
    if (_multi == nullptr || _share == nullptr) {
        // Either handle may be null here; the cleanup calls answer null with an error code, so
        // whichever one was created is released.
        curl_multi_cleanup(_multi);
        curl_share_cleanup(_share);
        throw std::runtime_error("cannot start the HTTP client");
    }
    // libcurl calls these around its use of shared data. USERDATA hands them this engine, whose
    // _shareLocks holds one mutex for each kind of data.
    curl_share_setopt(_share, CURLSHOPT_LOCKFUNC, &TransferEngine::LockShare);
    curl_share_setopt(_share, CURLSHOPT_UNLOCKFUNC, &TransferEngine::UnlockShare);
    curl_share_setopt(_share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_multi_setopt(_multi, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxHostConnections);
    curl_multi_setopt(_multi, CURLMOPT_MAXCONNECTS, ConnectionCacheSize);
    // Peers are verified against the system's authorities unless the run names others.
    if (const char* bundle = std::getenv("CURL_CA_BUNDLE"); bundle != nullptr && *bundle != '\0') {
        _authorities = bundle;
    }
    // The threads start last because they use the handles and settings made above.
    _worker = std::thread([this] { Run(); });
    for (int i = 0; i < PreparationWorkers; ++i) {
        _preparers.emplace_back([this] { RunPreparations(); });
    }
}

TransferEngine::~TransferEngine() {
    {
        std::lock_guard lock(_mutex);
        // Preparation threads stop before the worker because they add to _submitted and wake
        // _multi. A job handed over after the worker's final sweep would never get its End.
        _stoppingPreparations = true;
    }
    _preparationWanted.notify_all();
    // A preparation under way hands its job over before the worker ends every job left.
    for (std::thread& preparer : _preparers) {
        preparer.join();
    }
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Cuts short a poll that could otherwise delay the join by up to IdleWaitMilliseconds.
    curl_multi_wakeup(_multi);
    _worker.join();
    curl_multi_cleanup(_multi);
    curl_share_cleanup(_share);
}

TransferEngine::Id TransferEngine::Submit(Job job, TransferPriority priority) {
    auto entry = std::make_unique<Entry>();
    entry->job = std::move(job);
    entry->priority = priority;
    const bool toPrepare = static_cast<bool>(entry->job.prepare);
    Id id = 0;
    {
        std::lock_guard lock(_mutex);
        // Numbering under the lock makes ids rise in order of submission, which is what breaks
        // ties between equal priorities in the queues.
        id = entry->id = _nextId++;
        if (toPrepare) {
            _unprepared.emplace(std::make_pair(priority, id), std::move(entry));
        } else {
            _submitted.push_back(std::move(entry));
        }
    }
    if (toPrepare) {
        // Only a preparation thread is woken; the worker has nothing to do for this job until
        // RunPreparations hands it over.
        _preparationWanted.notify_one();
    } else {
        curl_multi_wakeup(_multi);
    }
    return id;
}

// Where the job stands decides who acts: one not yet prepared is pulled out here, one being
// prepared is only flagged, and for the rest the id is left for TakeCommands, since only the
// worker may touch _waiting and _running.
void TransferEngine::Cancel(Id id) {
    {
        std::lock_guard lock(_mutex);
        if (auto it = FindJob(_unprepared, id); it != _unprepared.end()) {
            // Handed to the worker to end it there, as every job ends.
            auto entry = std::move(_unprepared.extract(it).mapped());
            entry->cancelled = true;
            _submitted.push_back(std::move(entry));
        } else if (auto preparing = _preparing.find(id); preparing != _preparing.end()) {
            // The preparation itself is not interrupted; TakeCommands sees the flag afterwards and
            // ends the job without beginning it.
            preparing->second->cancelled = true;
        } else {
            _cancelled.push_back(id);
        }
    }
    curl_multi_wakeup(_multi);
}

void TransferEngine::SetPriority(Id id, TransferPriority priority) {
    {
        std::lock_guard lock(_mutex);
        // No wake-up is needed here, as the preparation threads take whatever is first in the
        // queue when they next look.
        if (Reprioritise(_unprepared, id, priority)) {
            return;
        }
        if (auto preparing = _preparing.find(id); preparing != _preparing.end()) {
            // TakeCommands builds the waiting key from this field once the preparation is over.
            preparing->second->priority = priority;
            return;
        }
        _reprioritised.emplace_back(id, priority);
    }
    curl_multi_wakeup(_multi);
}

TransferEngine::Counts TransferEngine::Statistics() const {
    std::lock_guard lock(_mutex);
    return _counts;
}

void TransferEngine::SetAuthorities(const std::string& bundleFile) {
    std::lock_guard lock(_mutex);
    _authorities = bundleFile;
}

void TransferEngine::Run() {
    for (;;) {
        // Returns without taking anything once _stopping is set, and the check below then leaves
        // the loop.
        TakeCommands();
        {
            std::lock_guard lock(_mutex);
            if (_stopping) {
                break;
            }
        }
        const bool begun = BeginWaiting();
        int running = 0;
        CURLMcode step = curl_multi_perform(_multi, &running);
        bool ended = false;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                // EndRunning removes the handle from the multi, after which message may no longer
                // be read, so both values are passed on by copy first.
                EndRunning(message->easy_handle, message->data.result);
                ended = true;
            }
        }
        // A finished transfer makes room for a waiting one, and a new one wants driving at once.
        if (step == CURLM_OK && !begun && !ended) {
            step = curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        if (step != CURLM_OK) {
            // The multi handle itself is broken: every running transfer fails, later ones retry.
            while (!_running.empty()) {
                EndRunning(_running.begin()->first, CURLE_FAILED_INIT);
            }
        }
    }
    // Final sweep: running transfers, then waiting jobs, then those not yet taken over or
    // prepared, all ended without a result.
    while (!_running.empty()) {
        EndRunning(_running.begin()->first, std::nullopt);
    }
    while (!_waiting.empty()) {
        EndWaiting(std::move(_waiting.extract(_waiting.begin()).mapped()));
    }
    std::vector<std::unique_ptr<Entry>> left;
    {
        // Collected under the lock but ended outside it, because an End that calls the engine
        // would lock _mutex a second time.
        std::lock_guard lock(_mutex);
        left.swap(_submitted);
        for (auto& [key, entry] : _unprepared) {
            left.push_back(std::move(entry));
        }
        _unprepared.clear();
    }
    for (auto& entry : left) {
        EndWaiting(std::move(entry));
    }
}

void TransferEngine::RunPreparations() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _preparationWanted.wait(lock,
                                [&] { return _stoppingPreparations || !_unprepared.empty(); });
        if (_stoppingPreparations) {
            return;
        }
        // The map's first entry has the lowest priority value and, among equals, the lowest id.
        std::unique_ptr<Entry> entry = std::move(_unprepared.extract(_unprepared.begin()).mapped());
        // The raw pointer lets Cancel and SetPriority reach the entry while this thread owns it;
        // they change it only under _mutex.
        _preparing.emplace(entry->id, entry.get());
        // Released during the preparation so that other threads can submit, cancel and prepare
        // meanwhile.
        lock.unlock();
        entry->job.prepare();
        lock.lock();
        // Leaving _preparing and joining _submitted happen under one hold of the lock, so Cancel
        // cannot miss the job in between.
        _preparing.erase(entry->id);
        _submitted.push_back(std::move(entry));
        curl_multi_wakeup(_multi);
    }
}

void TransferEngine::TakeCommands() {
    std::vector<std::unique_ptr<Entry>> submitted;
    std::vector<Id> cancelled;
    std::vector<std::pair<Id, TransferPriority>> reprioritised;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) {
            return;
        }
        // The lists are taken together, so a cancellation or priority change never arrives before
        // the job it names. Submissions are handled first for the same reason.
        submitted.swap(_submitted);
        cancelled.swap(_cancelled);
        reprioritised.swap(_reprioritised);
    }
    for (auto& entry : submitted) {
        if (entry->cancelled) {
            {
                std::lock_guard lock(_mutex);
                ++_counts.transfersNotBegun;
            }
            EndWaiting(std::move(entry));
            continue;
        }
        const auto key = std::make_pair(entry->priority, entry->id);
        _waiting.emplace(key, std::move(entry));
    }
    for (const auto& [id, priority] : reprioritised) {
        // An id that is no longer waiting has begun or ended, and the change is dropped.
        Reprioritise(_waiting, id, priority);
    }
    for (const Id id : cancelled) {
        bool found = false;
        for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
            if (it->first.second == id) {
                auto entry = std::move(_waiting.extract(it).mapped());
                {
                    std::lock_guard lock(_mutex);
                    ++_counts.transfersNotBegun;
                }
                EndWaiting(std::move(entry));
                found = true;
                break;
            }
        }
        for (auto it = _running.begin(); !found && it != _running.end(); ++it) {
            if (it->second->id == id) {
                // Erases the entry that it points to, so the loop must stop here. An id found in
                // neither map belongs to a job that has already ended.
                EndRunning(it->first, std::nullopt);
                break;
            }
        }
    }
}

// Jobs over the limit stay in _waiting, where they can still be reordered or dropped unbegun.
// Until a transfer has succeeded over HTTP/2 the limit is MaxHostConnections, which is 6.
std::size_t TransferEngine::RunningLimit() const {
    return _multiplexed ? MultiplexedRunning : static_cast<std::size_t>(MaxHostConnections);
}

bool TransferEngine::BeginWaiting() {
    bool begun = false;
    while (!_waiting.empty() && _running.size() < RunningLimit()) {
        auto entry = std::move(_waiting.extract(_waiting.begin()).mapped());
        CURL* easy = entry->job.begin ? entry->job.begin() : nullptr;
        // No handle means nothing to transfer: the job ends without a result and the next one gets
        // its turn.
        if (easy == nullptr) {
            EndWaiting(std::move(entry));
            continue;
        }
        curl_easy_setopt(easy, CURLOPT_SHARE, _share);
        // Makes a transfer wait for a connection still being set up, to see whether it can share
        // it, rather than open another at once.
        curl_easy_setopt(easy, CURLOPT_PIPEWAIT, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &TransferEngine::OpenSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
        {
            std::lock_guard lock(_mutex);
            if (!_authorities.empty()) {
                // libcurl copies the string, so a later SetAuthorities does not disturb this
                // transfer.
                curl_easy_setopt(easy, CURLOPT_CAINFO, _authorities.c_str());
            }
        }
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            entry->job.end(CURLE_FAILED_INIT);
            continue;
        }
        {
            std::lock_guard lock(_mutex);
            ++_counts.transfersBegun;
        }
        entry->easy = easy;
        _running.emplace(easy, std::move(entry));
        begun = true;
    }
    return begun;
}

// Takes the entry out of _running before calling End, and does nothing for a handle that is not
// there. A missing result means the transfer was cut off by a cancellation or by shutdown.
void TransferEngine::EndRunning(CURL* easy, std::optional<CURLcode> result) {
    auto it = _running.find(easy);
    if (it == _running.end()) {
        return;
    }
    auto entry = std::move(it->second);
    _running.erase(it);
    // An empty result is unequal to CURLE_OK, so only successful transfers move the limit. An
    // HTTP/2 success raises it from 6 to 32 and a later HTTP/1.1 success lowers it again;
    // transfers already running go on.
    if (result == CURLE_OK) {
        long version = 0;
        curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
        _multiplexed = version == CURL_HTTP_VERSION_2_0;
    }
    curl_multi_remove_handle(_multi, easy);
    // The job may keep its handle past the engine; the share must not stay in use by it.
    curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
    entry->job.end(result);
}

// Owns the entry, so the job and whatever its functions hold are released on return.
void TransferEngine::EndWaiting(std::unique_ptr<Entry> entry) {
    if (entry->job.end) {
        entry->job.end(std::nullopt);
    }
}

// libcurl calls this for a new connection but not for a reused one, which is what makes the count
// show reuse. It runs inside curl_multi_perform and locks _mutex, so the worker must not hold
// _mutex while driving the multi handle.
curl_socket_t TransferEngine::OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    auto* engine = static_cast<TransferEngine*>(self);
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) {
        std::lock_guard lock(engine->_mutex);
        ++engine->_counts.connectionsOpened;
    }
    return socket;
}

// The access kind is ignored, so shared readers exclude each other too. The kind of data is the
// index of its mutex, and UnlockShare must release that same one.
void TransferEngine::LockShare(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<TransferEngine*>(self)->_shareLocks[data].lock();
}

void TransferEngine::UnlockShare(CURL*, curl_lock_data data, void* self) {
    static_cast<TransferEngine*>(self)->_shareLocks[data].unlock();
}

}  // namespace catalogue
