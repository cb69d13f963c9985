#pragma once

// The workers of the live result server. Each connection is served by one thread (an
// event stream holds its thread for as long as the visitor stays), so the pool grows
// with the connections, up to a limit. A connection beyond the limit is still taken by
// one of a few spare threads, which answers it at once with 503 and closes it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace zephra::live {

class ConnectionPool : public httplib::TaskQueue {
public:
    explicit ConnectionPool(size_t maxConnections);
    ~ConnectionPool() override;

    void enqueue(std::function<void()> connection) override;
    void shutdown() override;

    // True inside the thread of a connection that came beyond the limit.
    static bool refusingCurrent();

private:
    struct Job {
        std::function<void()> connection;
        bool refused = false;
    };
    void work();

    const size_t maxConnections_;
    const size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    size_t open_ = 0; // connections queued or being served
    bool shuttingDown_ = false;
};

} // namespace zephra::live
