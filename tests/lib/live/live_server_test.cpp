/*
 * Tests live::LiveServer end to end against a temporary database. The fixture seeds one racepoint,
 * two races and three fanciers with loft distances, adds clockings through clocking::addPigeon,
 * and starts a server on a port the system picks. Requests go out either through cpp-httplib
 * clients or over raw sockets. Small parsers read the raw answers' status, headers, chunked bodies
 * and partial gzip streams. Every request helper reads server->port(), so startServer must run
 * first. Clockings added after the start reach the server only through its database polling, which
 * startServer sets to 100 ms, so tests that expect a change wait or poll for it.
 */
#include "lib/clocking/clocking_entry.h"
#include "lib/core/format.h"
#include "lib/db/database.h"
#include "lib/live/gzip_text.h"
#include "lib/live/live_server.h"
#include "support/test_database.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

using namespace zephra;
using namespace std::chrono_literals;

namespace {

// A race at Orléans, released 12/05/26 at 08:00, with three fanciers whose names need
// escaping, and the distances of their lofts.
class LiveServerTest : public testing::Test {
protected:
    void SetUp() override {
        setDisplayNumberStyle(NumberStyle{'.', ","});
        db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orléans')");
        // The new racepoint's id links both races and every distance row below.
        racepoint = db().lastInsertId();
        // Race dates are written as day, month and two-digit year: the listing test expects
        // '120526' to come out as 2026-05-12, and the 40 in females as the race's "entered" count.
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort, females) "
                     "VALUES (?, 'Orléans <1>', '120526', '0800', '260512', 40)",
                     racepoint);
        race = db().lastInsertId();
        // A second, older race with proces set, which the listing expects as processed and placed
        // after the newer race.
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort, proces) "
                     "VALUES (?, 'Earlier', '050526', '0700', '260505', 1)",
                     racepoint);
        earlierRace = db().lastInsertId();
        // The names carry quotes, markup, an entity and non-Latin letters, so the escaping tests
        // can check the HTML and JSON output against them.
        for (const char* name : {R"(Jan "Bull" <b>&amp;</b>)", "Пётр Zoë", "Adams"}) {
            // The licence takes the count before the push (L0, L1, L2), while the distance below
            // takes it after. So fancier index 0 lies at 310000, index 1 at 320000 and index 2 at
            // 330000.
            db().execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)",
                         "L" + std::to_string(fanciers.size()), name);
            fanciers.push_back(db().lastInsertId());
            db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                         racepoint, fanciers.back(), 300000 + 10000 * (long long)fanciers.size());
        }
    }

    Database& db() { return temp.db(); }

    // "Add Pigeon" through the library, as the clocking screen does.
    int64_t addClocking(size_t fancier, const std::string& ring, const std::string& time,
                        int category = 5) {
        // Fills the screen the way the clocking screen would, always for the fixture's main race.
        clocking::ScreenEntry screen;
        screen.raceId = race;
        screen.fancierId = fanciers[fancier];
        // Must match the distance stored in SetUp for the same index: fancier 1 gives 300000 +
        // 10000 * 2 = 320000.
        screen.distanceCaption = std::to_string(300000 + 10000 * (long long)(fancier + 1));
        screen.race = {true, "120526", "0800", "40"};
        // The time is the clock time on the race day; with the release at 08:00, "110000" makes a
        // flying time of 3:00:00.
        screen.clock = {"120526", "080000", "120526", time, time, ""};
        screen.entry = {ring, "120526", time};
        screen.category = category;
        int64_t id = 0;
        // Any outcome other than Added fails the test but still returns whatever id addPigeon
        // left, 0 when it set none.
        EXPECT_EQ(clocking::addPigeon(db(), screen, &id), clocking::AddOutcome::Added);
        return id;
    }

    void startServer(size_t maxConnections = 1000,
                     std::chrono::milliseconds heartbeat = std::chrono::seconds(15)) {
        live::LiveServerOptions options;
        options.maxConnections = maxConnections;
        options.heartbeat = heartbeat;
        startServer(options);
    }
    void startServer(live::LiveServerOptions options) {
        // Port 0 lets the system pick a free port, read back through server->port(). This overload
        // overrides any port the caller set, so a test that needs a fixed port builds the server
        // itself.
        options.port = 0;
        // A short poll lets clockings added after the start show up within a fraction of a second.
        options.pollInterval = 100ms;
        server = std::make_unique<live::LiveServer>(temp.path(), options);
    }

    // A connection to the server from 127.0.0.<last>.
    int connectFrom(int last = 1) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<uint32_t>(last));
        EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    // What a socket receives until `until` has come, the server closes it, or the time
    // passes.
    static std::string receive(int socket, std::chrono::milliseconds time,
                               const std::function<bool(const std::string&)>& until = {}) {
        // One deadline covers the whole call, however many reads it takes.
        const auto end = std::chrono::steady_clock::now() + time;
        std::string received;
        char buffer[4096];
        // An empty `until` reads until the deadline or a close. Otherwise it is checked on
        // everything received so far before each read, the first one included.
        while (!until || !until(received)) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            // The timeout is set again to what is left before each recv, so a slow trickle of data
            // cannot stretch the call past `time`.
            timeval timeout{static_cast<time_t>(left.count() / 1000000),
                            static_cast<suseconds_t>(left.count() % 1000000)};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            // 0 means the peer closed; -1 covers the receive timeout running out, which also ends
            // the loop.
            if (n <= 0) {
                break;
            }
            received.append(buffer, static_cast<size_t>(n));
        }
        return received;
    }

    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", server->port());
        // Five seconds bounds a hung answer; a failed or timed-out request gives a Result that
        // tests false.
        client.set_read_timeout(5, 0);
        return client.Get(path.c_str());
    }

    // Sends the bytes as they are, with nothing normalised, and returns the answer.
    std::string raw(const std::string& request) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char buffer[4096];
        // MSG_NOSIGNAL above keeps a write to a connection the server already closed from raising
        // SIGPIPE. This loop reads until the server closes, so the request must end with
        // Connection: close or be one the server closes itself, or the call blocks.
        for (ssize_t n; (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<size_t>(n));
        }
        ::close(socket);
        return answer;
    }

    static int statusOf(const std::string& answer) {
        // In "HTTP/1.1 200 OK" the code sits at offsets 9 to 11; an empty or cut-off answer gives
        // 0, which matches no expected status.
        return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

    // A header of a raw answer, "" when it has none.
    static std::string headerOf(const std::string& answer, const std::string& name) {
        // The head keeps the CRLF of its last header line, so every header value found below has a
        // terminating CRLF.
        const auto head = answer.substr(0, answer.find("\r\n\r\n") + 2);
        // Searching with a leading CRLF skips the status line and matches whole names only. The
        // match is case-sensitive and finds the first of repeated headers.
        const auto at = head.find("\r\n" + name + ": ");
        if (at == std::string::npos) {
            return {};
        }
        // Skips the CRLF before the name and the ": " after it, two characters each.
        const auto value = at + name.size() + 4;
        return head.substr(value, head.find("\r\n", value) - value);
    }

    // A GET with these extra header lines, each ending in \r\n.
    std::string rawGet(const std::string& path, const std::string& headers) {
        // Connection: close makes raw's read end once the answer is complete.
        return raw("GET " + path + " HTTP/1.1\r\nHost: x\r\n" + headers +
                   "Connection: close\r\n\r\n");
    }

    // What an event stream sends until `until` has come, or for two seconds; without an
    // `until`, for a second.
    std::string readStream(const std::string& path, const httplib::Headers& headers,
                           const std::string& until) {
        httplib::Client client("127.0.0.1", server->port());
        // The read timeout also ends a stream that stays silent.
        client.set_read_timeout(2, 0);
        std::string received;
        const auto start = std::chrono::steady_clock::now();
        client.Get(path.c_str(), headers, [&](const char* data, size_t length) {
            received.append(data, length);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            // Returning false makes cpp-httplib stop reading. The check runs only when data
            // arrives, so a stream that stays silent ends through the read timeout instead.
            return until.empty() ? elapsed < 1s
                                 : received.find(until) == std::string::npos && elapsed < 2s;
        });
        return received;
    }

    // The id of the last event of a stream's text; "" when it has none.
    static std::string idOf(const std::string& stream) {
        // rfind takes the last id, the version the stream reached.
        const auto at = stream.rfind("id: ");
        if (at == std::string::npos) {
            return {};
        }
        // Everything after "id: " up to the end of that line.
        return stream.substr(at + 4, stream.find('\n', at) - at - 4);
    }

    // The database and its folder, which the server opens by path.
    test::TempDatabase temp;
    int64_t racepoint = 0;
    int64_t race = 0;
    int64_t earlierRace = 0;
    std::vector<int64_t> fanciers;
    // Reset or stopped by some tests, after which another server can be started on the same
    // fixture.
    std::unique_ptr<live::LiveServer> server;
};

TEST_F(LiveServerTest, ListsTheRacesNewestFirst) {
    // Clocked before the start, so the server's first read already counts one clocking for the
    // main race.
    addClocking(0, "R1", "120000");
    startServer();

    const auto json = get("/api/races");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 200);
    EXPECT_EQ(json->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(json->body,
              "[{\"id\":" + std::to_string(race) +
                  R"(,"name":"Orléans \u003c1\u003e","date":"2026-05-12","racepoint":"Orléans",)"
                  R"("entered":40,"clocked":1,"processed":false},{"id":)" +
                  std::to_string(earlierRace) +
                  R"(,"name":"Earlier","date":"2026-05-05","racepoint":"Orléans","entered":0,)"
                  R"("clocked":0,"processed":true}])");

    const auto page = get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The page escapes the same name as HTML entities instead.
    EXPECT_NE(
        page->body.find("<a href=\"/race/" + std::to_string(race) + "\">Orléans &lt;1&gt;</a>"),
        std::string::npos);
    // Newest first on the page too.
    EXPECT_LT(page->body.find("Orléans &lt;1&gt;"), page->body.find("Earlier"));
}

TEST_F(LiveServerTest, GivesTheResultInTheResultListsOrder) {
    // Adams, 330000 m, clocked at 12:00:00: 4:00:00 of flying, 330000 / 240 = 1375 per minute
    // before the update below.
    const auto slow = addClocking(2, "R3", "120000");
    // Category 3, which the expectations show as "YO" and which the young filter keeps.
    const auto fast = addClocking(0, "R1", "110000", 3);
    // 320000 m in 3:30:00 is 320000 / 210 = 1523.810, the velocity copied onto the slow row.
    const auto tieFirst = addClocking(1, "R2", "113000");
    // Overwrites the stored velocity directly, so R3's expected 1523.810 comes from this copy, not
    // from its own distance and time.
    db().execute("UPDATE Clocks SET snelheid = (SELECT snelheid FROM Clocks WHERE ID = ?) "
                 "WHERE ID = ?",
                 tieFirst, slow); // the same velocity: the lower id first, places 2 and 3
    // A row with only race, fancier and ring and no time: the results give it nulls and the last
    // place.
    db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring) VALUES (?, ?, 'NOTIME')", race,
                 fanciers[2]);
    startServer();

    const auto result = get("/api/races/" + std::to_string(race) + "/results");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const auto& body = result->body;
    const auto at = [&](const std::string& text) { return body.find(text); };
    EXPECT_NE(at(R"({"place":1,"category":"YO","fancier":"Jan \"Bull\" \u003cb\u003e\u0026amp;)"
                 R"(\u003c/b\u003e","licence":"L0","club":"","ring":"R1","distance_m":310000,)"
                 R"("flying_time":"3:00:00","velocity":1722.222})"),
              std::string::npos)
        << body;
    // Equal velocities keep the order of their ids, each with a place of its own.
    EXPECT_NE(at(R"("place":2,"category":"AL","fancier":"Adams","licence":"L2","club":"",)"
                 R"("ring":"R3","distance_m":330000,"flying_time":"4:00:00","velocity":1523.810})"),
              std::string::npos)
        << body;
    EXPECT_NE(at(R"("place":3,"category":"AL","fancier":"Пётр Zoë","licence":"L1","club":"",)"
                 R"("ring":"R2","distance_m":320000,"flying_time":"3:30:00","velocity":1523.810})"),
              std::string::npos);
    EXPECT_NE(at(R"("place":4,"category":"","fancier":"Adams","licence":"L2","club":"",)"
                 R"("ring":"NOTIME","distance_m":null,"flying_time":null,"velocity":null})"),
              std::string::npos)
        << body;
    (void)fast;

    // Filtering by category name leaves only the category-3 clocking R1.
    const auto young = get("/api/races/" + std::to_string(race) + "/results?category=young");
    ASSERT_TRUE(young);
    EXPECT_NE(young->body.find("\"ring\":\"R1\""), std::string::npos);
    EXPECT_EQ(young->body.find("\"ring\":\"R2\""), std::string::npos);
}

// The page's script asks which clockings a search finds: the search of the page itself,
// over the whole race, without case or accents.
TEST_F(LiveServerTest, SearchGivesTheClockingsItFinds) {
    const auto first = addClocking(0, "R1", "110000");
    const auto second = addClocking(1, "R2", "113000");
    startServer();

    const auto search = [&](const std::string& query) {
        const auto response = get("/api/races/" + std::to_string(race) + "/search?q=" + query);
        return response ? std::to_string(response->status) + " " + response->body : "none";
    };
    // Doubled braces are literal JSON braces; the ids follow the order of addition.
    const auto both = fmt::format(R"(200 {{"ids":[{},{}]}})", first, second);
    // A percent-encoded search that, by this expectation, finds only the second fancier's
    // clocking.
    EXPECT_EQ(search("%D0%BF%D0%B5%D1%82%D1%80%20ZOE"),
              fmt::format(R"(200 {{"ids":[{}]}})", second));
    // Lower-case "r1" finds ring R1, so the ring match ignores case; the empty query finds both,
    // and an unknown race gives 404.
    EXPECT_EQ(search("r1"), fmt::format(R"(200 {{"ids":[{}]}})", first));
    EXPECT_EQ(search(""), both);
    EXPECT_EQ(search("nobody"), R"(200 {"ids":[]})");
    EXPECT_EQ(get("/api/races/999/search?q=r1")->status, 404);
}

TEST_F(LiveServerTest, EscapesEveryTextOnThePage) {
    addClocking(0, "R1", "110000");
    addClocking(1, "R2", "113000");
    startServer();

    const auto page = get("/race/" + std::to_string(race));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    const auto& body = page->body;
    // The fancier's name already holds "&amp;", so one more escaping gives "&amp;amp;". Finding no
    // raw "<b>" anywhere shows that no name went out unescaped.
    EXPECT_NE(body.find("Jan &quot;Bull&quot; &lt;b&gt;&amp;amp;&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(body.find("Пётр Zoë"), std::string::npos);
    EXPECT_EQ(body.find("<b>"), std::string::npos);
    EXPECT_NE(body.find("<title>Orléans &lt;1&gt; - Live results</title>"), std::string::npos);
    // The searched text comes back only as an attribute value.
    const auto searched = get("/race/" + std::to_string(race) + "?q=%22%3E%3Cscript%3Ex")->body;
    // The query decodes to a quote, > and a script tag; it may come back only as escaped attribute
    // text.
    EXPECT_EQ(searched.find("<script>"), std::string::npos);
    EXPECT_NE(searched.find("value=\"&quot;&gt;&lt;script&gt;x\""), std::string::npos);

    // A search narrows the rows to a fancier or a ring, in any case (the race's data for
    // the script still holds every row).
    const auto rowsOf = [](const std::string& page) {
        // Cuts the page down to the table body, so the checks ignore the race data kept for the
        // script, which still holds every row.
        const auto start = page.find("<tbody>");
        return page.substr(start, page.find("</tbody>") - start);
    };
    // A percent-encoded fancier name: the rows keep that fancier's clocking and lose the other.
    const auto search = get("/race/" + std::to_string(race) + "?q=%D0%9F%D1%91%D1%82%D1%80");
    ASSERT_TRUE(search);
    EXPECT_NE(rowsOf(search->body).find("Пётр Zoë"), std::string::npos);
    EXPECT_EQ(rowsOf(search->body).find("Bull"), std::string::npos);
    const auto ring = get("/race/" + std::to_string(race) + "?q=r1");
    EXPECT_NE(rowsOf(ring->body).find(">R1<"), std::string::npos);
    EXPECT_EQ(rowsOf(ring->body).find(">R2<"), std::string::npos);
}

TEST_F(LiveServerTest, SendsTheSafetyHeadersAndOwnAssets) {
    startServer();
    // Includes an unknown path: the same three headers must go out on its 404 too.
    const std::string paths[] = {"/",
                                 "/race/" + std::to_string(race),
                                 "/api/races",
                                 "/static/live.js",
                                 "/static/live.css",
                                 "/nowhere"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const auto answer = get(path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->get_header_value("Content-Security-Policy"),
                  "default-src 'self'; frame-ancestors 'none'");
        EXPECT_EQ(answer->get_header_value("X-Frame-Options"), "DENY");
        EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff");
    }
    EXPECT_EQ(get("/static/live.js")->get_header_value("Content-Type"),
              "text/javascript; charset=utf-8");
    // Scripts and styles come only from the server's own files: none inline.
    const auto page = get("/race/" + std::to_string(race))->body;
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<style"), std::string::npos);
    EXPECT_EQ(page.find("style="), std::string::npos);
    // Without scripts, the page refreshes itself every 30 seconds.
    EXPECT_NE(page.find("<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript>"),
              std::string::npos);

    // The page goes out compressed once, in gzip, whatever else the browser offers.
    const auto compressed = raw("GET /race/" + std::to_string(race) +
                                " HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip, deflate, "
                                "br\r\nConnection: close\r\n\r\n");
    // A compressed body holds no readable "<html".
    EXPECT_EQ(statusOf(compressed), 200);
    EXPECT_NE(compressed.find("Content-Encoding: gzip\r\n"), std::string::npos);
    EXPECT_EQ(compressed.find("<html"), std::string::npos);
}

TEST(AcceptEncodingTest, GzipOnlyWhenTheClientTakesItWithAWeightAboveZero) {
    // Each case pairs an Accept-Encoding value with whether gzip should be chosen. Names are
    // matched without case, and x-gzip counts as gzip. * stands for gzip unless gzip is named
    // itself. Any spelling of q=0 refuses, and so does a q above 1 or one that is not a number.
    // Other parameters and empty list items are ignored.
    const struct {
        const char* header;
        bool gzip;
    } cases[] = {
        {"", false},
        {"gzip", true},
        {"gzip, deflate, br", true},
        {"deflate, br", false},
        {"identity", false},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"gzip;q=0.5", true},
        {"gzip;q=0.001", true},
        {"gzip;Q=1.0", true},
        {"GZip", true},
        {"x-gzip", true},
        {"X-GZIP;q=0.2", true},
        {"*", true},
        {"*;q=0", false},
        {"br, *;q=0", false},
        {"*;q=0, gzip", true},
        {"gzip;q=0, *", false},
        {"*;q=0.3, gzip;q=0", false},
        {"  gzip ;  q=0.7 , br", true},
        {"deflate,gzip", true},
        {"gzipped", false},
        {"br;gzip", false},
        {"gzip;q=2", false},
        {"gzip;q=nope", false},
        {"gzip;level=9", true},
        {"gzip;q=0, x-gzip;q=1", true},
        {",,gzip,,", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(live::acceptsGzip(c.header), c.gzip);
    }
}

TEST_F(LiveServerTest, CompressesOnlyForAClientThatTakesGzip) {
    addClocking(0, "R1", "110000");
    startServer();
    // A kept page, one of the page's own files, and a page made for one search, which
    // cpp-httplib compresses by itself.
    const std::string paths[] = {"/race/" + std::to_string(race), "/static/live.js",
                                 "/race/" + std::to_string(race) + "?q=r1"};
    // Each case pairs the header lines sent with the Content-Encoding expected, "" for none; two
    // Accept-Encoding lines count as one list.
    const struct {
        const char* header;
        const char* coding;
    } cases[] = {
        {"", ""},
        {"Accept-Encoding: gzip\r\n", "gzip"},
        {"Accept-Encoding: gzip;q=0\r\n", ""},
        {"Accept-Encoding: br, gzip;q=0, *;q=0\r\n", ""},
        {"Accept-Encoding: br\r\n", ""},
        {"Accept-Encoding: identity\r\n", ""},
        {"Accept-Encoding: br;q=1, gzip;q=0.5\r\n", "gzip"},
        {"Accept-Encoding: deflate\r\nAccept-Encoding: GZIP\r\n", "gzip"},
    };
    for (const auto& path : paths) {
        for (const auto& c : cases) {
            SCOPED_TRACE(path + " " + c.header);
            const auto answer = rawGet(path, c.header);
            EXPECT_EQ(statusOf(answer), 200);
            EXPECT_EQ(headerOf(answer, "Content-Encoding"), c.coding);
            // Vary goes out whether or not the answer was compressed, so caches keep the two forms
            // apart.
            EXPECT_EQ(headerOf(answer, "Vary"), "Accept-Encoding");
        }
    }
}

TEST_F(LiveServerTest, FilesAreKeptAWhileAndPagesRevalidated) {
    addClocking(0, "R1", "110000");
    startServer();
    const auto racePage = "/race/" + std::to_string(race);
    const auto results = "/api/races/" + std::to_string(race) + "/results";
    const struct {
        std::string path;
        std::string cacheControl;
    } cases[] = {
        {"/static/live.css", "public, max-age=3600"},
        {"/static/live.js", "public, max-age=3600"},
        {"/static/icon.svg", "public, max-age=3600"},
        {"/", "no-cache"},
        {"/api/races", "no-cache"},
        {racePage, "no-cache"},
        {racePage + "?tv=1", "no-cache"},
        {results, "no-cache"},
    };
    // Keeps each path's first tag for the change checks after the new clocking.
    std::map<std::string, std::string> tags;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto first = rawGet(c.path, "Accept-Encoding: gzip\r\n");
        EXPECT_EQ(statusOf(first), 200);
        EXPECT_EQ(headerOf(first, "Cache-Control"), c.cacheControl);
        const auto tag = headerOf(first, "ETag");
        ASSERT_FALSE(tag.empty());
        tags[c.path] = tag;
        // The same tag whether compressed or not, held among others, strong or weak, or "*".
        EXPECT_EQ(headerOf(rawGet(c.path, ""), "ETag"), tag);
        // Four ways to hold the tag: exactly, among other tags, in its other strength, and as "*".
        for (const auto& held : {tag, "\"other\", " + tag,
                                 tag.substr(tag.rfind('W', 0) == 0 ? 2 : 0), std::string("*")}) {
            SCOPED_TRACE(held);
            const auto again = rawGet(c.path, "If-None-Match: " + held + "\r\n");
            EXPECT_EQ(statusOf(again), 304);
            EXPECT_EQ(headerOf(again, "ETag"), tag);
            EXPECT_EQ(headerOf(again, "Cache-Control"), c.cacheControl);
            // A 304 carries the tag and the cache policy but no body.
            EXPECT_EQ(again.substr(again.find("\r\n\r\n") + 4), "");
        }
        // A tag that is not held gives the full answer.
        const auto other = rawGet(c.path, "If-None-Match: \"other\"\r\n");
        EXPECT_EQ(statusOf(other), 200);
    }
    // A search and the event stream are made for their request alone: asked again each time.
    const auto search = rawGet(racePage + "?q=r1", "");
    EXPECT_EQ(headerOf(search, "Cache-Control"), "no-cache");
    EXPECT_EQ(headerOf(search, "ETag"), "");

    // A clocking changes the race's pages and lists, and with them their tags.
    addClocking(1, "NEW-1", "100000");
    // The server sees the new clocking only at a later poll, so this asks up to 50 times, 100 ms
    // apart, for a full answer with a new tag. Five seconds without one count as no change.
    const auto changed = [&](const std::string& path) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const auto answer = rawGet(path, "If-None-Match: " + tags[path] + "\r\n");
            if (statusOf(answer) == 200) {
                return headerOf(answer, "ETag") != tags[path];
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    };
    for (const auto& path : {racePage, results, std::string("/api/races"), std::string("/")}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(changed(path));
    }
    // Static files keep their tags when a clocking is added.
    EXPECT_EQ(
        statusOf(rawGet("/static/live.js", "If-None-Match: " + tags["/static/live.js"] + "\r\n")),
        304);

    // A server started again counts its versions anew: a page kept from the first is not
    // taken for the second's.
    server.reset();
    startServer();
    // The first server is destroyed and a new one started; the old page tag must not match the new
    // server's tag.
    EXPECT_EQ(statusOf(rawGet(racePage, "If-None-Match: " + tags[racePage] + "\r\n")), 200);
}

TEST_F(LiveServerTest, UnknownRacesAndAddressesGive404) {
    startServer();
    const struct {
        std::string path;
        std::string type;
    } cases[] = {
        {"/race/999", "text/html; charset=utf-8"},
        {"/race/abc", "text/html; charset=utf-8"},
        {"/api/races/999/results", "application/json; charset=utf-8"},
        {"/api/races/999/events", "application/json; charset=utf-8"},
        {"/api/races/" + std::to_string(race) + "/results?category=nope",
         "application/json; charset=utf-8"},
        {"/api/nothing", "application/json; charset=utf-8"},
        {"/race/99999999999999999999", "text/html; charset=utf-8"},
    };
    // HTML paths answer 404 as pages and API paths as JSON. This includes an id too large for any
    // integer and an unknown category.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto answer = get(c.path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 404);
        EXPECT_EQ(answer->get_header_value("Content-Type"), c.type);
    }
    // The JSON error body of an unknown race.
    EXPECT_EQ(get("/api/races/999/results")->body, R"({"error":"No such race"})");
}

TEST_F(LiveServerTest, NoPathReachesTheFileSystem) {
    startServer();
    // Traversal in plain, encoded, backslash and null-byte forms, plus very long paths. Any of
    // 404, 400 or 414 passes, as long as no file content comes back, checked by the absence of
    // "root:".
    const std::string paths[] = {
        "/../../../../etc/passwd",   "/static/../static/live.js",
        "/%2e%2e/%2e%2e/etc/passwd", "/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd",
        "/static/%2e%2e/live.js",    "/..%5c..%5cetc%5cpasswd",
        "/static/live.js%00.png",    "/etc/passwd",
        "/" + std::string(300, 'a'), "/race/1/" + std::string(5000, '.'),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.substr(0, 60));
        const auto answer =
            raw("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const int status = statusOf(answer);
        EXPECT_TRUE(status == 404 || status == 400 || status == 414) << answer.substr(0, 200);
        EXPECT_EQ(answer.find("root:"), std::string::npos);
    }
}

TEST_F(LiveServerTest, AnswersOnlyGetAndHead) {
    startServer();
    // Each other method gets 405, with an Allow header naming the two that are answered.
    for (const std::string method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
        SCOPED_TRACE(method);
        const auto answer =
            raw(method + " /api/races HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: "
                         "close\r\n\r\n");
        EXPECT_EQ(statusOf(answer), 405);
        EXPECT_NE(answer.find("Allow: GET, HEAD"), std::string::npos);
    }
    // HEAD gets the page's status without its body.
    const auto head = raw("HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(statusOf(head), 200);
    EXPECT_EQ(head.find("<html"), std::string::npos);
}

TEST_F(LiveServerTest, LimitsRequestsAndConnections) {
    // Two connections at most.
    startServer(2);
    // A body larger than any request needs is not taken.
    const auto big = raw("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\nConnection: "
                         "close\r\n\r\n" +
                         std::string(100000, 'x'));
    // Either refusal passes: the method alone gives 405, while a body limit may answer 413 first.
    EXPECT_TRUE(statusOf(big) == 405 || statusOf(big) == 413) << big.substr(0, 100);
    const auto longHeader =
        raw("GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(20000, 'y') + "\r\n\r\n");
    // A head with a 20000-byte line must not be answered like a normal page.
    EXPECT_NE(statusOf(longHeader), 200);

    // Two clients that connect and send nothing hold the two places; a third is refused
    // at once, and the silent ones are dropped after the read timeout.
    std::vector<int> silent;
    // Connects without sending a request; each socket holds one of the two places.
    for (int i = 0; i < 2; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(socket);
    }
    // Gives the server time to accept both before the third arrives.
    std::this_thread::sleep_for(200ms);
    const auto refusing = std::chrono::steady_clock::now();
    const auto refused = raw("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    // The third must be refused at once, not after waiting for a place to free up.
    EXPECT_LT(std::chrono::steady_clock::now() - refusing, 1s);
    EXPECT_EQ(statusOf(refused), 503);
    EXPECT_EQ(headerOf(refused, "Retry-After"), "5");
    EXPECT_EQ(headerOf(refused, "Connection"), "close");
    const auto start = std::chrono::steady_clock::now();
    char byte = 0;
    // Blocks until the server closes the silent connection; 8 seconds bounds the server's read
    // timeout.
    EXPECT_EQ(::recv(silent[0], &byte, 1, 0), 0); // closed by the server
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    for (int socket : silent) {
        ::close(socket);
    }
    // Lets the server see the closes and free both places before a new request is expected to
    // succeed.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(statusOf(raw("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 200);
}

// One address holds no more connections than its share: the ones beyond are closed at
// once, while other addresses are still served.
TEST_F(LiveServerTest, LimitsTheConnectionsOfOneAddress) {
    live::LiveServerOptions options;
    options.maxConnectionsPerAddress = 2;
    startServer(options);
    const int first = connectFrom(1);
    const int second = connectFrom(1);
    std::this_thread::sleep_for(200ms);
    // After the pause both earlier connections are held, so a third from the same address is over
    // its share.
    const int third = connectFrom(1);
    const std::string request = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ::send(third, request.data(), request.size(), MSG_NOSIGNAL);
    // Nothing comes back: the connection is closed without an answer.
    EXPECT_EQ(receive(third, 2s), "");
    const int other = connectFrom(2);
    ::send(other, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_EQ(statusOf(receive(other, 2s)), 200);
    for (int socket : {first, second, third, other}) {
        ::close(socket);
    }
}

TEST_F(LiveServerTest, SendsAnEventWhenAClockingIsAdded) {
    addClocking(0, "R1", "110000");
    startServer();

    std::mutex mutex;
    std::condition_variable arrived;
    std::string received;
    std::atomic<bool> done{false};
    // The stream blocks, so it is read on its own thread; the callback appends under the mutex and
    // wakes the waiters.
    std::thread listener([&] {
        httplib::Client client("127.0.0.1", server->port());
        client.set_read_timeout(20, 0);
        client.Get(("/api/races/" + std::to_string(race) + "/events").c_str(),
                   [&](const char* data, size_t length) {
                       std::lock_guard lock(mutex);
                       received.append(data, length);
                       arrived.notify_all();
                       // Returning false stops the stream, but only when the next data arrives,
                       // hence the extra clocking before join.
                       return !done.load();
                   });
    });
    // Waits up to five seconds for the text; the condition variable is signalled on every chunk.
    const auto contains = [&](const std::string& text) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, 5s, [&] { return received.find(text) != std::string::npos; });
    };
    // The first event holds the whole list, with its version as the event's id.
    ASSERT_TRUE(contains("\"ring\":\"R1\""));
    // The stream opens with a retry of 3000 ms, followed by the first event's id.
    EXPECT_EQ(received.rfind("retry: 3000\n\nid: ", 0), 0u);
    const auto version = idOf(received);
    // The event's id and the version in its data are the same number.
    EXPECT_NE(received.find("\nevent: results\ndata: {\"version\":" + version + ","),
              std::string::npos);
    EXPECT_NE(received.find("\"order\":["), std::string::npos);

    const auto added = addClocking(1, "NEW-1", "100000");
    // NEW-1 flies 320000 m in 2:00:00, which is 320000 / 120 = 2666.667, faster than R1's
    // 1722.222, so it goes on top at index 0.
    ASSERT_TRUE(contains("\"ring\":\"NEW-1\"")) << received;
    {
        std::lock_guard lock(mutex);
        // The change carries only the new row, on top, and the places that moved.
        const auto change = received.substr(received.rfind("\nid: "));
        EXPECT_NE(change.find("\"previous\":" + version + ","), std::string::npos) << change;
        EXPECT_NE(change.find("\"count\":2,\"removed\":[],\"rows\":[{\"id\":" +
                              std::to_string(added) + ","),
                  std::string::npos)
            << change;
        EXPECT_NE(change.find("\"index\":0}],\"places\":[[1,1,1]]}"), std::string::npos) << change;
        EXPECT_EQ(change.find("\"ring\":\"R1\""), std::string::npos);
        EXPECT_EQ(change.find("\"order\""), std::string::npos);
        // The race's clocked count in the change rises to 2.
        EXPECT_NE(change.find("\"clocked\":2"), std::string::npos);
    }
    done = true;
    addClocking(2, "WAKE", "120000"); // one more event lets the listener stop reading
    listener.join();
    // Stopped after the listener has joined, with no stream left open.
    server->stop();
}

// A stream that starts from a version it holds (a page's own reconnection names it with
// since=, the browser's with Last-Event-ID, which wins) gets the change events it missed
// from the race's history, or the whole list when that version is not in it.
TEST_F(LiveServerTest, AStreamCatchesUpFromTheVersionItHolds) {
    addClocking(0, "R1", "110000");
    startServer();
    const auto events = "/api/races/" + std::to_string(race) + "/events";
    // Reads until the first heartbeat, which follows the whole list, so the id is the version at
    // the start.
    const auto first = readStream(events, {}, "event: heartbeat");
    const auto v1 = idOf(first);
    ASSERT_FALSE(v1.empty()) << first;
    addClocking(1, "NEW-1", "100000");
    // Each read, started from the previous version, waits for the change naming that version as
    // previous; that change's id is the next version.
    const auto v2 = idOf(readStream(events + "?since=" + v1, {}, "\"previous\":" + v1));
    addClocking(2, "NEW-2", "090000");
    const auto v3 = idOf(readStream(events + "?since=" + v2, {}, "\"previous\":" + v2));
    ASSERT_FALSE(v3.empty());

    // The newest: only the stream's start.
    const auto newest = readStream(events + "?since=" + v3, {}, "");
    EXPECT_EQ(newest.find("event: results"), std::string::npos) << newest;
    EXPECT_NE(newest.find("event: heartbeat"), std::string::npos) << newest;

    // Two changes behind: both, in order, and no whole list.
    const auto behind = readStream(events, {{"Last-Event-ID", v1}}, "\"previous\":" + v2);
    const auto change2 = behind.find("id: " + v2 + "\n");
    const auto change3 = behind.find("id: " + v3 + "\n");
    EXPECT_NE(change2, std::string::npos) << behind;
    EXPECT_LT(change2, change3) << behind;
    EXPECT_EQ(behind.find("\"order\""), std::string::npos) << behind;

    // Last-Event-ID wins over since=.
    const auto both =
        readStream(events + "?since=" + v1, {{"Last-Event-ID", v2}}, "\"previous\":" + v2);
    // since=v1 but Last-Event-ID v2 yields only the v3 change, so the header was used.
    EXPECT_EQ(both.find("id: " + v2 + "\n"), std::string::npos) << both;
    EXPECT_NE(both.find("id: " + v3 + "\n"), std::string::npos) << both;

    // A version the history does not hold: the whole list at the newest version.
    const auto unknown = readStream(events + "?since=12345", {}, "\"order\"");
    EXPECT_EQ(idOf(unknown), v3) << unknown;
    EXPECT_NE(unknown.find("\"ring\":\"R1\""), std::string::npos);
    EXPECT_EQ(unknown.find("\"previous\""), std::string::npos);
}

TEST_F(LiveServerTest, AQuietStreamSendsAHeartbeatWithItsInterval) {
    addClocking(0, "R1", "110000");
    // Heartbeats every 200 ms.
    startServer(1000, 200ms);
    // A first read gets the current version, so the timed read can start from it with nothing to
    // catch up on.
    const auto version =
        idOf(readStream("/api/races/" + std::to_string(race) + "/events", {}, "heartbeat"));

    // Nothing changes: the page hears a heartbeat at once, then one every 200 ms.
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(2, 0);
    std::string received;
    const auto start = std::chrono::steady_clock::now();
    client.Get(("/api/races/" + std::to_string(race) + "/events?since=" + version).c_str(),
               [&](const char* data, size_t length) {
                   received.append(data, length);
                   // Reads for 900 ms: one heartbeat at once and then one every 200 ms make about
                   // five; 4 to 6 leaves room for timing.
                   return std::chrono::steady_clock::now() - start < 900ms;
               });
    // The data carries the interval in milliseconds.
    const std::string beat = "event: heartbeat\ndata: 200\n\n";
    EXPECT_EQ(received.rfind("retry: 3000\n\n" + beat, 0), 0u) << received;
    size_t beats = 0;
    for (auto at = received.find(beat); at != std::string::npos; at = received.find(beat, at + 1)) {
        ++beats;
    }
    EXPECT_GE(beats, 4u) << received;
    EXPECT_LE(beats, 6u) << received;
    EXPECT_EQ(received.find("event: results"), std::string::npos) << received;
}

// The body of a chunked answer (the head already cut off), its chunks joined.
std::string dechunk(std::string_view body) {
    std::string out;
    while (!body.empty()) {
        // Each chunk is a line with its size in hex, then the data and a CRLF.
        const auto line = body.find("\r\n");
        if (line == std::string_view::npos) {
            break;
        }
        // stoul throws on a size line that is not hex.
        const size_t size = std::stoul(std::string(body.substr(0, line)), nullptr, 16);
        // Stops at the last chunk (size 0) or at a chunk that has not fully arrived, so an open
        // stream gives what has come so far.
        if (size == 0 || body.size() < line + 2 + size) {
            break;
        }
        out += body.substr(line + 2, size);
        // Skips the size line, the data and its trailing CRLF; min keeps a chunk whose trailing
        // CRLF has not come yet from running past the end.
        body.remove_prefix(std::min(body.size(), line + 2 + size + 2));
    }
    return out;
}

// As a browser reads it: as far as it has come.
std::string inflatePart(const std::string& compressed) {
    z_stream stream{};
    // windowBits 15 + 16 asks zlib for a gzip wrapper with the largest window.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // A 4 MiB output buffer.
    std::string out(1 << 22, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_SYNC_FLUSH decodes as far as the input goes, without needing the gzip trailer.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    // The stream is unfinished, so Z_STREAM_END is not expected; Z_BUF_ERROR means no further
    // progress was possible.
    EXPECT_TRUE(result == Z_OK || result == Z_BUF_ERROR) << result;
    // Every compressed byte must have been consumed.
    EXPECT_EQ(stream.avail_in, 0u);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// A stream to a client that takes gzip is one gzip stream of the events' shared
// segments, which the client inflates as they come.
TEST_F(LiveServerTest, AStreamInGzipInflatesToItsEventsInOrder) {
    addClocking(0, "R1", "110000");
    startServer();
    // A raw socket, since the answer is a chunked gzip stream that must be inflated as it comes.
    const int socket = connectFrom();
    // No Connection: close, so the stream stays open.
    const std::string request = "GET /api/races/" + std::to_string(race) +
                                "/events HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    // A second's worth: the head, the whole list and possibly a heartbeat.
    std::string received = receive(socket, 1s);
    addClocking(1, "NEW-1", "100000");
    // Inflates everything after the head, joining the chunks first.
    const auto inflated = [&] {
        const auto head = received.find("\r\n\r\n");
        return inflatePart(dechunk(std::string_view(received).substr(head + 4)));
    };
    // The callback gets receive's own text, which the outer received does not hold yet. It is
    // appended for a moment so inflated() sees every byte, then cut off again, because the +=
    // after the call adds it for good.
    received += receive(socket, 3s, [&](const std::string& more) {
        received += more; // what came so far, with what came before
        const bool done = inflated().find("NEW-1") != std::string::npos;
        received.resize(received.size() - more.size());
        return done;
    });
    ::close(socket);
    EXPECT_EQ(headerOf(received, "Content-Encoding"), "gzip");
    EXPECT_EQ(headerOf(received, "Content-Type"), "text/event-stream");
    const auto text = inflated();
    EXPECT_EQ(text.rfind("retry: 3000\n\nid: ", 0), 0u) << text;
    const auto whole = text.find("\"order\"");
    // The default heartbeat is 15000 ms, and the first one comes right after the whole list.
    const auto beat = text.find("event: heartbeat\ndata: 15000\n\n");
    const auto change = text.find("\"previous\"");
    // The expected order: whole list, then heartbeat, then change.
    EXPECT_LT(whole, beat) << text;
    EXPECT_LT(beat, change) << text;
    EXPECT_NE(text.find("\"ring\":\"NEW-1\"", change), std::string::npos) << text;
}

TEST_F(LiveServerTest, PipelinedRequestsAreAnsweredInOrder) {
    startServer();
    // Three requests in one write; only the last one closes, so raw's read ends after the third
    // answer.
    const auto answer = raw("GET /api/races HTTP/1.1\r\nHost: x\r\n\r\n"
                            "HEAD /static/live.css HTTP/1.1\r\nHost: x\r\n\r\n"
                            "GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const auto first = answer.find("HTTP/1.1 200");
    const auto second = answer.find("HTTP/1.1 200", first + 1);
    const auto third = answer.find("HTTP/1.1 404");
    ASSERT_NE(first, std::string::npos) << answer;
    // The JSON type sits before the second status line, so it belongs to the first answer.
    EXPECT_LT(answer.find("application/json"), second) << answer;
    ASSERT_NE(second, std::string::npos) << answer;
    // HEAD carries text/css but no body, so the 404 follows its head directly.
    EXPECT_LT(answer.find("text/css", second), third) << answer;
    EXPECT_NE(third, std::string::npos) << answer;
}

// The head of a request has a deadline as a whole: a client that sends a line now and
// then, never idle, is cut off all the same. A connection kept alive gets the time again
// for each request.
TEST_F(LiveServerTest, TheHeadOfARequestHasADeadline) {
    live::LiveServerOptions options;
    // The whole head must arrive within one second.
    options.headDeadline = 1s;
    startServer(options);
    const int slow = connectFrom();
    const std::string start = "GET / HTTP/1.1\r\nHost: x\r\n";
    ::send(slow, start.data(), start.size(), MSG_NOSIGNAL);
    const auto began = std::chrono::steady_clock::now();
    bool closed = false;
    // A header line every 100 ms keeps the connection busy for up to 4 s; MSG_DONTWAIT checks for
    // a close without blocking.
    while (!closed && std::chrono::steady_clock::now() - began < 4s) {
        const std::string line = "X-Slow: 1\r\n";
        ::send(slow, line.data(), line.size(), MSG_NOSIGNAL);
        char byte = 0;
        closed = ::recv(slow, &byte, 1, MSG_DONTWAIT) == 0;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(closed);
    // The close must come near the deadline, not at the end of the 4 s loop.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2500ms);
    ::close(slow);

    const int kept = connectFrom();
    // Four requests 600 ms apart, 2.4 s in all, well past the one-second deadline. Each is
    // answered, so the deadline runs per request.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::this_thread::sleep_for(600ms);
        const std::string request = "GET /api/races HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(kept, request.data(), request.size(), MSG_NOSIGNAL);
        // The answer is a JSON array, complete once "]" has come.
        EXPECT_EQ(statusOf(receive(
                      kept, 2s,
                      [](const std::string& got) { return got.find("]") != std::string::npos; })),
                  200);
    }
    ::close(kept);
}

// Streams left by their visitor while set aside, and streams still open when the server
// stops, end cleanly.
TEST_F(LiveServerTest, StopsWithOpenStreamsAndForgetsLeftOnes) {
    addClocking(0, "R1", "110000");
    startServer();
    std::vector<int> streams;
    const std::string request =
        "GET /api/races/" + std::to_string(race) + "/events HTTP/1.1\r\nHost: x\r\n\r\n";
    // Six streams, each read until its first heartbeat, so it is fully set up before any leaves.
    for (int i = 0; i < 6; ++i) {
        streams.push_back(connectFrom());
        ::send(streams.back(), request.data(), request.size(), MSG_NOSIGNAL);
        receive(streams.back(), 2s,
                [](const std::string& got) { return got.find("heartbeat") != std::string::npos; });
    }
    // The first three leave without telling the server.
    for (int i = 0; i < 3; ++i) {
        ::close(streams[static_cast<size_t>(i)]);
    }
    addClocking(1, "NEW-1", "100000"); // wakes every stream, the left ones too
    // The three still open each get the change.
    for (size_t i = 3; i < streams.size(); ++i) {
        EXPECT_NE(
            receive(streams[i], 3s,
                    [](const std::string& got) { return got.find("NEW-1") != std::string::npos; })
                .find("NEW-1"),
            std::string::npos);
    }
    const auto stopping = std::chrono::steady_clock::now();
    // stop must return promptly while streams are still open.
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
    for (size_t i = 3; i < streams.size(); ++i) {
        // Drains what is left until the server closes; the recv after it must then see 0.
        receive(streams[i], 2s); // until the server closes it
        char byte = 0;
        EXPECT_EQ(::recv(streams[i], &byte, 1, MSG_DONTWAIT), 0);
        ::close(streams[i]);
    }
}

TEST_F(LiveServerTest, RefusesAnAddressInUse) {
    startServer();
    live::LiveServerOptions options;
    // The running server's port. The server is built directly, because startServer would set port
    // 0.
    options.port = server->port();
    // Construction throws when the port is in use.
    EXPECT_THROW(live::LiveServer(temp.path(), options), std::exception);
}

TEST_F(LiveServerTest, RefusesAMissingDatabase) {
    live::LiveServerOptions options;
    options.port = 0;
    // Opening a missing path throws without creating the file.
    EXPECT_THROW(live::LiveServer(temp.folder() / "missing.mdb", options), std::exception);
    EXPECT_FALSE(std::filesystem::exists(temp.folder() / "missing.mdb"));
}

} // namespace
