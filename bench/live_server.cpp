// Race night on the live result server: a race of 5,000 clockings, 500 visitors holding
// the event stream, 200 fetching the race page in a loop for 10 s, while clockings are
// added at 10 a second through the library, as the clocking screen adds them.
//
// Reported: the page's p50 and p99 latency, the time from a clocking's commit to the
// event of the last visitor, the server's CPU (the server runs in a process of its own),
// and the time of an add without and with the load.
#include "lib/live/live_server.h"

#include "lib/clocking/clocking_entry.h"
#include "scratch_database.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <httplib.h>
#include <map>
#include <netinet/in.h>
#include <random>
#include <sstream>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zephra;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int raceClockings = 5000;
constexpr int streamClients = 500;
constexpr int pageClients = 200;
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
            close(portPipe[0]);
            close(stopPipe[1]);
            live::LiveServerOptions options;
            options.port = 0;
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

// The visitors holding the event stream, all read by one thread through epoll. For each
// visitor it keeps when it first saw each count of clockings.
class StreamClients {
public:
    StreamClients(int port, const std::string& since) {
        epoll_ = epoll_create1(0);
        arrivals_.resize(streamClients);
        buffers_.resize(streamClients);
        const std::string request =
            fmt::format("GET /api/races/1/events?since={} HTTP/1.1\r\nHost: bench\r\n\r\n", since);
        for (int i = 0; i < streamClients; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                throw std::runtime_error("connect");
            }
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
        reader_.join();
        for (int socket : sockets_) {
            close(socket);
        }
        close(epoll_);
    }
    // The time the last visitor saw `count` clockings or more; nothing when one never did.
    std::optional<Clock::time_point> lastArrival(int count, int* missing) const {
        Clock::time_point last{};
        for (const auto& seen : arrivals_) {
            const auto found = seen.lower_bound(count);
            if (found == seen.end()) {
                ++*missing;
                continue;
            }
            last = std::max(last, found->second);
        }
        return last;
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
                for (ssize_t got; (got = ::recv(sockets_[i], buffer, sizeof buffer, 0)) > 0;) {
                    auto& text = buffers_[i];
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
            }
        }
    }

    int epoll_ = -1;
    std::vector<int> sockets_;
    std::vector<std::map<int, Clock::time_point>> arrivals_;
    std::vector<std::string> buffers_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

void BM_LiveRaceNight(benchmark::State& state) {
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
        httplib::Client probe("127.0.0.1", server.port);
        const auto page = probe.Get("/race/1");
        const auto versionAt = page->body.find("data-version=\"") + 14;
        const auto version =
            page->body.substr(versionAt, page->body.find('"', versionAt) - versionAt);

        StreamClients streams(server.port, version);
        std::atomic<bool> loading{true};
        std::vector<std::vector<double>> latencies(pageClients);
        std::atomic<int> failedPages{0};
        std::vector<std::thread> readers;
        for (int i = 0; i < pageClients; ++i) {
            readers.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", server.port);
                client.set_keep_alive(true);
                // Phones unpack the page on their own processors: the benchmark's
                // clients take it compressed and leave it so.
                client.set_decompress(false);
                client.set_default_headers({{"Accept-Encoding", "gzip"}});
                client.set_read_timeout(10, 0);
                while (loading) {
                    const auto start = Clock::now();
                    const auto answer = client.Get("/race/1");
                    if (!answer || answer->status != 200) {
                        ++failedPages;
                        continue;
                    }
                    latencies[i].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(1)); // everyone connected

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
        loading = false;
        for (auto& reader : readers) {
            reader.join();
        }
        std::this_thread::sleep_for(std::chrono::seconds(2)); // the last events

        std::vector<double> eventDelays;
        int missing = 0;
        for (const auto& [clocked, committed] : commits) {
            const auto last = streams.lastArrival(clocked, &missing);
            if (last) {
                eventDelays.push_back(
                    std::chrono::duration<double, std::milli>(*last - committed).count());
            }
        }
        std::vector<double> all;
        for (const auto& l : latencies) {
            all.insert(all.end(), l.begin(), l.end());
        }
        const double idle = percentile(idleAdds, 0.5);
        const double loaded = percentile(loadedAdds, 0.5);
        state.counters["page_p50_ms"] = percentile(all, 0.5);
        state.counters["page_p99_ms"] = percentile(all, 0.99);
        state.counters["pages_per_s"] = static_cast<double>(all.size()) / wall;
        state.counters["pages_failed"] = failedPages.load();
        state.counters["event_last_p50_ms"] = percentile(eventDelays, 0.5);
        state.counters["event_last_max_ms"] = percentile(eventDelays, 1.0);
        state.counters["events_missed"] = missing;
        state.counters["server_cpu_pct"] = 100.0 * cpu / wall;
        state.counters["add_idle_p50_ms"] = idle;
        state.counters["add_load_p50_ms"] = loaded;
        state.counters["add_load_p99_ms"] = percentile(loadedAdds, 0.99);
        state.counters["add_slowdown_pct"] = 100.0 * (loaded - idle) / idle;
    }
}
BENCHMARK(BM_LiveRaceNight)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
