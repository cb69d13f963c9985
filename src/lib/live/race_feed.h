#pragma once

// The live results' view of the database: one read-only connection, watched by one
// thread. Ten times a second (by default) the thread asks SQLite whether anything was
// committed since it last looked; only then it reads the race list and the races that
// visitors watch again, and a race whose result changed gets a new snapshot and wakes
// the event streams waiting on it. Pages and JSON are served from the snapshots, so a
// request never reads the database, and the writers of the program see at most one
// short read at a time.

#include "lib/db/database_fwd.h"
#include "lib/live/live_results.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zephra::live {

// A text made on first use, once, by whichever thread needs it first.
class LazyText {
public:
    template <class Make> const std::string& get(Make&& make) const {
        std::call_once(once_, [&] {
            text_ = make();
            made_ = true;
        });
        return text_;
    }
    bool made() const { return made_; }

private:
    mutable std::once_flag once_;
    mutable std::string text_;
    mutable std::atomic<bool> made_{false};
};

// One "results" event of a race's stream, as every stream sends it: the text, and the
// text deflated on its own (deflateSegment) for the streams in gzip, made once on first use.
struct EventText {
    uint64_t previous = 0; // the version a change follows; 0 for a full event
    uint64_t version = 0;
    std::string plain;

    const std::string& deflated() const;

private:
    LazyText deflated_;
};

// One race's result for one list. What is served from it is rendered on first use and
// then kept: a change costs only the forms that visitors ask for.
struct RaceSnapshot {
    LiveRace race;
    LiveCategory category = LiveCategory::All;
    uint64_t version = 0;
    std::vector<clocking::ResultListRow> rows;
    // The event that turns the previous snapshot into this one: a change event, or the
    // full one where a change would not rebuild the list exactly; none for the first.
    std::shared_ptr<const EventText> change;

    std::shared_ptr<const EventText> fullEvent() const; // a "results" event with every row
    const std::string& resultsJson() const;             // the JSON for other programs
    const std::string& resultsJsonGzip() const;
    const std::string& page(bool tv) const; // the race page; tv: in large type
    const std::string& pageGzip(bool tv) const;

    // Makes now the forms that visitors asked of `previous`, so that the first of them
    // to ask again does not wait while its form is made.
    void makeFormsAskedOf(const RaceSnapshot& previous) const;

private:
    mutable std::once_flag fullEventOnce_;
    mutable std::shared_ptr<const EventText> fullEvent_;
    mutable std::atomic<bool> fullEventMade_{false};
    LazyText resultsJson_, resultsJsonGzip_, page_[2], pageGzip_[2];
};

struct RaceListSnapshot {
    std::vector<LiveRace> races;
    std::string json;
    std::string page;
    std::string jsonGzip;
    std::string pageGzip;
    std::string jsonTag; // entity tags of json and page (textTag)
    std::string pageTag;
};

class RaceFeed {
public:
    // Opens the database read-only; throws DatabaseError when it cannot.
    explicit RaceFeed(const std::filesystem::path& database,
                      std::chrono::milliseconds pollInterval = std::chrono::milliseconds(100));
    ~RaceFeed();
    RaceFeed(const RaceFeed&) = delete;
    RaceFeed& operator=(const RaceFeed&) = delete;

    std::shared_ptr<const RaceListSnapshot> races();
    // Nothing when there is no race with that id.
    std::shared_ptr<const RaceSnapshot> race(int64_t raceId, LiveCategory category);
    // What a stream that holds version `seen` of a race's list is sent to catch up: the
    // change events since `seen` in order while the history has them all, else the full
    // event of the newest version; nothing when it holds the newest. Nothing but
    // `gone` when the race is no more.
    struct Catchup {
        std::vector<std::shared_ptr<const EventText>> events;
        uint64_t version = 0; // the newest
        bool gone = false;
    };
    Catchup eventsSince(int64_t raceId, LiveCategory category, uint64_t seen);
    // The newest version of a race's list that is watched; 0 when it is not.
    uint64_t newestVersion(int64_t raceId, LiveCategory category) const;
    // Called on the watching thread after each change of any race, once the change can
    // be read; set before the first change.
    void onChange(std::function<void()> callback);
    // How many change events are kept for each race and list.
    static constexpr size_t historyLength = 64;

    // Ends the watching thread and wakes every waiting stream. Called by the destructor.
    void stop();
    bool stopped() const;

private:
    using Key = std::pair<int64_t, LiveCategory>;
    struct Watched {
        std::shared_ptr<const RaceSnapshot> snapshot;
        std::chrono::steady_clock::time_point lastWanted;
        // The last change events, oldest first, each following the one before.
        std::deque<std::shared_ptr<const EventText>> history;
    };

    std::shared_ptr<const RaceSnapshot> load(int64_t raceId, LiveCategory category,
                                             const RaceSnapshot* previous);
    std::shared_ptr<const RaceListSnapshot> loadRaces();
    void watch();
    void refresh();

    std::unique_ptr<Database> db_;
    std::mutex dbMutex_; // the connection serves one thread at a time
    std::chrono::milliseconds pollInterval_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    uint64_t nextVersion_;
    std::shared_ptr<const RaceListSnapshot> races_;
    std::map<Key, Watched> watched_;
    int64_t dataVersion_ = -1;
    std::function<void()> onChange_;

    std::thread watcher_;
};

} // namespace zephra::live
