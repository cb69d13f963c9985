#pragma once

// The live result server: read-only pages and JSON of the season's races, kept up to
// date through server-sent events. It answers GET and HEAD on a fixed set of addresses
// and nothing else; no address reaches the file system.
//
//   GET /                           the races, newest first
//   GET /race/{id}                  a race's result (?category=, ?q=, ?tv=1)
//   GET /api/races                  the races as JSON
//   GET /api/races/{id}/results     a race's result as JSON (?category=)
//   GET /api/races/{id}/events      text/event-stream: "results" on each change,
//                                   "heartbeat" when nothing changed for a while

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zephra::live {

class RaceFeed;

struct LiveServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080; // 0: any free port
    // Connections served at once; the ones beyond get 503. Every open page holds one
    // for its event stream.
    size_t maxConnections = 1000;
    // How often the database is asked whether anything was committed: a look costs a
    // few microseconds, and half of it is the average wait of an event.
    std::chrono::milliseconds pollInterval{100};
    // How often an event stream with nothing new sends a "heartbeat" event, whose data is
    // this interval in milliseconds: a page that hears nothing for twice as long knows
    // its connection is lost, however quietly it was lost.
    std::chrono::milliseconds heartbeat{15000};
};

class LiveServer {
public:
    // Opens the database read-only (throws DatabaseError) and binds the address (throws
    // UserError when it is taken or not this machine's); serving starts on a thread.
    LiveServer(const std::filesystem::path& database, LiveServerOptions options);
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    int port() const { return port_; }
    const std::string& host() const { return options_.host; }

    // Closes every connection and waits for the serving thread. Called by the destructor.
    void stop();

private:
    void route();

    LiveServerOptions options_;
    std::unique_ptr<RaceFeed> feed_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    int listeningSocket_ = -1;
    std::thread thread_;
};

} // namespace zephra::live
