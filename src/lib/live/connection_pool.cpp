/*
 * Runs each connection on a thread of its own, starting a new thread only when no idle one can
 * take the job and fewer than maxThreads_ exist. enqueue() marks a job refused when open_ has
 * already reached the limit; the worker that runs it sets the thread-local flag, which the handler
 * reads through refusingCurrent(). open_ falls only when a worker finishes a job.
 */
#include "lib/live/connection_pool.h"

namespace zephra::live {

namespace {

// Threads kept beyond the limit, to refuse the connections that come past it.
constexpr size_t spareThreads = 8;

// Per thread, so each worker sees only the flag of the job it is running.
thread_local bool refusing = false;

} // namespace

ConnectionPool::ConnectionPool(size_t maxConnections)
    : maxConnections_(maxConnections), maxThreads_(maxConnections + spareThreads) {}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

bool ConnectionPool::refusingCurrent() {
    return refusing;
}

void ConnectionPool::enqueue(std::function<void()> connection) {
    std::lock_guard lock(mutex_);
    // Refusal is decided when the job is queued: with a limit of 4 and 4 open, the fifth is
    // refused even if one closes before it runs.
    jobs_.push_back(Job{std::move(connection), open_ >= maxConnections_});
    ++open_;
    if (idle_ >= jobs_.size() || threads_.size() >= maxThreads_) {
        jobReady_.notify_one();
        return;
    }
    threads_.emplace_back([this] { work(); });
}

void ConnectionPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    jobReady_.notify_all();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

void ConnectionPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        jobReady_.wait(lock, [this] { return !jobs_.empty() || shuttingDown_; });
        --idle_;
        if (jobs_.empty()) {
            return; // shutting down with nothing left to serve
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        refusing = job.refused;
        job.connection();
        refusing = false;
        lock.lock();
        --open_;
    }
}

} // namespace zephra::live
