#include "lib/live/live_server.h"

#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/live/background_program.h"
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
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <microhttpd.h>
#include <mutex>
#include <netdb.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zephra::live {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto htmlType = "text/html; charset=utf-8";
constexpr auto jsonType = "application/json; charset=utf-8";
// Longer paths lead nowhere: no address of the server is anywhere near this long.
constexpr size_t maxPathLength = 200;
constexpr size_t maxSearchLength = 100;
// The threads that serve every connection.
constexpr unsigned servingThreads = 2;
// The memory of one connection: its request's head and what it is sending. A head
// larger than this is refused (a browser's is under 2 KB); a larger answer goes out in
// pieces. With 6,300 connections open, each kilobyte here is some 6 MB of the server's.
constexpr size_t connectionMemory = 4 * 1024;
// A connection idle this long is closed: a client that sends nothing, or reads nothing.
constexpr unsigned idleSeconds = 5;
// Connections taken beyond the limit only to be answered 503.
constexpr size_t refusedConnections = 256;
// The style sheet, script and icon change only with the program, and their tag with
// them; a page loaded in the hour after reuses them without asking.
constexpr auto staticCacheControl = "public, max-age=3600";

std::string statusMessage(unsigned status) {
    switch (status) {
    case 404:
        return "Not found";
    case 405:
        return "Only GET and HEAD are answered";
    case 503:
        return "Too many connections, try again shortly";
    default:
        return fmt::format("Error {}", status);
    }
}

// What one connection is doing, for the deadline of its request's head.
struct ConnectionState {
    int socket = -1;
    Clock::time_point waitingSince; // for the head of its next request
    bool inRequest = false;         // its head is whole; an answer is on its way
    bool shutDown = false;
    bool refused = false; // came beyond the connections served
};

// A text sent as it is, kept alive by its owner while it is written.
struct Piece {
    std::shared_ptr<const void> keeper;
    std::string_view text;
};

// A file of the page's own, with its compressed form and tag made once for the server.
struct StaticFile {
    std::string path;
    std::string plain;
    std::string gzipped;
    std::string tag;
    const char* type;
};

} // namespace

struct EventStream;

struct LiveServer::Site {
    LiveServerOptions options;
    std::unique_ptr<RaceFeed> feed;
    MHD_Daemon* daemon = nullptr;
    int port = 0;
    // The versions of the races count from the clock again when a server starts: its tags
    // carry a mark of this start, so that a page kept from an earlier one is never taken
    // for the same.
    std::string start = fmt::format("{:08x}", std::random_device{}());
    std::vector<std::shared_ptr<const StaticFile>> files;
    // The start of every stream, its heartbeat, and both as gzip segments.
    std::string retry = "retry: 3000\n\n";
    std::string heartbeat;
    std::string retryDeflated;
    std::string heartbeatDeflated;

    std::mutex connectionsMutex;
    std::unordered_set<ConnectionState*> connections;

    // The event streams, and the keeper that wakes them.
    std::mutex streamsMutex;
    std::unordered_set<EventStream*> streams;
    bool stopping = false;
    std::condition_variable keeperWake;
    bool changed = false;
    std::thread keeper;

    void keep();
    void wakeStreams(Clock::time_point now, Clock::time_point& next);
    void enforceHeadDeadline(Clock::time_point now);
};

// One visitor's event stream. The serving thread that writes it reads the feed and fills
// `pending`; with nothing to send, it sets the connection aside until the keeper wakes it.
struct EventStream {
    LiveServer::Site* site = nullptr;
    MHD_Connection* connection = nullptr;
    int64_t raceId = 0;
    LiveCategory list = LiveCategory::All;
    bool gzip = false;
    bool started = false;
    uint64_t seen = 0;
    Clock::time_point lastWrite;
    std::deque<Piece> pending;
    size_t offset = 0; // into pending.front()

    // Shared with the keeper, under the site's streamsMutex.
    bool suspended = false;
    uint64_t seenShared = 0;
    Clock::time_point heartbeatDue;

    void add(std::shared_ptr<const void> keeper, std::string_view text) {
        if (!text.empty()) {
            pending.push_back(Piece{std::move(keeper), text});
        }
    }

    // Queues what the visitor is to get now; false when the stream ends.
    bool fill() {
        const auto now = Clock::now();
        const bool first = !started;
        if (first) {
            started = true;
            if (gzip) {
                add(nullptr, gzipStreamHeader());
            }
            add(nullptr, gzip ? site->retryDeflated : site->retry);
        }
        const auto catchup = site->feed->eventsSince(raceId, list, seen);
        if (catchup.gone) {
            return false;
        }
        for (const auto& event : catchup.events) {
            add(event, gzip ? std::string_view(event->deflated()) : event->plain);
        }
        seen = catchup.version;
        if (first || (catchup.events.empty() && now - lastWrite >= site->options.heartbeat)) {
            add(nullptr, gzip ? site->heartbeatDeflated : site->heartbeat);
        }
        if (!pending.empty()) {
            lastWrite = now;
        }
        return true;
    }

    size_t copyOut(char* buffer, size_t room) {
        size_t written = 0;
        while (!pending.empty() && written < room) {
            const auto text = pending.front().text.substr(offset);
            const size_t n = std::min(text.size(), room - written);
            std::memcpy(buffer + written, text.data(), n);
            written += n;
            offset += n;
            if (offset == pending.front().text.size()) {
                pending.pop_front();
                offset = 0;
            }
        }
        return written;
    }

    // What MHD sends next: text, the end of the stream, or nothing for now, when the
    // connection is set aside until the keeper resumes it.
    ssize_t read(char* buffer, size_t room) {
        for (;;) {
            if (!pending.empty()) {
                return static_cast<ssize_t>(copyOut(buffer, room));
            }
            if (site->feed->stopped() || !fill()) {
                return MHD_CONTENT_READER_END_OF_STREAM;
            }
            if (!pending.empty()) {
                continue;
            }
            std::lock_guard lock(site->streamsMutex);
            if (site->stopping) {
                return MHD_CONTENT_READER_END_OF_STREAM;
            }
            // A change that came since fill() looked is sent now rather than after a
            // heartbeat: the keeper may have looked at this stream before it was set aside.
            if (site->feed->newestVersion(raceId, list) > seen) {
                continue;
            }
            seenShared = seen;
            heartbeatDue = lastWrite + site->options.heartbeat;
            suspended = true;
            MHD_suspend_connection(connection);
            return 0;
        }
    }
};

namespace {

ssize_t readStream(void* stream, uint64_t, char* buffer, size_t room) {
    return static_cast<EventStream*>(stream)->read(buffer, room);
}

// Called by MHD once the stream's connection is done with it, whether the visitor left
// or the server stops.
void freeStream(void* data) {
    auto* stream = static_cast<EventStream*>(data);
    {
        std::lock_guard lock(stream->site->streamsMutex);
        stream->site->streams.erase(stream);
    }
    delete stream;
}

// Escapes of a request's path and arguments are decoded as usual, save a NUL (%00), which
// stays as it was written, so that no path can end early.
size_t unescape(void*, MHD_Connection*, char* text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == '%' && hex(in[1]) >= 0 && hex(in[2]) >= 0) {
            const char decoded = static_cast<char>(hex(in[1]) * 16 + hex(in[2]));
            if (decoded != '\0') {
                *out++ = decoded;
                in += 2;
                continue;
            }
        }
        *out++ = *in;
    }
    *out = '\0';
    return static_cast<size_t>(out - text);
}

// One request, as the routes read it.
struct Request {
    MHD_Connection* connection;
    std::string_view path;

    std::optional<std::string> argument(const char* name) const {
        const char* value = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::string argumentOr(const char* name, std::string fallback = {}) const {
        return argument(name).value_or(std::move(fallback));
    }
    // Every header of this name, joined by commas as lists are.
    std::string header(const char* name) const {
        struct Found {
            const char* name;
            std::string value;
        } found{name, {}};
        MHD_get_connection_values(
            connection, MHD_HEADER_KIND,
            [](void* data, MHD_ValueKind, const char* key, const char* value) {
                auto* f = static_cast<Found*>(data);
                if (strcasecmp(key, f->name) == 0 && value != nullptr) {
                    f->value += f->value.empty() ? "" : ",";
                    f->value += value;
                }
                return MHD_YES;
            },
            &found);
        return found.value;
    }
    bool hasHeader(const char* name) const {
        return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name) != nullptr;
    }
    bool takesGzip() const { return acceptsGzip(header("Accept-Encoding")); }
    bool isApi() const { return path.starts_with("/api/"); }
};

// An answer: a text kept by its owner, or one made for this request alone.
struct Answer {
    unsigned status = 200;
    const char* type = htmlType;
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<const void> keeper;
    std::string_view body;
    std::string owned;
};

void addSafetyHeaders(MHD_Response* response) {
    // Nothing of the server may be shown inside another site's frame, where a visitor could
    // be led to click what they do not see; X-Frame-Options says so to older browsers.
    MHD_add_response_header(response, "Content-Security-Policy",
                            "default-src 'self'; frame-ancestors 'none'");
    MHD_add_response_header(response, "X-Frame-Options", "DENY");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
}

MHD_Result reply(MHD_Connection* connection, Answer answer) {
    struct Body {
        std::shared_ptr<const void> keeper;
        std::string owned;
    };
    auto* body = new Body{std::move(answer.keeper), std::move(answer.owned)};
    const std::string_view text = body->keeper ? answer.body : std::string_view(body->owned);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        text.size(), const_cast<char*>(text.data()),
        [](void* data) { delete static_cast<Body*>(data); }, body);
    if (response == nullptr) {
        delete body;
        return MHD_NO;
    }
    addSafetyHeaders(response);
    if (answer.status != 304) {
        MHD_add_response_header(response, "Content-Type", answer.type);
    }
    for (const auto& [name, value] : answer.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    const auto result = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    return result;
}

Answer errorAnswer(const Request& request, unsigned status, std::string_view message) {
    Answer answer;
    answer.status = status;
    if (request.isApi() || status == 405) {
        answer.type = jsonType;
        answer.owned = errorJson(message);
    } else if (status == 404) {
        answer.owned = notFoundPage();
    } else {
        answer.type = "text/plain; charset=utf-8";
        answer.owned = std::string(message) + "\n";
    }
    return answer;
}

// Whether the client holds the text this tag names: If-None-Match lists its tags, or "*".
// Tags are compared weakly, as a condition on a GET is.
bool holds(const Request& request, std::string_view tag) {
    const auto opaque = [](std::string_view t) { return t.substr(0, 2) == "W/" ? t.substr(2) : t; };
    const auto header = request.header("If-None-Match");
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

// How a kept text may be cached: a tag that names it, and whether a client keeps it for
// a while or asks each time whether it changed.
struct Freshness {
    std::string tag;
    const char* cacheControl = "no-cache";
};

// A text kept in a snapshot, sent as it is, compressed when the client takes gzip, or
// only its tag when the client holds it already. Nothing is copied or compressed again.
Answer keptAnswer(const Request& request, std::shared_ptr<const void> keeper,
                  const std::string& plain, const std::string& gzipped, const char* type,
                  const Freshness& freshness) {
    Answer answer;
    answer.type = type;
    answer.headers = {{"Vary", "Accept-Encoding"}, {"Cache-Control", freshness.cacheControl}};
    if (!freshness.tag.empty()) {
        answer.headers.emplace_back("ETag", freshness.tag);
        if (holds(request, freshness.tag)) {
            answer.status = 304;
            return answer;
        }
    }
    const bool compressed = !gzipped.empty() && request.takesGzip();
    if (compressed) {
        answer.headers.emplace_back("Content-Encoding", "gzip");
    }
    answer.keeper = std::move(keeper);
    answer.body = compressed ? gzipped : plain;
    return answer;
}

// A text made for this request alone, compressed when the client takes gzip.
Answer madeAnswer(const Request& request, std::string text, const char* type) {
    Answer answer;
    answer.type = type;
    answer.headers = {{"Vary", "Accept-Encoding"}, {"Cache-Control", "no-cache"}};
    if (request.takesGzip()) {
        answer.headers.emplace_back("Content-Encoding", "gzip");
        answer.owned = gzipText(text);
    } else {
        answer.owned = std::move(text);
    }
    return answer;
}

// The race id of a path "<prefix><digits><suffix>"; nothing when it is not one.
std::optional<int64_t> raceIdIn(std::string_view path, std::string_view prefix,
                                std::string_view suffix) {
    if (!path.starts_with(prefix) || !path.ends_with(suffix) ||
        path.size() <= prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    const auto digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int64_t id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

// The list a request names; nothing for an unknown name.
std::optional<LiveCategory> categoryOf(const Request& request) {
    const auto key = request.argument("category");
    return key ? liveCategoryFromKey(*key) : std::optional(LiveCategory::All);
}

MHD_Result startStream(LiveServer::Site& site, const Request& request, int64_t raceId,
                       LiveCategory list) {
    auto* stream = new EventStream;
    stream->site = &site;
    stream->connection = request.connection;
    stream->raceId = raceId;
    stream->list = list;
    stream->gzip = request.takesGzip();
    // The browser's own reconnection names the last event it had; it wins over since=.
    auto since = request.header("Last-Event-ID");
    if (since.empty()) {
        since = request.argumentOr("since");
    }
    std::from_chars(since.data(), since.data() + since.size(), stream->seen);
    stream->lastWrite = Clock::now();
    {
        std::lock_guard lock(site.streamsMutex);
        site.streams.insert(stream);
    }
    MHD_Response* response =
        MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 4096, readStream, stream, freeStream);
    if (response == nullptr) {
        freeStream(stream);
        return MHD_NO;
    }
    addSafetyHeaders(response);
    MHD_add_response_header(response, "Content-Type", "text/event-stream");
    MHD_add_response_header(response, "Cache-Control", "no-cache");
    MHD_add_response_header(response, "Vary", "Accept-Encoding");
    if (stream->gzip) {
        MHD_add_response_header(response, "Content-Encoding", "gzip");
    }
    const auto result = MHD_queue_response(request.connection, 200, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result route(LiveServer::Site& site, const Request& request) {
    RaceFeed& feed = *site.feed;
    const auto path = request.path;
    const auto versionTag = [&](const RaceSnapshot& snapshot) {
        return Freshness{fmt::format("W/\"{}-{}\"", site.start, snapshot.version)};
    };
    const auto notFound = [&](std::string_view message) {
        return reply(request.connection, errorAnswer(request, 404, message));
    };
    if (path == "/") {
        const auto races = feed.races();
        return reply(request.connection, keptAnswer(request, races, races->page, races->pageGzip,
                                                    htmlType, Freshness{races->pageTag}));
    }
    if (path == "/api/races") {
        const auto races = feed.races();
        return reply(request.connection, keptAnswer(request, races, races->json, races->jsonGzip,
                                                    jsonType, Freshness{races->jsonTag}));
    }
    for (const auto& file : site.files) {
        if (path == file->path) {
            return reply(request.connection,
                         keptAnswer(request, file, file->plain, file->gzipped, file->type,
                                    Freshness{file->tag, staticCacheControl}));
        }
    }
    if (const auto id = raceIdIn(path, "/race/", "")) {
        const auto category = categoryOf(request);
        const auto snapshot = category ? feed.race(*id, *category) : nullptr;
        if (!snapshot) {
            return notFound("No such race");
        }
        const bool tv = request.argumentOr("tv") == "1";
        auto search = request.argumentOr("q");
        if (search.empty()) {
            return reply(request.connection,
                         keptAnswer(request, snapshot, snapshot->page(tv), snapshot->pageGzip(tv),
                                    htmlType, versionTag(*snapshot)));
        }
        search.resize(std::min(search.size(), maxSearchLength));
        const RacePageContent content{
            &snapshot->race, &snapshot->rows, *category, snapshot->version, tv, search};
        return reply(request.connection, madeAnswer(request, racePage(content), htmlType));
    }
    if (const auto id = raceIdIn(path, "/api/races/", "/results")) {
        const auto category = categoryOf(request);
        if (!category) {
            return notFound("No such category");
        }
        const auto snapshot = feed.race(*id, *category);
        if (!snapshot) {
            return notFound("No such race");
        }
        return reply(request.connection,
                     keptAnswer(request, snapshot, snapshot->resultsJson(),
                                snapshot->resultsJsonGzip(), jsonType, versionTag(*snapshot)));
    }
    // The clockings a search finds, for the page's script: the same search as the page's.
    if (const auto id = raceIdIn(path, "/api/races/", "/search")) {
        const auto snapshot = feed.race(*id, LiveCategory::All);
        if (!snapshot) {
            return notFound("No such race");
        }
        auto text = request.argumentOr("q");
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
        return reply(request.connection, madeAnswer(request, std::move(ids), jsonType));
    }
    if (const auto id = raceIdIn(path, "/api/races/", "/events")) {
        const auto category = categoryOf(request);
        if (!category) {
            return notFound("No such category");
        }
        if (!feed.race(*id, *category)) {
            return notFound("No such race");
        }
        return startStream(site, request, *id, *category);
    }
    return notFound("Not found");
}

ConnectionState* stateOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionState*>(info->socket_context) : nullptr;
}

MHD_Result answer(void* data, MHD_Connection* connection, const char* url, const char* method,
                  const char*, const char*, size_t* uploadSize, void** request) {
    auto& site = *static_cast<LiveServer::Site*>(data);
    const Request parsed{connection, url};
    const bool bodiless = std::strcmp(method, "GET") == 0 || std::strcmp(method, "HEAD") == 0;
    if (*request == nullptr) {
        // The head is whole.
        *request = &site;
        bool refused = false;
        if (auto* state = stateOf(connection)) {
            std::lock_guard lock(site.connectionsMutex);
            state->inRequest = true;
            refused = state->refused;
        }
        // A refusal goes out at once, and its connection closes without reading a body.
        if (refused) {
            auto refusal = errorAnswer(parsed, 503, statusMessage(503));
            refusal.headers = {{"Retry-After", "5"}, {"Connection", "close"}};
            return reply(connection, std::move(refusal));
        }
        if (!bodiless) {
            auto refusal = errorAnswer(parsed, 405, statusMessage(405));
            refusal.headers = {{"Allow", "GET, HEAD"}};
            return reply(connection, std::move(refusal));
        }
        // Answered on the next call, once MHD has read the request to its end: an answer
        // queued before would close the connection, and with it the requests behind.
        return MHD_YES;
    }
    if (*uploadSize != 0) {
        *uploadSize = 0; // a body nobody reads
        return MHD_YES;
    }
    // Every serving thread serves in the background, behind the program's other threads.
    static thread_local bool backgrounded = false;
    if (!backgrounded) {
        servePagesLast();
        backgrounded = true;
    }
    const std::string_view path = url;
    if (path.size() > maxPathLength || path.find("..") != std::string_view::npos ||
        path.find('\\') != std::string_view::npos || path.find('%') != std::string_view::npos) {
        return reply(connection, errorAnswer(parsed, 404, statusMessage(404)));
    }
    try {
        return route(site, parsed);
    } catch (const std::exception&) {
        return MHD_NO; // the database could not be read: the connection is closed
    }
}

void requestDone(void* data, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    auto& site = *static_cast<LiveServer::Site*>(data);
    if (auto* state = stateOf(connection)) {
        std::lock_guard lock(site.connectionsMutex);
        state->inRequest = false;
        state->waitingSince = Clock::now();
    }
}

void connectionEvent(void* data, MHD_Connection* connection, void** context,
                     MHD_ConnectionNotificationCode code) {
    auto& site = *static_cast<LiveServer::Site*>(data);
    std::lock_guard lock(site.connectionsMutex);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto* state = new ConnectionState;
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        state->socket = info ? info->connect_fd : -1;
        state->waitingSince = Clock::now();
        state->refused = site.connections.size() >= site.options.maxConnections;
        site.connections.insert(state);
        *context = state;
    } else if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        auto* state = static_cast<ConnectionState*>(*context);
        site.connections.erase(state);
        delete state;
        *context = nullptr;
    }
}

// Lets the process hold a socket for every connection it serves.
void raiseOpenFileLimit(size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < connections + 64) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, connections + 64);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

void LiveServer::Site::wakeStreams(Clock::time_point now, Clock::time_point& next) {
    std::map<std::pair<int64_t, LiveCategory>, uint64_t> newest;
    std::lock_guard lock(streamsMutex);
    for (auto* stream : streams) {
        if (!stream->suspended) {
            continue;
        }
        const std::pair key{stream->raceId, stream->list};
        auto found = newest.find(key);
        if (found == newest.end()) {
            found = newest.emplace(key, feed->newestVersion(key.first, key.second)).first;
        }
        // A race no longer watched is read again by the stream, or ends it.
        const bool changed = found->second != stream->seenShared;
        if (stopping || changed || now >= stream->heartbeatDue) {
            stream->suspended = false;
            MHD_resume_connection(stream->connection);
        } else {
            next = std::min(next, stream->heartbeatDue);
        }
    }
}

void LiveServer::Site::enforceHeadDeadline(Clock::time_point now) {
    std::lock_guard lock(connectionsMutex);
    for (auto* state : connections) {
        if (!state->inRequest && !state->shutDown &&
            now - state->waitingSince > options.headDeadline && state->socket >= 0) {
            // The serving thread sees the socket end and closes the connection.
            ::shutdown(state->socket, SHUT_RDWR);
            state->shutDown = true;
        }
    }
}

void LiveServer::Site::keep() {
    auto nextSweep = Clock::now();
    std::unique_lock lock(streamsMutex);
    while (!stopping) {
        lock.unlock();
        const auto now = Clock::now();
        auto next = now + std::chrono::seconds(1);
        wakeStreams(now, next);
        if (now >= nextSweep) {
            enforceHeadDeadline(now);
            nextSweep = now + std::chrono::milliseconds(250);
        }
        next = std::min(next, nextSweep);
        lock.lock();
        keeperWake.wait_until(lock, next, [this] { return stopping || changed; });
        changed = false;
    }
}

LiveServer::LiveServer(const std::filesystem::path& database, LiveServerOptions options)
    : site_(std::make_unique<Site>()) {
    auto& site = *site_;
    site.options = std::move(options);
    site.feed = std::make_unique<RaceFeed>(database, site.options.pollInterval);
    site.heartbeat =
        "event: heartbeat\ndata: " + std::to_string(site.options.heartbeat.count()) + "\n\n";
    site.retryDeflated = deflateSegment(site.retry);
    site.heartbeatDeflated = deflateSegment(site.heartbeat);
    const auto file = [](const char* path, std::string_view text, const char* type) {
        return std::make_shared<const StaticFile>(
            StaticFile{path, std::string(text), gzipText(text), textTag(text), type});
    };
    site.files = {file("/static/live.css", liveStyleSheet(), "text/css; charset=utf-8"),
                  file("/static/icon.svg", liveIcon(), "image/svg+xml"),
                  file("/static/live.js", liveScript(), "text/javascript; charset=utf-8")};
    site.feed->onChange([&site] {
        {
            std::lock_guard lock(site.streamsMutex);
            site.changed = true;
        }
        site.keeperWake.notify_one();
    });

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const auto service = std::to_string(site.options.port);
    if (getaddrinfo(site.options.host.c_str(), service.c_str(), &hints, &found) == 0 &&
        found != nullptr) {
        raiseOpenFileLimit(site.options.maxConnections + refusedConnections);
        unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
        if (found->ai_family == AF_INET6) {
            flags |= MHD_USE_IPv6;
        }
        site.daemon = MHD_start_daemon(
            flags, 0, nullptr, nullptr, &answer, &site, MHD_OPTION_SOCK_ADDR, found->ai_addr,
            MHD_OPTION_THREAD_POOL_SIZE, servingThreads, MHD_OPTION_CONNECTION_LIMIT,
            static_cast<unsigned>(site.options.maxConnections + refusedConnections),
            MHD_OPTION_PER_IP_CONNECTION_LIMIT,
            static_cast<unsigned>(site.options.maxConnectionsPerAddress),
            MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            connectionMemory, MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u, MHD_OPTION_NOTIFY_COMPLETED,
            &requestDone, &site, MHD_OPTION_NOTIFY_CONNECTION, &connectionEvent, &site,
            MHD_OPTION_UNESCAPE_CALLBACK, &unescape, nullptr, MHD_OPTION_END);
        freeaddrinfo(found);
    }
    if (site.daemon == nullptr) {
        site.feed->stop();
        throw UserError(translate("Live", "Cannot serve on %1:%2: the address is in use or not "
                                          "one of this machine's.")
                            .arg(site.options.host, site.options.port));
    }
    const auto* info = MHD_get_daemon_info(site.daemon, MHD_DAEMON_INFO_BIND_PORT);
    site.port = info ? info->port : site.options.port;
    site.keeper = std::thread([&site] { site.keep(); });
}

LiveServer::~LiveServer() {
    stop();
}

int LiveServer::port() const {
    return site_->port;
}

const std::string& LiveServer::host() const {
    return site_->options.host;
}

void LiveServer::stop() {
    auto& site = *site_;
    {
        std::lock_guard lock(site.streamsMutex);
        if (site.stopping && site.daemon == nullptr) {
            return;
        }
        site.stopping = true;
        // Every stream set aside is taken up again, to end: MHD stops only with none.
        for (auto* stream : site.streams) {
            if (stream->suspended) {
                stream->suspended = false;
                MHD_resume_connection(stream->connection);
            }
        }
    }
    site.keeperWake.notify_all();
    if (site.keeper.joinable()) {
        site.keeper.join();
    }
    if (site.daemon != nullptr) {
        MHD_stop_daemon(site.daemon);
        site.daemon = nullptr;
    }
    site.feed->stop();
}

} // namespace zephra::live
