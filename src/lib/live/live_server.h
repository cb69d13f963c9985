#pragma once

// The live result server: read-only pages and JSON of the season's races, kept up to
// date through server-sent events. It answers GET and HEAD on a fixed set of addresses
// and nothing else; no address reaches the file system. It stands on GNU libmicrohttpd:
// a few threads wait on epoll for every connection, and an event stream with nothing to
// send is set aside (suspended) until its race changes or its heartbeat is due.
//
//   GET /                           the races, newest first
//   GET /race/{id}                  a race's result (?category=, ?q=, ?tv=1)
//   GET /api/races                  the races as JSON
//   GET /api/races/{id}/results     a race's result as JSON (?category=)
//   GET /api/races/{id}/search      the clockings a search finds (?q=)
//   GET /api/races/{id}/events      text/event-stream: "results" on each change,
//                                   "heartbeat" when nothing changed for a while

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace zephra::live {

struct LiveServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080; // 0: any free port
    // Connections served at once; one beyond them is answered 503 with Retry-After and
    // closed. Every open page holds one for its event stream, which costs a few
    // kilobytes and no thread.
    size_t maxConnections = 10000;
    // Connections from one address at once; the ones beyond are closed unanswered.
    // Phones in the clubhouse each have an address of their own on its network.
    size_t maxConnectionsPerAddress = 1000;
    // The time a client has to send the whole head of a request, from its connection or
    // from the end of the answer before: a client that sends it a line at a time holds
    // its connection no longer than one that sends nothing.
    std::chrono::milliseconds headDeadline{10000};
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
    // UserError when it is taken or not this machine's); serving starts on threads of
    // its own.
    LiveServer(const std::filesystem::path& database, LiveServerOptions options);
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    int port() const;
    const std::string& host() const;

    // Ends every event stream, closes every connection and waits for the serving
    // threads. Called by the destructor.
    void stop();

    struct Site; // what the serving threads share

private:
    std::unique_ptr<Site> site_;
};

} // namespace zephra::live
