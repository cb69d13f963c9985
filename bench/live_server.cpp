// Race night on the live result server: a race of 5,000 clockings, 5,000 visitors holding
// the event stream, 1,000 slow clients sending a header line a second, 200 fetching the
// race page in a loop for 10 s, while clockings are added at 10 a second through the
// library, as the clocking screen adds them. The visitors come from several loopback
// addresses, as phones come from several addresses of the clubhouse's network.
//
// Three programs, each in a session (a scheduling group) of its own, as on race night:
// the writer (this process), the server in the background as `zephra-cli serve` runs
// it, and the visitors, who in the clubhouse are phones with processors of their own:
// here they are put in the background too, beside the server rather than ahead of it.
// The visitors are driven by two epoll threads, as a load generator drives them, so that
// what is measured is the server and not the clients' own work.
//
// Reported: the page's p50 and p99 latency, the time from a clocking's commit to the
// event of the last visitor (p50, p95, max), the server's CPU, memory (RSS) and threads,
// the time of an add without and with the load, and how fast a connection beyond the
// server's capacity is refused.
#include "lib/live/live_server.h"

#include "lib/clocking/clocking_entry.h"
#include "lib/live/background_program.h"
#include "scratch_database.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <random>
#include <sstream>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zephra;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int raceClockings = 5000;
constexpr int streamClients = 5000;
constexpr int slowClients = 1000;
constexpr int pageClients = 200;
// The visitors' loopback addresses: 127.0.0.2 and the ones after it.
constexpr int sourceAddresses = 20;
// The connections the server is told to serve: the visitors and a few more, so that the
// probe beyond them meets the limit.
constexpr size_t serverCapacity = streamClients + slowClients + pageClients + 100;
constexpr auto loadTime = std::chrono::seconds(10);
constexpr int addsPerSecond = 10;

int fanciers = 1000;
int nextRing = 0;

clocking::ScreenEntry entry(std::mt19937& random) {
    std::uniform_int_distribution<int> fancier(1, fanciers);
    std::uniform_int_distribution<int> second(0, 4 * 3600);
    const int arrival = 11 * 3600 + second(random);
    const auto time =
        fmt::format("{:02}{:02}{:02}", arrival / 3600, arrival / 60 % 60, arrival % 60);
    clocking::ScreenEntry screen;
    screen.raceId = 1;
    screen.fancierId = fancier(random);
    screen.distanceCaption = std::to_string(400000 + screen.fancierId * 37);
    screen.race = {true, "120625", "0700", "6000"};
    screen.clock = {"120625", "060000", "120625", "180000", "180012", "CLOCK"};
    screen.entry = {fmt::format("B-{:07}-25", nextRing++), "120625", time};
    screen.settingsClub = "1234";
    screen.category = 5;
    return screen;
}

void fillRace(Database& db, std::mt19937& random) {
    Transaction tx(db.sql());
    db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'ORLEANS')");
    db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, Sort, females) "
               "VALUES (1, 1, 'ORLEANS', '120625', '0700', '250612', 6000)");
    auto fancier = db.prepare("INSERT INTO Fancier (ID, Licence, name) VALUES (?, ?, ?)");
    for (int i = 1; i <= fanciers; ++i) {
        bindAll(fancier, i, fmt::format("{:07}", 1000000 + i), fmt::format("FANCIER {:04}", i));
        fancier.exec();
        fancier.reset();
    }
    for (int i = 0; i < raceClockings; ++i) {
        clocking::saveClocking(db, clocking::buildClocking(entry(random)));
    }
    tx.commit();
    clocking::updateRace(db, 1, "120625", "0700", "6000", 5);
}

double addClocking(Database& db, std::mt19937& random) {
    const auto start = Clock::now();
    clocking::addPigeon(db, entry(random));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

// A field of /proc/<pid>/status ("VmRSS", "Threads") as a number; 0 when missing.
double statusField(pid_t pid, const std::string& name) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stod(line.substr(name.size() + 1));
        }
    }
    return 0;
}

// Lets this process open as many sockets as the system allows it.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

double cpuSeconds(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The server in a process of its own, so its CPU can be read apart from the clients'.
struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
    int stopWrite = -1;

    explicit ServerProcess(const std::filesystem::path& database) {
        int portPipe[2];
        int stopPipe[2];
        if (pipe(portPipe) != 0 || pipe(stopPipe) != 0) {
            throw std::runtime_error("pipe");
        }
        pid = fork();
        if (pid == 0) {
            // In the background, as `zephra-cli serve` runs its server.
            live::becomeBackgroundProgram();
            close(portPipe[0]);
            close(stopPipe[1]);
            live::LiveServerOptions options;
            options.port = 0;
            options.maxConnections = serverCapacity;
            live::LiveServer server(database, options);
            const int chosen = server.port();
            (void)!write(portPipe[1], &chosen, sizeof chosen);
            char byte;
            (void)!read(stopPipe[0], &byte, 1);
            server.stop();
            _exit(0);
        }
        close(portPipe[1]);
        close(stopPipe[0]);
        stopWrite = stopPipe[1];
        if (read(portPipe[0], &port, sizeof port) != sizeof port) {
            throw std::runtime_error("the server did not start");
        }
        close(portPipe[0]);
    }
    ~ServerProcess() {
        close(stopWrite);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

// A connection to the server from 127.0.0.<2 + source % sourceAddresses>.
int connectLoopback(int port, int source = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr =
        htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(source % sourceAddresses));
    if (::bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
        throw std::runtime_error("bind");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("connect");
    }
    return socket;
}

// The race's version now, from the id of the first event of its stream: the visitors
// start from it, as a page loaded just before does.
std::string currentVersion(int port) {
    const int socket = connectLoopback(port);
    const std::string request = "GET /api/races/1/events HTTP/1.1\r\nHost: bench\r\n\r\n";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string received;
    char buffer[65536];
    const auto idLine = [&] {
        const auto at = received.find("\nid: ");
        return at != std::string::npos && received.find('\n', at + 5) != std::string::npos
                   ? at
                   : std::string::npos;
    };
    for (ssize_t got;
         idLine() == std::string::npos && (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
        received.append(buffer, static_cast<size_t>(got));
    }
    close(socket);
    const auto at = idLine();
    if (at == std::string::npos) {
        throw std::runtime_error("the stream sent no event");
    }
    const auto end = received.find_first_not_of("0123456789", at + 5);
    return received.substr(at + 5, end - at - 5);
}

// The visitors holding the event stream, all read by one thread through epoll. For each
// visitor it keeps when it first saw each count of clockings.
class StreamClients {
public:
    StreamClients(int port, const std::string& since) {
        epoll_ = epoll_create1(0);
        arrivals_.resize(streamClients);
        buffers_.resize(streamClients);
        served_.resize(streamClients);
        closed_.resize(streamClients);
        const std::string request =
            fmt::format("GET /api/races/1/events?since={} HTTP/1.1\r\nHost: bench\r\n\r\n", since);
        for (int i = 0; i < streamClients; ++i) {
            const int socket = connectLoopback(port, i);
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            fcntl(socket, F_SETFL, O_NONBLOCK);
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.u32 = static_cast<uint32_t>(i);
            epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
            sockets_.push_back(socket);
        }
        reader_ = std::thread([this] { read(); });
    }
    ~StreamClients() {
        stop_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        for (int socket : sockets_) {
            close(socket);
        }
        close(epoll_);
    }
    // For each visitor, when it first saw each count of clockings. Read after the
    // reading thread has ended.
    std::vector<std::map<int, Clock::time_point>> arrivals() {
        stop_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        return arrivals_;
    }
    // How many visitors the server took: their answer began with 200.
    int served() const {
        return static_cast<int>(std::count(served_.begin(), served_.end(), true));
    }
    // How many the server closed before the end.
    int closed() const {
        return static_cast<int>(std::count(closed_.begin(), closed_.end(), true));
    }

private:
    void read() {
        epoll_event events[64];
        char buffer[65536];
        while (!stop_) {
            const int n = epoll_wait(epoll_, events, 64, 100);
            const auto now = Clock::now();
            for (int e = 0; e < n; ++e) {
                const auto i = events[e].data.u32;
                ssize_t got = 0;
                while ((got = ::recv(sockets_[i], buffer, sizeof buffer, 0)) > 0) {
                    auto& text = buffers_[i];
                    if (!served_[i] && std::string_view(buffer, static_cast<size_t>(got))
                                           .starts_with("HTTP/1.1 200")) {
                        served_[i] = true;
                    }
                    text.append(buffer, static_cast<size_t>(got));
                    size_t at;
                    while ((at = text.find("\"clocked\":")) != std::string::npos) {
                        const size_t end = text.find_first_not_of("0123456789", at + 10);
                        if (end == std::string::npos) {
                            break; // the number goes on in the next read
                        }
                        const int count = std::stoi(text.substr(at + 10, end - at - 10));
                        arrivals_[i].emplace(count, now);
                        text.erase(0, end);
                    }
                    if (text.size() > 64) {
                        text.erase(0, text.size() - 64);
                    }
                }
                if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    closed_[i] = true; // by the server
                    epoll_ctl(epoll_, EPOLL_CTL_DEL, sockets_[i], nullptr);
                }
            }
        }
    }

    int epoll_ = -1;
    std::vector<int> sockets_;
    std::vector<std::map<int, Clock::time_point>> arrivals_;
    std::vector<std::string> buffers_;
    std::vector<bool> served_;
    std::vector<bool> closed_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

// Clients that send the head of a request one line a second and never finish it, as a
// slow or hostile client does. A client the server drops connects again at once.
class SlowClients {
public:
    explicit SlowClients(int port) : port_(port) {
        for (int i = 0; i < slowClients; ++i) {
            sockets_.push_back(open(i));
        }
        thread_ = std::thread([this] { run(); });
    }
    ~SlowClients() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        for (int socket : sockets_) {
            close(socket);
        }
    }
    // How often the server dropped one of them.
    int dropped() const { return dropped_; }

private:
    int open(int i) {
        const int socket = connectLoopback(port_, i);
        fcntl(socket, F_SETFL, O_NONBLOCK);
        const std::string line = "GET /race/1 HTTP/1.1\r\n";
        ::send(socket, line.data(), line.size(), MSG_NOSIGNAL);
        return socket;
    }
    void run() {
        const std::string line = "X-Slow: a header line a second\r\n";
        char buffer[4096];
        while (!stop_) {
            const auto next = Clock::now() + std::chrono::seconds(1);
            for (int i = 0; i < slowClients && !stop_; ++i) {
                auto& socket = sockets_[static_cast<size_t>(i)];
                const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
                const bool closed = got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ||
                                    ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) < 0;
                if (closed) {
                    ++dropped_;
                    close(socket);
                    socket = open(i);
                }
            }
            while (!stop_ && Clock::now() < next) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }

    int port_;
    std::vector<int> sockets_;
    std::atomic<int> dropped_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The visitors fetching the race page in a loop, each on a connection kept open, all
// driven by one thread through epoll as a load generator does: the clients' own work
// stays small, so the latency measured is the server's. A page is complete when its
// Content-Length of body has come; the next request goes out at once.
class PageClients {
public:
    explicit PageClients(int port) : port_(port) {
        epoll_ = epoll_create1(0);
        visitors_.resize(pageClients);
        for (size_t i = 0; i < visitors_.size(); ++i) {
            open(i);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~PageClients() { stop(); }

    // Ends the loop; what is in flight is not counted.
    void stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        for (auto& visitor : visitors_) {
            close(visitor.socket);
            visitor.socket = -1;
        }
        if (epoll_ >= 0) {
            close(epoll_);
            epoll_ = -1;
        }
    }
    const std::vector<double>& latencies() const { return latencies_; }
    int failed() const { return failed_; }

private:
    struct Visitor {
        int socket = -1;
        Clock::time_point sent;
        std::string received;
        size_t headerEnd = 0;
        size_t expected = 0; // header and body; 0 while the header is incomplete
    };

    void open(size_t i) {
        auto& visitor = visitors_[i];
        visitor.socket = connectLoopback(port_, static_cast<int>(i));
        fcntl(visitor.socket, F_SETFL, O_NONBLOCK);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = i;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, visitor.socket, &event);
        send(i);
    }
    void send(size_t i) {
        static const std::string request =
            "GET /race/1 HTTP/1.1\r\nHost: bench\r\nAccept-Encoding: gzip\r\n\r\n";
        auto& visitor = visitors_[i];
        visitor.received.clear();
        visitor.headerEnd = 0;
        visitor.expected = 0;
        visitor.sent = Clock::now();
        ::send(visitor.socket, request.data(), request.size(), MSG_NOSIGNAL);
    }
    void reopen(size_t i) {
        ++failed_;
        close(visitors_[i].socket);
        open(i);
    }
    void run() {
        epoll_event events[64];
        char buffer[65536];
        while (!stop_) {
            const int n = epoll_wait(epoll_, events, 64, 100);
            for (int e = 0; e < n; ++e) {
                const auto i = static_cast<size_t>(events[e].data.u64);
                auto& visitor = visitors_[i];
                ssize_t got = 0;
                while ((got = ::recv(visitor.socket, buffer, sizeof buffer, 0)) > 0) {
                    visitor.received.append(buffer, static_cast<size_t>(got));
                }
                const bool closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                switch (take(visitor)) {
                case Answer::Complete:
                    // The server closes a kept connection after its hundredth request.
                    if (closed || visitor.received.find("Connection: close") < visitor.headerEnd) {
                        close(visitor.socket);
                        open(i);
                    } else {
                        send(i);
                    }
                    break;
                case Answer::Partial:
                    if (closed) {
                        reopen(i);
                    }
                    break;
                case Answer::Failed:
                    reopen(i);
                    break;
                }
            }
        }
    }

    enum class Answer { Partial, Complete, Failed };

    // Notes the latency of a page that has come whole.
    Answer take(Visitor& visitor) {
        if (visitor.expected == 0) {
            const auto end = visitor.received.find("\r\n\r\n");
            if (end == std::string::npos) {
                return Answer::Partial;
            }
            const auto length = visitor.received.find("Content-Length: ");
            if (visitor.received.compare(0, 12, "HTTP/1.1 200") != 0 ||
                length == std::string::npos || length > end) {
                return Answer::Failed;
            }
            visitor.headerEnd = end;
            visitor.expected = end + 4 + std::stoul(visitor.received.substr(length + 16));
        }
        if (visitor.received.size() < visitor.expected) {
            return Answer::Partial;
        }
        latencies_.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - visitor.sent).count());
        return Answer::Complete;
    }

    int port_;
    int epoll_ = -1;
    std::vector<Visitor> visitors_;
    std::vector<double> latencies_;
    int failed_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// What the visitors saw: every page's latency, the failed pages, and for each stream
// when it first saw each count of clockings.
struct VisitorFigures {
    std::vector<double> pageLatencies;
    int failedPages = 0;
    int streamsServed = 0;
    int streamsClosed = 0;
    int slowDropped = 0;
    std::vector<std::map<int, Clock::time_point>> arrivals;

    // The time the last visitor saw `count` clockings or more; nothing when none did.
    std::optional<Clock::time_point> lastArrival(int count, int* missing) const {
        Clock::time_point last{};
        for (const auto& seen : arrivals) {
            const auto found = seen.lower_bound(count);
            if (found == seen.end()) {
                ++*missing;
                continue;
            }
            last = std::max(last, found->second);
        }
        return last;
    }

    void write(std::ostream& out) const {
        out << failedPages << ' ' << streamsServed << ' ' << streamsClosed << ' ' << slowDropped
            << ' ' << pageLatencies.size() << '\n';
        for (double latency : pageLatencies) {
            out << latency << '\n';
        }
        out << arrivals.size() << '\n';
        for (const auto& seen : arrivals) {
            out << seen.size();
            for (const auto& [count, at] : seen) {
                out << ' ' << count << ' ' << at.time_since_epoch().count();
            }
            out << '\n';
        }
    }
    static VisitorFigures read(std::istream& in) {
        VisitorFigures figures;
        size_t pages = 0;
        in >> figures.failedPages >> figures.streamsServed >> figures.streamsClosed >>
            figures.slowDropped >> pages;
        figures.pageLatencies.resize(pages);
        for (double& latency : figures.pageLatencies) {
            in >> latency;
        }
        size_t streams = 0;
        in >> streams;
        figures.arrivals.resize(streams);
        for (auto& seen : figures.arrivals) {
            size_t n = 0;
            in >> n;
            for (size_t k = 0; k < n; ++k) {
                int count = 0;
                Clock::rep ticks = 0;
                in >> count >> ticks;
                seen.emplace(count, Clock::time_point(Clock::duration(ticks)));
            }
        }
        return figures;
    }
};

// The visitors in a process of their own and a scheduling group of their own (a session
// of its own): in the clubhouse they are phones with processors of their own, so on the
// benchmark's machine their threads together weigh as one program, not as 700 threads
// that crowd out the server and the writer. Every request still reaches the server.
struct VisitorProcess {
    pid_t pid = -1;
    int goWrite = -1;
    int readyRead = -1;
    std::filesystem::path figuresFile;

    VisitorProcess(int port, const std::string& since, std::filesystem::path figures)
        : figuresFile(std::move(figures)) {
        int ready[2];
        int go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) {
            throw std::runtime_error("pipe");
        }
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            // The phones' own processors take nothing from the writer: on this machine
            // the visitors share the background with the server instead, so that the
            // writer's adds are measured against the serving alone.
            live::becomeBackgroundProgram();
            run(port, since, ready[1], go[0]);
            _exit(0);
        }
        close(ready[1]);
        close(go[0]);
        goWrite = go[1];
        readyRead = ready[0];
        char byte;
        if (::read(readyRead, &byte, 1) != 1) {
            throw std::runtime_error("the visitors did not connect");
        }
    }
    // Ends the page loop and collects what the visitors saw.
    VisitorFigures finish() {
        close(goWrite);
        int status = 0;
        waitpid(pid, &status, 0);
        close(readyRead);
        std::ifstream in(figuresFile);
        return VisitorFigures::read(in);
    }

private:
    void run(int port, const std::string& since, int readyWrite, int stopRead) {
        StreamClients streams(port, since);
        SlowClients slow(port);
        PageClients pages(port);
        std::this_thread::sleep_for(std::chrono::seconds(1)); // everyone connected
        (void)!::write(readyWrite, "r", 1);
        char byte;
        (void)!::read(stopRead, &byte, 1); // the writer is done
        pages.stop();
        std::this_thread::sleep_for(std::chrono::seconds(2)); // the last events
        VisitorFigures figures;
        figures.failedPages = pages.failed();
        figures.slowDropped = slow.dropped();
        figures.streamsServed = streams.served();
        figures.streamsClosed = streams.closed();
        figures.pageLatencies = pages.latencies();
        figures.arrivals = streams.arrivals();
        std::ofstream out(figuresFile);
        figures.write(out);
    }
};

// Opens event streams beyond the visitors until the server refuses one, and returns how
// long the refusal took from the connect to its whole answer, in milliseconds, and how
// many streams were still taken; -1 when none was refused within `attempts`.
std::pair<double, int> refusalBeyondCapacity(int port, const std::string& since, int attempts) {
    const std::string request =
        fmt::format("GET /api/races/1/events?since={} HTTP/1.1\r\nHost: bench\r\n\r\n", since);
    std::vector<int> held;
    std::pair<double, int> result{-1, 0};
    for (int i = 0; i < attempts && result.first < 0; ++i) {
        const auto start = Clock::now();
        const int socket = connectLoopback(port, i);
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        timeval timeout{2, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char buffer[4096];
        std::string answer;
        for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<size_t>(got));
            if (answer.find("\r\n\r\n") != std::string::npos) {
                break;
            }
        }
        if (answer.starts_with("HTTP/1.1 503")) {
            result.first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        } else if (answer.starts_with("HTTP/1.1 200")) {
            ++result.second;
        }
        held.push_back(socket);
    }
    for (int socket : held) {
        close(socket);
    }
    return result;
}

void BM_LiveRaceNight(benchmark::State& state) {
    raiseOpenFileLimit();
    for (auto _ : state) {
        bench::ScratchDatabase scratch("live");
        auto& db = scratch.db();
        std::mt19937 random(7);
        fillRace(db, random);

        std::vector<double> idleAdds;
        for (int i = 0; i < 30; ++i) {
            idleAdds.push_back(addClocking(db, random));
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / addsPerSecond));
        }

        ServerProcess server(scratch.folder() / "zephra.mdb");
        const auto version = currentVersion(server.port);

        VisitorProcess visitors(server.port, version, scratch.folder() / "visitors.txt");
        // The server's memory and threads, at their highest under the load.
        std::atomic<bool> sampling{true};
        double rssKb = 0;
        double threads = 0;
        std::thread sampler([&] {
            while (sampling) {
                rssKb = std::max(rssKb, statusField(server.pid, "VmRSS"));
                threads = std::max(threads, statusField(server.pid, "Threads"));
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        const double cpuBefore = cpuSeconds(server.pid);
        const auto loadStart = Clock::now();
        std::vector<double> loadedAdds;
        std::vector<std::pair<int, Clock::time_point>> commits;
        int count = static_cast<int>(db.queryInt("SELECT count(*) FROM Clocks").value_or(0));
        const int adds = static_cast<int>(loadTime.count()) * addsPerSecond;
        for (int i = 0; i < adds; ++i) {
            std::this_thread::sleep_until(loadStart +
                                          i * std::chrono::milliseconds(1000 / addsPerSecond));
            loadedAdds.push_back(addClocking(db, random));
            commits.emplace_back(++count, Clock::now());
        }
        std::this_thread::sleep_until(loadStart + loadTime);
        const double wall = std::chrono::duration<double>(Clock::now() - loadStart).count();
        const double cpu = cpuSeconds(server.pid) - cpuBefore;
        const auto [refusalMs, takenBeyond] = refusalBeyondCapacity(server.port, version, 2000);
        sampling = false;
        sampler.join();
        const auto seen = visitors.finish();

        std::vector<double> eventDelays;
        int missing = 0;
        for (const auto& [clocked, committed] : commits) {
            const auto last = seen.lastArrival(clocked, &missing);
            if (last) {
                eventDelays.push_back(
                    std::chrono::duration<double, std::milli>(*last - committed).count());
            }
        }
        const auto& all = seen.pageLatencies;
        const double idle = percentile(idleAdds, 0.5);
        const double loaded = percentile(loadedAdds, 0.5);
        state.counters["page_p50_ms"] = percentile(all, 0.5);
        state.counters["page_p99_ms"] = percentile(all, 0.99);
        state.counters["pages_per_s"] = static_cast<double>(all.size()) / wall;
        state.counters["pages_failed"] = seen.failedPages;
        state.counters["streams_served"] = seen.streamsServed;
        state.counters["streams_closed"] = seen.streamsClosed;
        state.counters["slow_dropped"] = seen.slowDropped;
        state.counters["event_last_p50_ms"] = percentile(eventDelays, 0.5);
        state.counters["event_last_p95_ms"] = percentile(eventDelays, 0.95);
        state.counters["event_last_max_ms"] = percentile(eventDelays, 1.0);
        state.counters["events_missed"] = missing;
        state.counters["server_cpu_pct"] = 100.0 * cpu / wall;
        state.counters["server_rss_mb"] = rssKb / 1024;
        state.counters["server_threads"] = threads;
        state.counters["refusal_503_ms"] = refusalMs;
        state.counters["streams_beyond_taken"] = takenBeyond;
        state.counters["add_idle_p50_ms"] = idle;
        state.counters["add_load_p50_ms"] = loaded;
        state.counters["add_load_p99_ms"] = percentile(loadedAdds, 0.99);
        state.counters["add_slowdown_pct"] = 100.0 * (loaded - idle) / idle;
    }
}
BENCHMARK(BM_LiveRaceNight)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
