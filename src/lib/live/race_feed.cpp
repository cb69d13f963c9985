/*
 * Keeps snapshots of the race list and of each watched race and list; one watcher thread refreshes
 * them, and the serving threads read them. The watcher compares SQLite's data_version with the
 * last value it saw. Only when that value moved does it reload the list and every race asked for
 * within the last minute. A race whose rows changed gets a new version and a change event, which
 * is appended to its history. dbMutex_ guards the single connection and mutex_ guards the maps,
 * versions and callback; they are taken one after the other and never nested.
 */
#include "lib/live/race_feed.h"

#include "lib/db/database.h"
#include "lib/live/gzip_text.h"
#include "lib/live/live_json.h"
#include "lib/live/live_pages.h"
#include "lib/live/result_change.h"
#include "lib/live/web_text.h"

#include <algorithm>

namespace zephra::live {

namespace {

// A race nobody asked for during this long is no longer read.
constexpr auto forgetAfter = std::chrono::seconds(60);

// The pointer list holds every row of `rows` in order, so the event carries the whole list and not
// a subset.
std::string fullEventText(uint64_t version, const LiveRace& race,
                          const std::vector<clocking::ResultListRow>& rows) {
    std::vector<const clocking::ResultListRow*> all;
    all.reserve(rows.size());
    for (const auto& row : rows) {
        all.push_back(&row);
    }
    return streamEvent("results", eventJson(version, race, rows, all), version);
}

} // namespace

// Deflated at most once, by the first caller on any thread; load calls it before the streams wake,
// so they find it already made.
const std::string& EventText::deflated() const {
    return deflated_.get([this] { return deflateSegment(plain); });
}

// call_once makes the event at most once across threads. fullEventMade_ is set inside it, so
// makeFormsAskedOf on the next snapshot can tell, without a lock, that someone asked for it. The
// event's previous stays 0, which marks a full event.
std::shared_ptr<const EventText> RaceSnapshot::fullEvent() const {
    std::call_once(fullEventOnce_, [this] {
        auto event = std::make_shared<EventText>();
        event->version = version;
        event->plain = fullEventText(version, race, rows);
        fullEvent_ = std::move(event);
        fullEventMade_ = true;
    });
    return fullEvent_;
}

const std::string& RaceSnapshot::resultsJson() const {
    return resultsJson_.get([this] { return live::resultsJson(race, rows); });
}

// Makes the JSON first if it is missing, so asking for the gzip also marks resultsJson_ as made.
const std::string& RaceSnapshot::resultsJsonGzip() const {
    return resultsJsonGzip_.get([this] { return gzipText(resultsJson()); });
}

// Slot 0 holds the normal page and slot 1 the tv page, each rendered from this snapshot's race,
// rows, category and version.
const std::string& RaceSnapshot::page(bool tv) const {
    return page_[tv ? 1 : 0].get([this, tv] {
        return racePage(RacePageContent{&race, &rows, category, version, tv, {}});
    });
}

const std::string& RaceSnapshot::pageGzip(bool tv) const {
    return pageGzip_[tv ? 1 : 0].get([this, tv] { return gzipText(page(tv)); });
}

// For each form the gzip check comes first, because making the gzip also makes its plain text. The
// plain form alone is made only when the previous snapshot had only that.
void RaceSnapshot::makeFormsAskedOf(const RaceSnapshot& previous) const {
    for (const bool tv : {false, true}) {
        if (previous.pageGzip_[tv ? 1 : 0].made()) {
            pageGzip(tv);
        } else if (previous.page_[tv ? 1 : 0].made()) {
            page(tv);
        }
    }
    if (previous.resultsJsonGzip_.made()) {
        resultsJsonGzip();
    } else if (previous.resultsJson_.made()) {
        resultsJson();
    }
    if (previous.fullEventMade_) {
        fullEvent();
    }
}

RaceFeed::RaceFeed(const std::filesystem::path& database, std::chrono::milliseconds pollInterval)
    : db_(std::make_unique<Database>(database, Database::ReadOnly{})), pollInterval_(pollInterval),
      // Versions start from the clock, so a page kept open across a restart of the
      // server never takes a new snapshot for the one it holds.
      nextVersion_(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count())) {
    {
        std::lock_guard db(dbMutex_);
        // The starting data_version is recorded, so the first refresh reads again only after
        // another connection commits.
        dataVersion_ = db_->sql().execAndGet("PRAGMA data_version").getInt64();
    }
    // The list is loaded before the watcher starts, so races() never returns null once
    // construction succeeds.
    races_ = loadRaces();
    // The thread starts last, after every member it reads is set.
    watcher_ = std::thread([this] { watch(); });
}

RaceFeed::~RaceFeed() {
    stop();
}

// stopping_ is set under mutex_ so that the watcher's wait predicate sees it, and the notify wakes
// the watcher at once instead of after up to one poll interval. joinable() lets stop be called by
// hand and then again by the destructor.
void RaceFeed::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (watcher_.joinable()) {
        watcher_.join();
    }
}

bool RaceFeed::stopped() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

// Rendering and gzip run after dbMutex_ is released, so the connection is held only for the read.
std::shared_ptr<const RaceListSnapshot> RaceFeed::loadRaces() {
    auto snapshot = std::make_shared<RaceListSnapshot>();
    {
        std::lock_guard db(dbMutex_);
        snapshot->races = loadLiveRaces(*db_);
    }
    snapshot->json = racesJson(snapshot->races);
    snapshot->page = racesPage(snapshot->races);
    snapshot->jsonGzip = gzipText(snapshot->json);
    snapshot->pageGzip = gzipText(snapshot->page);
    snapshot->jsonTag = textTag(snapshot->json);
    snapshot->pageTag = textTag(snapshot->page);
    return snapshot;
}

// Returns null both when the race is missing and when nothing changed against `previous`. race()
// passes no previous, so for it null means missing.
std::shared_ptr<const RaceSnapshot> RaceFeed::load(int64_t raceId, LiveCategory category,
                                                   const RaceSnapshot* previous) {
    auto snapshot = std::make_shared<RaceSnapshot>();
    {
        std::lock_guard db(dbMutex_);
        auto race = loadLiveRace(*db_, raceId);
        if (!race) {
            return nullptr;
        }
        snapshot->race = std::move(*race);
        snapshot->rows = loadLiveRows(*db_, raceId, category);
    }
    // Race and rows are compared whole, positions included, and an unchanged list spends no
    // version.
    if (previous != nullptr && previous->race == snapshot->race &&
        previous->rows == snapshot->rows) {
        return nullptr; // nothing changed
    }
    snapshot->category = category;
    {
        std::lock_guard lock(mutex_);
        // The version is taken under mutex_ because other threads may load at the same time. If
        // nextVersion_ is 1004, this snapshot gets 1005 even when its previous was 1000, so per
        // race the versions rise but are not consecutive.
        snapshot->version = ++nextVersion_;
    }
    if (previous != nullptr) {
        const auto& rows = snapshot->rows;
        auto event = std::make_shared<EventText>();
        event->previous = previous->version;
        event->version = snapshot->version;
        const auto change = resultChange(previous->rows, rows);
        // The page rebuilds the list from the change as applyChange does; where that
        // would not give this list exactly, it gets the whole list instead.
        if (applyChange(heldList(previous->rows), change, rows) == heldList(rows)) {
            event->plain = streamEvent(
                "results",
                changeEventJson(snapshot->version, previous->version, snapshot->race, rows, change),
                snapshot->version);
        } else {
            // The full event still carries `previous`, set above, so it extends the history chain
            // just as a change event does.
            event->plain = fullEventText(snapshot->version, snapshot->race, rows);
        }
        // Every stream in gzip deflates it; done here once, before they wake.
        event->deflated();
        snapshot->change = std::move(event);
    }
    return snapshot;
}

std::shared_ptr<const RaceListSnapshot> RaceFeed::races() {
    std::lock_guard lock(mutex_);
    return races_;
}

// A watched key returns its current snapshot and renews lastWanted, which keeps refresh from
// forgetting it.
std::shared_ptr<const RaceSnapshot> RaceFeed::race(int64_t raceId, LiveCategory category) {
    const Key key{raceId, category};
    {
        std::lock_guard lock(mutex_);
        const auto found = watched_.find(key);
        if (found != watched_.end()) {
            found->second.lastWanted = std::chrono::steady_clock::now();
            return found->second.snapshot;
        }
    }
    // The load runs without mutex_, so two first visitors can both load the same key. The first
    // one stored wins, and every caller gets that snapshot.
    auto snapshot = load(raceId, category, nullptr);
    if (!snapshot) {
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    auto& entry = watched_[key];
    if (!entry.snapshot) {
        entry.snapshot = snapshot;
    }
    entry.lastWanted = std::chrono::steady_clock::now();
    return entry.snapshot;
}

RaceFeed::Catchup RaceFeed::eventsSince(int64_t raceId, LiveCategory category, uint64_t seen) {
    const Key key{raceId, category};
    Catchup catchup;
    std::shared_ptr<const RaceSnapshot> newest;
    {
        std::lock_guard lock(mutex_);
        const auto found = watched_.find(key);
        if (found != watched_.end()) {
            auto& watched = found->second;
            watched.lastWanted = std::chrono::steady_clock::now();
            newest = watched.snapshot;
            catchup.version = newest->version;
            // A stream already on the newest version gets no events, only the version number.
            if (seen == newest->version) {
                return catchup;
            }
            const auto& history = watched.history;
            // The history chains by previous. With events 10→12, 12→15 and 15→20, a `seen` of 12
            // sends the last two.
            const auto from = std::find_if(history.begin(), history.end(), [&](const auto& event) {
                return event->previous == seen;
            });
            if (from != history.end()) {
                catchup.events.assign(from, history.end());
                return catchup;
            }
        }
    }
    // Watched keys whose history no longer reaches `seen` skip this block and get the newest full
    // event. Only unwatched keys are loaded again.
    if (!newest) {
        // Not watched (any more): read again, as for a page.
        newest = race(raceId, category);
        if (!newest) {
            catchup.gone = true;
            return catchup;
        }
        catchup.version = newest->version;
        if (seen == newest->version) {
            return catchup;
        }
    }
    catchup.events.push_back(newest->fullEvent());
    return catchup;
}

// A returned 0 matches no real version, because versions start from the clock in milliseconds.
uint64_t RaceFeed::newestVersion(int64_t raceId, LiveCategory category) const {
    std::lock_guard lock(mutex_);
    const auto found = watched_.find(Key{raceId, category});
    return found == watched_.end() ? 0 : found->second.snapshot->version;
}

// refresh copies the callback out under mutex_ before calling it, so replacing it does not race
// with a call that is running.
void RaceFeed::onChange(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    onChange_ = std::move(callback);
}

// wait_for returns early only on stop. Otherwise there is one refresh per interval, with mutex_
// released during it so the serving threads are not blocked.
void RaceFeed::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        changed_.wait_for(lock, pollInterval_, [this] { return stopping_; });
        if (stopping_) {
            break;
        }
        lock.unlock();
        // dataVersion_ is updated only at the end of refresh. A pass that throws therefore leaves
        // the change to be seen again by the next pass.
        try {
            refresh();
        } catch (const std::exception&) {
            // A busy or briefly unreadable file: the next look tries again.
        }
        lock.lock();
    }
}

void RaceFeed::refresh() {
    int64_t dataVersion = 0;
    bool reopened = false;
    {
        std::lock_guard db(dbMutex_);
        // Read as a file alone, the database shows no change; once a program that writes
        // has opened it, it is read through that program's log, and everything again.
        if (db_->writerStartedSinceOpened()) {
            // reopened forces a full read even when the new connection's data_version equals the
            // one last recorded.
            db_->reopen();
            reopened = true;
        }
        dataVersion = db_->sql().execAndGet("PRAGMA data_version").getInt64();
    }
    std::vector<std::pair<Key, std::shared_ptr<const RaceSnapshot>>> wanted;
    {
        std::lock_guard lock(mutex_);
        if (dataVersion == dataVersion_ && !reopened) {
            return;
        }
        // Keys are forgotten only on a pass where data changed, so an idle database keeps its
        // stale keys.
        const auto now = std::chrono::steady_clock::now();
        for (auto it = watched_.begin(); it != watched_.end();) {
            if (now - it->second.lastWanted > forgetAfter) {
                it = watched_.erase(it);
            } else {
                wanted.emplace_back(it->first, it->second.snapshot);
                ++it;
            }
        }
    }
    auto races = loadRaces();
    std::vector<std::pair<Key, std::shared_ptr<const RaceSnapshot>>> fresh;
    std::vector<std::pair<std::shared_ptr<const RaceSnapshot>, std::shared_ptr<const RaceSnapshot>>>
        followed; // each fresh snapshot with the one it follows
    std::vector<Key> gone;
    // Each race is checked under its own short lock, so writers wait for at most one read at a
    // time.
    for (const auto& [key, previous] : wanted) {
        std::lock_guard db(dbMutex_);
        if (!loadLiveRace(*db_, key.first)) {
            gone.push_back(key);
        }
    }
    for (const auto& [key, previous] : wanted) {
        if (std::find(gone.begin(), gone.end(), key) != gone.end()) {
            continue;
        }
        // load returns null for an unchanged list, so only changed lists enter fresh and followed.
        if (auto snapshot = load(key.first, key.second, previous.get())) {
            followed.emplace_back(snapshot, previous);
            fresh.emplace_back(key, std::move(snapshot));
        }
    }
    {
        std::lock_guard lock(mutex_);
        dataVersion_ = dataVersion;
        races_ = std::move(races);
        // A key forgotten or erased while the loads ran is skipped, and its new snapshot is
        // dropped.
        for (auto& [key, snapshot] : fresh) {
            const auto found = watched_.find(key);
            if (found != watched_.end()) {
                auto& history = found->second.history;
                // The change follows the snapshot it was made from; one that took its
                // place meanwhile (a first visitor's) starts the history again.
                if (found->second.snapshot->version != snapshot->change->previous) {
                    history.clear();
                }
                history.push_back(snapshot->change);
                // At most historyLength events are kept; a stream further behind gets the full
                // event instead.
                while (history.size() > historyLength) {
                    history.pop_front();
                }
                found->second.snapshot = std::move(snapshot);
            }
        }
        // After the erase, a later eventsSince finds no race through race() and reports it as
        // gone.
        for (const auto& key : gone) {
            watched_.erase(key);
        }
    }
    changed_.notify_all();
    std::function<void()> onChange;
    {
        std::lock_guard lock(mutex_);
        onChange = onChange_;
    }
    // The callback runs outside mutex_, and only when some watched list changed or a race
    // vanished. A change to the race list alone does not call it.
    if (onChange && (!fresh.empty() || !gone.empty())) {
        onChange();
    }
    // The events are on their way; the pages follow, made here rather than by the
    // first visitor to reload, who would otherwise wait for it with everyone behind.
    for (const auto& [snapshot, previous] : followed) {
        if (previous) {
            snapshot->makeFormsAskedOf(*previous);
        }
    }
}

} // namespace zephra::live
