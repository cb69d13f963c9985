#include "lib/live/live_server.h"

#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/live/background_program.h"
#include "lib/live/connection_pool.h"
#include "lib/live/gzip_text.h"
#include "lib/live/live_assets.h"
#include "lib/live/live_json.h"
#include "lib/live/live_pages.h"
#include "lib/live/race_feed.h"
#include "lib/live/row_search.h"
#include "lib/live/web_text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <httplib.h>
#include <memory>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <utility>

namespace zephra::live {

namespace {

constexpr auto htmlType = "text/html; charset=utf-8";
constexpr auto jsonType = "application/json; charset=utf-8";
// Longer paths lead nowhere: no address of the server is anywhere near this long.
constexpr size_t maxPathLength = 200;
constexpr size_t maxSearchLength = 100;

std::optional<int64_t> raceIdOf(const httplib::Request& request) {
    int64_t id = 0;
    const auto text = request.matches[1].str();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

// The list a request names; nothing for an unknown name.
std::optional<LiveCategory> categoryOf(const httplib::Request& request) {
    if (!request.has_param("category")) {
        return LiveCategory::All;
    }
    return liveCategoryFromKey(request.get_param_value("category"));
}

bool isApi(const httplib::Request& request) {
    return request.path.rfind("/api/", 0) == 0;
}

void notFound(const httplib::Request& request, httplib::Response& response,
              std::string_view message) {
    response.status = 404;
    if (isApi(request)) {
        response.set_content(errorJson(message), jsonType);
    } else {
        response.set_content(notFoundPage(), htmlType);
    }
}

std::string statusMessage(int status) {
    switch (status) {
    case 400:
        return "Bad request";
    case 404:
        return "Not found";
    case 405:
        return "Only GET and HEAD are answered";
    case 413:
        return "Request too large";
    case 414:
        return "Address too long";
    case 503:
        return "Too many connections, try again shortly";
    default:
        return fmt::format("Error {}", status);
    }
}

// Settles once which coding the answer may take: the request keeps "Accept-Encoding:
// gzip" when the client takes gzip and no such header otherwise, so that neither the
// kept texts nor what cpp-httplib compresses by itself go out in a coding the client
// refused (its own reading ignores the weights, and would pick brotli).
void settleEncoding(const httplib::Request& request) {
    std::string accepted;
    const auto [first, last] = request.headers.equal_range("Accept-Encoding");
    for (auto header = first; header != last; ++header) {
        accepted += header->second + ",";
    }
    auto& headers = const_cast<httplib::Request&>(request).headers;
    headers.erase("Accept-Encoding");
    if (acceptsGzip(accepted)) {
        headers.emplace("Accept-Encoding", "gzip");
    }
}

// Whether the answer may go out in gzip, once settleEncoding has read the request.
bool takesGzip(const httplib::Request& request) {
    return request.has_header("Accept-Encoding");
}

// Whether the client holds the text this tag names: If-None-Match lists its tags, or "*".
// Tags are compared weakly, as a condition on a GET is.
bool holds(const httplib::Request& request, std::string_view tag) {
    const auto opaque = [](std::string_view t) { return t.substr(0, 2) == "W/" ? t.substr(2) : t; };
    const auto header = request.get_header_value("If-None-Match");
    std::string_view tags = header;
    while (!tags.empty()) {
        const auto end = tags.find(',');
        auto held = tags.substr(0, end);
        tags = end == std::string_view::npos ? std::string_view{} : tags.substr(end + 1);
        held.remove_prefix(std::min(held.find_first_not_of(" \t"), held.size()));
        held = held.substr(0, held.find_last_not_of(" \t") + 1);
        if (held == "*" || (!held.empty() && opaque(held) == opaque(tag))) {
            return true;
        }
    }
    return false;
}

// How a kept text may be cached: a tag that names it (none: it is made for this request
// alone), and whether a client keeps it for a while or asks each time whether it changed.
struct Freshness {
    std::string tag;
    const char* cacheControl = "no-cache";
};

// The style sheet, script and icon change only with the program, and their tag with
// them; a page loaded in the hour after reuses them without asking.
constexpr auto staticCacheControl = "public, max-age=3600";

// Sends a text kept in a snapshot as it is, compressed when the client takes gzip, or
// only its tag when the client holds it already. The snapshot stays alive while the text
// is written; nothing is copied or compressed again.
void sendKept(const httplib::Request& request, httplib::Response& response,
              std::shared_ptr<const void> keeper, const std::string& plain,
              const std::string& gzipped, const char* type, const Freshness& freshness) {
    servePagesLast();
    const bool compressed = !gzipped.empty() && takesGzip(request);
    // The kept text is final: cpp-httplib would otherwise compress it once more for each
    // request, which costs a crowd of phones far more CPU than serving it.
    const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
    response.set_header("Vary", "Accept-Encoding");
    response.set_header("Cache-Control", freshness.cacheControl);
    if (!freshness.tag.empty()) {
        response.set_header("ETag", freshness.tag);
        if (holds(request, freshness.tag)) {
            response.status = 304;
            return;
        }
    }
    const std::string* body = compressed ? &gzipped : &plain;
    if (compressed) {
        response.set_header("Content-Encoding", "gzip");
    }
    response.set_content_provider(
        body->size(), type,
        [keeper = std::move(keeper), body](size_t offset, size_t length, httplib::DataSink& sink) {
            constexpr size_t slice = 256 * 1024;
            return sink.write(body->data() + offset, std::min(length, slice));
        });
}

// A file of the page's own, with its compressed form and tag made once for the server.
struct StaticFile {
    std::string plain;
    std::string gzipped;
    std::string tag;
    const char* type;
};

std::shared_ptr<const StaticFile> staticFile(std::string_view text, const char* type) {
    return std::make_shared<const StaticFile>(
        StaticFile{std::string(text), gzipText(text), textTag(text), type});
}

struct StreamState {
    int64_t raceId = 0;
    LiveCategory list = LiveCategory::All;
    std::chrono::milliseconds heartbeat{};
    uint64_t seen = 0;
    bool started = false;
    std::chrono::steady_clock::time_point lastWrite;
};

// The event that tells a page its stream is alive, and how often it will hear it.
std::string heartbeatEvent(std::chrono::milliseconds interval) {
    return "event: heartbeat\ndata: " + std::to_string(interval.count()) + "\n\n";
}

// One turn of a visitor's event stream. The first sends the reconnection delay, a
// heartbeat and the race unless the visitor has it already. The others wait for a change
// until the next heartbeat is due, so that a stream with nothing to send takes no turn on
// the processor meanwhile. False ends the stream.
bool streamTurn(RaceFeed& feed, StreamState& state, httplib::DataSink& sink) {
    if (feed.stopped()) {
        return false;
    }
    std::string text;
    const bool first = !state.started;
    if (first) {
        state.started = true;
        text = "retry: 3000\n\n";
    } else {
        const auto untilHeartbeat = std::chrono::duration_cast<std::chrono::milliseconds>(
            state.heartbeat - (std::chrono::steady_clock::now() - state.lastWrite));
        feed.waitForNewer(
            state.raceId, state.list, state.seen,
            std::clamp(untilHeartbeat, std::chrono::milliseconds(1), state.heartbeat));
        if (feed.stopped()) {
            return false;
        }
    }
    const auto catchup = feed.eventsSince(state.raceId, state.list, state.seen);
    if (catchup.gone) {
        return false;
    }
    for (const auto& event : catchup.events) {
        text += event->plain;
    }
    state.seen = catchup.version;
    const auto now = std::chrono::steady_clock::now();
    if (first || (catchup.events.empty() && now - state.lastWrite >= state.heartbeat)) {
        text += heartbeatEvent(state.heartbeat);
    }
    if (text.empty()) {
        return true;
    }
    state.lastWrite = now;
    return sink.write(text.data(), text.size());
}

} // namespace

LiveServer::LiveServer(const std::filesystem::path& database, LiveServerOptions options)
    : options_(std::move(options)),
      feed_(std::make_unique<RaceFeed>(database, options_.pollInterval)),
      server_(std::make_unique<httplib::Server>()) {
    const size_t maxConnections = options_.maxConnections;
    server_->new_task_queue = [maxConnections] { return new ConnectionPool(maxConnections); };
    // A client that sends nothing, reads nothing or idles is dropped after a few seconds.
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
    server_->set_keep_alive_timeout(5);
    server_->set_keep_alive_max_count(100);
    server_->set_payload_max_length(1024);
    server_->set_tcp_nodelay(true);
    // Nothing of the server may be shown inside another site's frame, where a visitor could
    // be led to click what they do not see; X-Frame-Options says so to older browsers.
    server_->set_default_headers(
        {{"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
         {"X-Frame-Options", "DENY"},
         {"X-Content-Type-Options", "nosniff"},
         {"Referrer-Policy", "no-referrer"}});
    // Only SO_REUSEADDR: a second server on the same port must fail, not share it.
    server_->set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket_ = socket;
    });
    route();

    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else if (server_->bind_to_port(options_.host, options_.port)) {
        port_ = options_.port;
    }
    if (port_ <= 0) {
        feed_->stop();
        throw UserError(translate("Live", "Cannot serve on %1:%2: the address is in use or not "
                                          "one of this machine's.")
                            .arg(options_.host, options_.port));
    }
    // Room for a crowd of phones connecting at once.
    ::listen(listeningSocket_, 1024);
    auto listenEnded = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, listenEnded] {
        server_->listen_after_bind();
        *listenEnded = true;
    });
    // The server's stop only reaches a listen that has begun: wait for it, so that a stop
    // right after the start cannot leave the listen running for ever.
    while (!server_->is_running() && !*listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LiveServer::~LiveServer() {
    stop();
}

void LiveServer::stop() {
    feed_->stop(); // ends every event stream
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LiveServer::route() {
    auto& server = *server_;
    RaceFeed* feed = feed_.get();
    const auto heartbeat = options_.heartbeat;
    // The versions of the races count from 1 again when a server starts: its tags carry
    // a mark of this start, so that a page kept from an earlier one is never taken for
    // the same.
    const auto start = fmt::format("{:08x}", std::random_device{}());
    const auto versionTag = [start](const RaceSnapshot& snapshot) {
        return Freshness{fmt::format("W/\"{}-{}\"", start, snapshot.version)};
    };

    server.set_pre_routing_handler([](const httplib::Request& request,
                                      httplib::Response& response) {
        settleEncoding(request);
        if (ConnectionPool::refusingCurrent()) {
            response.status = 503;
            response.set_header("Connection", "close");
            response.set_header("Retry-After", "5");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method != "GET" && request.method != "HEAD") {
            response.status = 405;
            response.set_header("Allow", "GET, HEAD");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.path.size() > maxPathLength || request.path.find("..") != std::string::npos ||
            request.path.find('\\') != std::string::npos ||
            request.path.find('\0') != std::string::npos) {
            notFound(request, response, "Not found");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // A request refused before routing has not been read for its coding yet.
        settleEncoding(request);
        if (!response.body.empty()) {
            return;
        }
        if (response.status == 404) {
            notFound(request, response, "Not found");
        } else if (isApi(request) || response.status == 405) {
            response.set_content(errorJson(statusMessage(response.status)), jsonType);
        } else {
            response.set_content(statusMessage(response.status) + "\n",
                                 "text/plain; charset=utf-8");
        }
    });

    server.Get("/", [feed](const httplib::Request& request, httplib::Response& response) {
        const auto races = feed->races();
        sendKept(request, response, races, races->page, races->pageGzip, htmlType,
                 Freshness{races->pageTag});
    });

    const std::pair<const char*, std::shared_ptr<const StaticFile>> files[] = {
        {"/static/live.css", staticFile(liveStyleSheet(), "text/css; charset=utf-8")},
        {"/static/icon.svg", staticFile(liveIcon(), "image/svg+xml")},
        {"/static/live.js", staticFile(liveScript(), "text/javascript; charset=utf-8")},
    };
    for (const auto& entry : files) {
        server.Get(entry.first, [file = entry.second](const httplib::Request& request,
                                                      httplib::Response& response) {
            sendKept(request, response, file, file->plain, file->gzipped, file->type,
                     Freshness{file->tag, staticCacheControl});
        });
    }

    server.Get(R"(/race/(\d{1,12}))",
               [feed, versionTag](const httplib::Request& request, httplib::Response& response) {
                   const auto id = raceIdOf(request);
                   const auto category = categoryOf(request);
                   const auto snapshot = id && category ? feed->race(*id, *category) : nullptr;
                   if (!snapshot) {
                       notFound(request, response, "No such race");
                       return;
                   }
                   const bool tv = request.get_param_value("tv") == "1";
                   auto search = request.get_param_value("q");
                   if (search.empty()) {
                       sendKept(request, response, snapshot, snapshot->page(tv),
                                snapshot->pageGzip(tv), htmlType, versionTag(*snapshot));
                       return;
                   }
                   servePagesLast();
                   response.set_header("Cache-Control", "no-cache");
                   // cpp-httplib compresses it when settleEncoding left gzip on the request.
                   response.set_header("Vary", "Accept-Encoding");
                   search.resize(std::min(search.size(), maxSearchLength));
                   RacePageContent content{
                       &snapshot->race, &snapshot->rows, *category, snapshot->version, tv, search};
                   response.set_content(racePage(content), htmlType);
               });

    server.Get("/api/races", [feed](const httplib::Request& request, httplib::Response& response) {
        const auto races = feed->races();
        sendKept(request, response, races, races->json, races->jsonGzip, jsonType,
                 Freshness{races->jsonTag});
    });

    server.Get(R"(/api/races/(\d{1,12})/results)",
               [feed, versionTag](const httplib::Request& request, httplib::Response& response) {
                   const auto id = raceIdOf(request);
                   const auto category = categoryOf(request);
                   if (!category) {
                       notFound(request, response, "No such category");
                       return;
                   }
                   const auto snapshot = id ? feed->race(*id, *category) : nullptr;
                   if (!snapshot) {
                       notFound(request, response, "No such race");
                       return;
                   }
                   sendKept(request, response, snapshot, snapshot->resultsJson(),
                            snapshot->resultsJsonGzip(), jsonType, versionTag(*snapshot));
               });

    // The clockings a search finds, for the page's script: the same search as the page's.
    server.Get(R"(/api/races/(\d{1,12})/search)",
               [feed](const httplib::Request& request, httplib::Response& response) {
                   const auto id = raceIdOf(request);
                   const auto snapshot = id ? feed->race(*id, LiveCategory::All) : nullptr;
                   if (!snapshot) {
                       notFound(request, response, "No such race");
                       return;
                   }
                   auto text = request.get_param_value("q");
                   text.resize(std::min(text.size(), maxSearchLength));
                   const RowSearch search(text);
                   std::string ids = R"({"ids":[)";
                   bool firstId = true;
                   for (const auto& row : snapshot->rows) {
                       if (search.matches(row)) {
                           ids += firstId ? "" : ",";
                           ids += std::to_string(row.clockingId);
                           firstId = false;
                       }
                   }
                   ids += "]}";
                   response.set_header("Cache-Control", "no-cache");
                   response.set_header("Vary", "Accept-Encoding");
                   response.set_content(ids, jsonType);
               });

    server.Get(R"(/api/races/(\d{1,12})/events)",
               [feed, heartbeat](const httplib::Request& request, httplib::Response& response) {
                   const auto id = raceIdOf(request);
                   const auto category = categoryOf(request);
                   if (!category) {
                       notFound(request, response, "No such category");
                       return;
                   }
                   auto state = std::make_shared<StreamState>();
                   if (!id || !feed->race(*id, *category)) {
                       notFound(request, response, "No such race");
                       return;
                   }
                   // The browser's own reconnection names the last event it had.
                   const auto since = request.has_header("Last-Event-ID")
                                          ? request.get_header_value("Last-Event-ID")
                                          : request.get_param_value("since");
                   std::from_chars(since.data(), since.data() + since.size(), state->seen);
                   response.set_header("Cache-Control", "no-cache");
                   state->raceId = *id;
                   state->list = *category;
                   state->heartbeat = heartbeat;
                   response.set_chunked_content_provider(
                       "text/event-stream", [feed, state](size_t, httplib::DataSink& sink) {
                           return streamTurn(*feed, *state, sink);
                       });
               });
}

} // namespace zephra::live
