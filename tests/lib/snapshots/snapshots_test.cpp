#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/schema.h"
#include "lib/processing/maintenance.h"
#include "lib/snapshots/snapshot_file.h"
#include "lib/snapshots/snapshots.h"
#include "support/snapshot_lock_holder.h"
#include "support/test_database.h"

#include <SQLiteCpp/Backup.h>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zephra;
namespace fs = std::filesystem;

namespace {

// The moment of a local date and time, as the operator's clock shows it.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int minute,
                                                int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

std::vector<std::string> names(const std::vector<SnapshotInfo>& snapshots) {
    std::vector<std::string> out;
    for (const auto& s : snapshots) {
        out.push_back(s.name);
    }
    return out;
}

int64_t races(Database& db) {
    return db.queryInt("SELECT count(*) FROM Races").value_or(-1);
}

int64_t racesIn(const fs::path& file) {
    SQLite::Database copy(file.string(), SQLite::OPEN_READONLY);
    return copy.execAndGet("SELECT count(*) FROM Races").getInt64();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// The message of the UserError `action` throws; empty when it throws none.
std::string refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

} // namespace

namespace {

// What a snapshot folder holds besides its snapshots, the blocks they list, the lock
// file and the store's record of verified blocks: what writers left half done, or blocks
// no snapshot needs any more.
std::vector<fs::path> strayFiles(const fs::path& folder) {
    std::vector<fs::path> stray;
    std::set<std::string> listed;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (parseSnapshotName(name)) {
            for (const auto& id : readSnapshotBlocks(entry.path())) {
                listed.insert(blockFile(blockStore(folder), id).string());
            }
        } else if (name != ".lock" && entry.path() != blockStore(folder)) {
            stray.push_back(entry.path());
        }
    }
    if (fs::is_directory(blockStore(folder))) {
        for (const auto& entry : fs::recursive_directory_iterator(blockStore(folder))) {
            if (entry.is_regular_file() && !listed.contains(entry.path().string()) &&
                entry.path() != verifiedBlocksFile(blockStore(folder))) {
                stray.push_back(entry.path());
            }
        }
    }
    return stray;
}

} // namespace

TEST(SnapshotNames, ReadBackOrRefused) {
    const struct {
        const char* name;
        bool valid;
        const char* stamp = "";
        int sequence = 0;
        const char* action = "";
        const char* subject = "";
    } cases[] = {
        {"2026-06-15T21-04-33 delete-race 12.mdb", true, "2026-06-15T21-04-33", 1, "delete-race",
         "12"},
        {"2026-06-15T21-04-33.3 remove-all.mdb", true, "2026-06-15T21-04-33", 3, "remove-all", ""},
        {"2026-06-15T21-04-33.12 unprocess 4.mdb", true, "2026-06-15T21-04-33", 12, "unprocess",
         "4"},
        {"2026-06-15T21-04-33 delete-race 12.mdb.zst", true, "2026-06-15T21-04-33", 1,
         "delete-race", "12"},
        {"2026-06-15T21-04-33.2 remove-all.mdb.zst", true, "2026-06-15T21-04-33", 2, "remove-all",
         ""},
        {"2026-06-15T21-04-33 remove-all.zst", false},
        {"2026-06-15T21-04-33.mdb.zst", false},
        {"2026-06-15T21-04-33 delete-race 12.db", false},
        {"2026-06-15T21-04-33.mdb", false},
        {"2026-06-15 21-04-33 delete-race.mdb", false},
        {"2026-06-15T21-04-3x delete-race.mdb", false},
        {"2026-06-15T21-04-33.1 delete-race.mdb", false},
        {"2026-06-15T21-04-33. delete-race.mdb", false},
        {"2026-06-15T21-04-33  .mdb", false},
        {".partial-123-0badf00d", false},
        {"zephra.mdb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = parseSnapshotName(c.name);
        ASSERT_EQ(info.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(info->stamp, c.stamp);
            EXPECT_EQ(info->sequence, c.sequence);
            EXPECT_EQ(info->action, c.action);
            EXPECT_EQ(info->subject, c.subject);
            EXPECT_EQ(info->shownTime(), "2026-06-15 21:04:33");
            EXPECT_EQ(info->day(), "2026-06-15");
        }
    }
}

// The history kept, as a table of snapshot times: which survive the limits.
// A size is shown with the unit of the operator's language (French writes Ko and Mo).
TEST(SnapshotSizes, ShownInTheUnitsOfTheLanguage) {
    setTranslator([](const char*, const char* text) {
        const std::string source = text;
        return source == "%1 KB"   ? std::string("%1 Ko")
               : source == "%1 MB" ? std::string("%1 Mo")
                                   : source;
    });
    EXPECT_EQ(sizeText(1000), "1 Ko");
    EXPECT_EQ(sizeText(3 * 1024 * 1024 + 512 * 1024), "3.5 Mo");
    setTranslator({});
    EXPECT_EQ(sizeText(1000), "1 KB");
}

TEST(SnapshotHistory, LimitsKeepTheNewestAndOnePerRecentDay) {
    // "D HH:MM:SS[.n]" on day D of June 2026.
    auto snapshot = [](int day, int hour, int minute, int sequence = 1) {
        auto name = fmt::format("2026-06-{:02}T{:02}-{:02}-00", day, hour, minute);
        if (sequence > 1) {
            name += fmt::format(".{}", sequence);
        }
        return *parseSnapshotName(name + " delete-race 1.mdb");
    };
    // n snapshots on one day, a minute apart from 08:00.
    auto day = [&](int d, int n) {
        std::vector<SnapshotInfo> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(snapshot(d, 8 + i / 60, i % 60));
        }
        return out;
    };
    auto join = [](std::vector<std::vector<SnapshotInfo>> parts) {
        std::vector<SnapshotInfo> out;
        for (auto& p : parts) {
            out.insert(out.end(), p.begin(), p.end());
        }
        return out;
    };
    auto range = [](std::size_t from, std::size_t to) {
        std::vector<std::size_t> out;
        for (auto i = from; i < to; ++i) {
            out.push_back(i);
        }
        return out;
    };
    const struct {
        const char* what;
        std::vector<SnapshotInfo> snapshots; // oldest first
        SnapshotLimits limits;
        std::vector<std::size_t> removed;
    } cases[] = {
        {"fewer than kept: all stay", day(10, 20), {20, 7}, {}},
        {"25 in one day: the 5 oldest go", day(10, 25), {20, 7}, range(0, 5)},
        {"one a day for 25 days: the newest 20 stay",
         join({day(1, 1),  day(2, 1),  day(3, 1),  day(4, 1),  day(5, 1),  day(6, 1),  day(7, 1),
               day(8, 1),  day(9, 1),  day(10, 1), day(11, 1), day(12, 1), day(13, 1), day(14, 1),
               day(15, 1), day(16, 1), day(17, 1), day(18, 1), day(19, 1), day(20, 1), day(21, 1),
               day(22, 1), day(23, 1), day(24, 1), day(25, 1)}),
         {20, 7},
         range(0, 5)},
        // Eight earlier days with three each, then 30 today: the newest 20 of today, and the
        // last of each of the six days before (7 days with any, today counted).
        {"a busy day keeps the last of the six days before",
         join({day(1, 3), day(2, 3), day(3, 3), day(4, 3), day(5, 3), day(6, 3), day(7, 3),
               day(8, 3), day(9, 30)}),
         {20, 7},
         [&] {
             auto r = range(0, 8); // days 1 and 2 and the first two of day 3
             for (std::size_t d = 3; d < 8; ++d) {
                 r.push_back(d * 3);
                 r.push_back(d * 3 + 1);
             }
             for (std::size_t i = 24; i < 34; ++i) {
                 r.push_back(i);
             }
             return r;
         }()},
        // Days count only when snapshots were made on them, however far apart.
        {"quiet weeks between days with snapshots",
         join({day(1, 2), day(12, 2), day(20, 25)}),
         {20, 7},
         {0, 2, 4, 5, 6, 7, 8}},
        {"no days: only the newest count", join({day(1, 2), day(2, 3)}), {2, 0}, {0, 1, 2}},
        {"kept 1, one day: the newest alone", join({day(1, 2), day(2, 3)}), {1, 1}, {0, 1, 2, 3}},
        {"several in the last second of a day",
         {snapshot(4, 9, 0), snapshot(5, 23, 59), snapshot(5, 23, 59, 2), snapshot(5, 23, 59, 3)},
         {1, 2},
         {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(snapshotsBeyondLimits(c.snapshots, c.limits), c.removed);
    }
}

TEST(Snapshots, NamedByTimeActionAndSubjectAndUniqueWithinASecond) {
    test::TempDatabase t;
    const auto now = localTime(2026, 6, 15, 21, 4, 33);
    takeSnapshot(t.db(), "delete-race", "12", now);
    takeSnapshot(t.db(), "delete-race", "12", now);
    takeSnapshot(t.db(), "remove-all", "", now);
    for (int i = 4; i <= 10; ++i) {
        takeSnapshot(t.db(), "unprocess-all", "", now);
    }
    // An action word can never lead out of the folder.
    takeSnapshot(t.db(), "../odd action", "a/b", now + std::chrono::seconds(1));
    const std::vector<std::string> expected = {"2026-06-15T21-04-33 delete-race 12.mdb.zst",
                                               "2026-06-15T21-04-33.2 delete-race 12.mdb.zst",
                                               "2026-06-15T21-04-33.3 remove-all.mdb.zst",
                                               "2026-06-15T21-04-33.4 unprocess-all.mdb.zst"};
    const auto listed = names(listSnapshots(t.path()));
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(std::vector(listed.begin(), listed.begin() + 4), expected);
    // Ordered by the sequence as a number: .10 after .9.
    EXPECT_EQ(listed[9], "2026-06-15T21-04-33.10 unprocess-all.mdb.zst");
    EXPECT_EQ(listed[10], "2026-06-15T21-04-34 .._odd_action a_b.mdb.zst");
    // In the database's own folder, and nothing else there: no uncompressed copy stays.
    EXPECT_EQ(snapshotFolder(t.path()), t.folder() / "snapshots" / "zephra");
    EXPECT_EQ(strayFiles(snapshotFolder(t.path())), std::vector<fs::path>{});
}

TEST(Snapshots, LimitsComeFromTheSettingsRowAndApplyAfterEachSnapshot) {
    test::TempDatabase t;
    auto& db = t.db();
    EXPECT_EQ(loadSnapshotLimits(db).kept, 20);
    EXPECT_EQ(loadSnapshotLimits(db).days, 7);
    saveSnapshotLimits(db, {3, 2});
    EXPECT_EQ(db.queryInt("SELECT count(*) FROM Settings"), 1);
    EXPECT_EQ(loadSnapshotLimits(db).kept, 3);
    EXPECT_EQ(loadSnapshotLimits(db).days, 2);
    // Two days ago, yesterday, then five today.
    takeSnapshot(db, "unprocess-all", "", localTime(2026, 6, 13, 10, 0, 0));
    takeSnapshot(db, "unprocess-all", "", localTime(2026, 6, 14, 10, 0, 0));
    for (int i = 0; i < 5; ++i) {
        takeSnapshot(db, "unprocess-all", "", localTime(2026, 6, 15, 10, i, 0));
    }
    EXPECT_EQ(names(listSnapshots(t.path())),
              (std::vector<std::string>{"2026-06-14T10-00-00 unprocess-all.mdb.zst",
                                        "2026-06-15T10-02-00 unprocess-all.mdb.zst",
                                        "2026-06-15T10-03-00 unprocess-all.mdb.zst",
                                        "2026-06-15T10-04-00 unprocess-all.mdb.zst"}));

    saveSnapshotLimits(db, {3, 2, 500});
    EXPECT_EQ(loadSnapshotLimits(db).budgetMegabytes, 500);
    EXPECT_EQ(db.queryInt("SELECT snapshot_budget FROM Settings"), 500);
    saveSnapshotLimits(db, {3, 2, 0});
    EXPECT_EQ(loadSnapshotLimits(db).budgetMegabytes, 0);
    EXPECT_EQ(db.queryInt("SELECT snapshot_budget FROM Settings"), std::nullopt);

    const SnapshotLimits refused[] = {{0, 7},      {mostSnapshotsKept + 1, 7},
                                      {20, -1},    {20, mostSnapshotDays + 1},
                                      {20, 7, -1}, {20, 7, mostSnapshotBudgetMegabytes + 1}};
    for (const auto& limits : refused) {
        EXPECT_THROW(saveSnapshotLimits(db, limits), UserError);
    }
    // Values set outside the program fall back to the defaults.
    db.execute("UPDATE Settings SET snapshots_kept = 0, snapshot_days = -3, snapshot_budget = -5");
    EXPECT_EQ(loadSnapshotLimits(db).kept, 20);
    EXPECT_EQ(loadSnapshotLimits(db).days, 7);
    EXPECT_EQ(loadSnapshotLimits(db).budgetMegabytes, 0);
}

// When no snapshot can be written, the caller's action must not run: takeSnapshot
// throws and says why.
TEST(Snapshots, RefusedWhenTheFolderCannotBeWritten) {
    const struct {
        const char* what;
        void (*prepare)(const fs::path& folder);
        const char* reason;
    } cases[] = {
        {"a file where the folder should be",
         [](const fs::path& folder) { writeFile(folder, "not a folder"); }, "is a file"},
        {"a link to a folder that does not exist",
         [](const fs::path& folder) { fs::create_symlink(folder.parent_path() / "gone", folder); },
         ""},
        {"a folder that cannot be written",
         [](const fs::path& folder) {
             fs::create_directory(folder);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "unable to open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a folder that cannot be written" && ::geteuid() == 0) {
            continue; // permissions do not bind the superuser
        }
        test::TempDatabase t;
        const auto folder = snapshotFolder(t.path());
        fs::create_directories(folder.parent_path());
        c.prepare(folder);
        try {
            takeSnapshot(t.db(), "delete-race", "1");
            ADD_FAILURE() << "no refusal";
        } catch (const UserError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
            EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        EXPECT_TRUE(listSnapshots(t.path()).empty());
    }
}

TEST(Snapshots, RestoreBringsTheDataBackAndIsItselfUndoable) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute("INSERT INTO Races (flight) VALUES ('Orleans'), ('Tours')");
    const auto snapshot = takeSnapshot(db, "delete-race", "2");
    db.execute("DELETE FROM Races WHERE ID = 2");
    ASSERT_EQ(races(db), 1);

    const auto before = restoreSnapshot(db, snapshot.filename().string());
    EXPECT_EQ(races(db), 2);
    EXPECT_EQ(db.queryText("SELECT flight FROM Races WHERE ID = 2"), "Tours");
    EXPECT_EQ(racesIn(unpackSnapshot(t.path(), before.filename().string()).file()), 1);
    const auto info = parseSnapshotName(before.filename().string());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->action, "before-restore");
    EXPECT_EQ(info->subject, parseSnapshotName(snapshot.filename().string())->stamp);

    // The name without ".mdb.zst" will do; undoing the restore brings the deletion back.
    auto name = before.filename().string();
    name.resize(name.size() - 8);
    restoreSnapshot(db, name);
    EXPECT_EQ(races(db), 1);
    // The restored data persist: a new run of the program sees them.
    EXPECT_EQ(races(t.reopen()), 1);
    EXPECT_EQ(listSnapshots(t.path()).size(), 3u);
}

// A restore tells its progress as the snapshot unpacks, only rising, ending at 100; a
// refused one never reaches 100.
TEST(Snapshots, RestoreTellsItsProgress) {
    test::TempDatabase t;
    auto& db = t.db();
    // Random text compresses poorly: the snapshot is read in many pieces.
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
               "INSERT INTO Races (flight) SELECT hex(randomblob(250)) FROM n");
    const auto snapshot = takeSnapshot(db, "delete-race", "1");
    ASSERT_GT(readSnapshotBlocks(snapshot).size(), 10u);
    db.execute("DELETE FROM Races");

    std::vector<int> told;
    restoreSnapshot(db, snapshot.filename().string(),
                    [&](int percent) { told.push_back(percent); });
    EXPECT_EQ(races(db), 8000);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), 0);
    EXPECT_EQ(told.back(), 100);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end(), std::less_equal<>()))
        << fmt::format("{}", fmt::join(told, " "));
    // The unpacking moves the bar on several times before the rest of the work.
    EXPECT_GE(std::count_if(told.begin(), told.end(), [](int p) { return p > 0 && p < 60; }), 3);

    const auto cut = snapshotFolder(t.path()) / "2026-01-01T00-00-00 delete-race 1.mdb.zst";
    const auto bytes = readFile(snapshot);
    writeFile(cut, bytes.substr(0, bytes.size() / 2));
    told.clear();
    EXPECT_THROW(
        restoreSnapshot(db, cut.filename().string(), [&](int percent) { told.push_back(percent); }),
        UserError);
    EXPECT_FALSE(told.empty());
    EXPECT_LT(told.back(), 100);
    EXPECT_EQ(races(db), 8000);
}

TEST(Snapshots, RestoreRefusesWhatIsNotASnapshotAndChangesNothing) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute("INSERT INTO Races (flight) VALUES ('Orleans')");
    takeSnapshot(db, "delete-race", "1");
    const auto folder = snapshotFolder(t.path());
    writeFile(folder / "2026-01-01T00-00-00 delete-race 1.mdb", "not a database at all");
    {
        SQLite::Database other((folder / "2026-01-01T00-00-01 delete-race 1.mdb").string(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE Notes (text TEXT)");
    }
    writeFile(folder.parent_path() / "2026-01-01T00-00-02 delete-race 1.mdb", "");
    const std::pair<const char*, const char*> cases[] = {
        {"2030-01-01T00-00-00 delete-race 1.mdb", "There is no snapshot named"},
        {"zephra.mdb", "There is no snapshot named"},
        {"../2026-01-01T00-00-02 delete-race 1.mdb", "There is no snapshot named"},
        {"../../zephra.mdb", "There is no snapshot named"},
        {"2026-01-01T00-00-00 delete-race 1.mdb", "is damaged and cannot be restored"},
        {"2026-01-01T00-00-01 delete-race 1", "has no table"},
    };
    const auto before = listSnapshots(t.path()).size();
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        try {
            restoreSnapshot(db, name);
            ADD_FAILURE() << "restored";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_EQ(races(db), 1);
        EXPECT_EQ(listSnapshots(t.path()).size(), before);
    }
}

// Files that are not snapshots are never listed nor removed; what a killed writer or
// restore left is cleared as soon as the folder is opened again (listed, restored from,
// written to), that of a process still running never.
TEST(Snapshots, UnfinishedAndForeignFilesAreLeftOutAndCleared) {
    test::TempDatabase t;
    const auto folder = snapshotFolder(t.path());
    const auto ended = endedProcess();
    const auto plant = [&](pid_t pid) {
        fs::create_directories(folder);
        std::vector<fs::path> planted;
        for (const char* suffix :
             {"", ".pages", ".pages-wal", ".pages-shm", ".pages-journal", ".restore", ".block"}) {
            planted.push_back(folder / fmt::format(".partial-{}-0badf00d{}", pid, suffix));
            writeFile(planted.back(), "half done");
        }
        return planted;
    };
    const auto running = plant(::getppid());
    writeFile(folder / "notes.txt", "the operator's own");
    const struct {
        const char* opening;
        std::function<void()> open;
    } openings[] = {
        {"listed", [&] { EXPECT_TRUE(listSnapshots(t.path()).empty()); }},
        {"restored from",
         [&] { EXPECT_NE(refusal([&] { restoreSnapshot(t.db(), "none"); }), ""); }},
        {"written to", [&] { takeSnapshot(t.db(), "remove-all"); }},
    };
    saveSnapshotLimits(t.db(), {1, 0});
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.opening);
        const auto stale = plant(ended);
        opening.open();
        for (const auto& file : stale) {
            EXPECT_FALSE(fs::exists(file)) << file;
        }
        for (const auto& file : running) {
            EXPECT_TRUE(fs::exists(file)) << file;
        }
        EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    }
    takeSnapshot(t.db(), "remove-all");
    EXPECT_EQ(listSnapshots(t.path()).size(), 1u);
}

// A writer killed while it copies leaves the database and the snapshots made before
// as they were: no half file ever carries a snapshot's name.
TEST(Snapshots, KillDuringASnapshotLeavesDatabaseAndOlderSnapshotsIntact) {
    test::TempDatabase t;
    auto& db = t.db();
    {
        Transaction tx(db.sql());
        auto insert = db.prepare("INSERT INTO Clocks (vlucht, ring, snelheid) VALUES (1, ?, ?)");
        for (int i = 0; i < 60000; ++i) {
            bindAll(insert, "BE-" + std::to_string(i), 1000.0 + i);
            insert.exec();
            insert.reset();
        }
        tx.commit();
    }
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    const auto older = takeSnapshot(db, "archive", "1");
    const auto olderBytes = readFile(older);
    const auto databaseBytes = readFile(t.path());

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A connection of its own, as another run of the program would have.
            Database own(t.path());
            for (;;) {
                takeSnapshot(own, "delete-race", "1");
            }
        }
        // Let the writer get well into its copies, at a different point each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        EXPECT_EQ(readFile(older), olderBytes);
        EXPECT_EQ(readFile(t.path()), databaseBytes);
        EXPECT_EQ(db.queryText("PRAGMA integrity_check"), "ok");
        for (const auto& s : listSnapshots(t.path())) {
            const auto unpacked = unpackSnapshot(t.path(), s.name);
            SQLite::Database copy(unpacked.file().string(), SQLite::OPEN_READONLY);
            EXPECT_EQ(copy.execAndGet("SELECT count(*) FROM Clocks").getInt(), 60000) << s.name;
        }
    }
    // The next snapshot clears what the killed writers left.
    takeSnapshot(db, "archive", "1");
    EXPECT_EQ(strayFiles(snapshotFolder(t.path())), std::vector<fs::path>{});
}

namespace {

// Every row of every table, in a stable order: equal dumps, equal data.
std::string dump(SQLite::Database& db) {
    std::string out;
    for (const auto& table : schemaTables()) {
        out += table + ":\n";
        // The table names are the program's own, never typed by anyone.
        SQLite::Statement st(db, "SELECT * FROM " + table + " ORDER BY rowid");
        while (st.executeStep()) {
            for (int i = 0; i < st.getColumnCount(); ++i) {
                out += st.getColumn(i).isNull() ? "NULL" : st.getColumn(i).getString();
                out += '|';
            }
            out += '\n';
        }
    }
    return out;
}

// A snapshot as older releases wrote it: an uncompressed copy of the database.
void writeOldSnapshot(Database& db, const fs::path& file) {
    fs::create_directories(file.parent_path());
    SQLite::Database copy(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Backup(copy, db.sql()).executeStep(-1);
}

void clubSettings(Database& db, const std::string& line1, const std::string& club) {
    db.execute("INSERT INTO Settings (line1, club) VALUES (?, ?)", line1, club);
}

void addRaces(Database& db, std::initializer_list<const char*> flights) {
    for (const char* flight : flights) {
        db.execute("INSERT INTO Races (flight) VALUES (?)", flight);
    }
}

bool partialsIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".partial-")) {
            return true;
        }
    }
    return false;
}

} // namespace

// Two databases in one folder: each lists, restores and prunes only its own snapshots.
TEST(SnapshotOwners, TwoDatabasesInOneFolderKeepTheirSnapshotsApart) {
    test::TempDatabase t;
    auto& first = t.db();
    Database second(t.folder() / "club2.mdb");
    addRaces(first, {"Orleans"});
    addRaces(second, {"Tours", "Blois"});
    const auto now = localTime(2026, 6, 15, 21, 4, 33);
    const auto ofFirst = takeSnapshot(first, "delete-race", "1", now);
    const auto ofSecond = takeSnapshot(second, "delete-race", "1", now);
    EXPECT_EQ(ofFirst.filename(), ofSecond.filename());
    EXPECT_EQ(ofSecond.parent_path(), t.folder() / "snapshots" / "club2");
    EXPECT_EQ(listSnapshots(first.path()).size(), 1u);
    ASSERT_EQ(listSnapshots(second.path()).size(), 1u);
    EXPECT_EQ(listSnapshots(second.path()).front().file, ofSecond);

    // The same name restores each database's own data.
    second.execute("DELETE FROM Races");
    restoreSnapshot(second, ofSecond.filename().string());
    EXPECT_EQ(races(second), 2);
    EXPECT_EQ(races(first), 1);

    // A snapshot of the first put into the second's folder is neither listed nor restored
    // there, and its retention leaves it alone.
    const auto stray = snapshotFolder(second.path()) / "2026-06-16T08-00-00 delete-race 1.mdb.zst";
    fs::copy_file(ofFirst, stray);
    const auto listedForSecond = listSnapshots(second.path()).size();
    const auto message = refusal([&] { restoreSnapshot(second, stray.filename().string()); });
    EXPECT_NE(message.find("was taken of the database zephra.mdb, not of club2.mdb"),
              std::string::npos)
        << message;
    EXPECT_EQ(races(second), 2);
    EXPECT_EQ(listSnapshots(second.path()).size(), listedForSecond);

    saveSnapshotLimits(second, {1, 0});
    for (int i = 1; i <= 3; ++i) {
        takeSnapshot(second, "unprocess-all", "", now + std::chrono::hours(24 * i));
    }
    EXPECT_EQ(listSnapshots(second.path()).size(), 1u);
    EXPECT_TRUE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(ofFirst));
    EXPECT_EQ(names(listSnapshots(first.path())),
              std::vector<std::string>{ofFirst.filename().string()});

    // A database of the same name but for its extension shares the folder, not the
    // snapshots.
    Database sameStem(t.folder() / "zephra.db");
    const auto ofSameStem = takeSnapshot(sameStem, "remove-all", "", now);
    EXPECT_EQ(ofSameStem.parent_path(), ofFirst.parent_path());
    EXPECT_EQ(names(listSnapshots(first.path())),
              std::vector<std::string>{ofFirst.filename().string()});
    EXPECT_EQ(names(listSnapshots(sameStem.path())),
              std::vector<std::string>{ofSameStem.filename().string()});
    const auto foreign = refusal([&] { restoreSnapshot(first, ofSameStem.filename().string()); });
    EXPECT_NE(foreign.find("was taken of the database zephra.db, not of zephra.mdb"),
              std::string::npos)
        << foreign;
    EXPECT_EQ(races(first), 1);
}

// The uncompressed copies older releases left in the shared folder: each is listed for
// the one database whose club it holds, readable as before, and restored nowhere else.
TEST(SnapshotOwners, OlderSharedSnapshotsBelongToTheDatabaseTheyCameFrom) {
    test::TempDatabase t;
    auto& first = t.db();
    Database second(t.folder() / "club2.mdb");
    clubSettings(first, "Club One", "0001");
    clubSettings(second, "Club Two", "0002");
    addRaces(first, {"Orleans", "Tours"});
    addRaces(second, {"Blois"});
    const auto shared = t.folder() / "snapshots";
    const std::string oldOfFirst = "2026-05-01T10-00-00 delete-race 2.mdb";
    const std::string oldOfSecond = "2026-05-02T10-00-00 delete-race 1.mdb";
    writeOldSnapshot(first, shared / oldOfFirst);
    writeOldSnapshot(second, shared / oldOfSecond);
    // Nobody's: a blank settings row tells no club.
    {
        test::TempDatabase blank;
        writeOldSnapshot(blank.db(), shared / "2026-05-03T10-00-00 remove-all.mdb");
    }
    const std::string before = dump(first.sql());

    const auto listed = listSnapshots(first.path());
    ASSERT_EQ(names(listed), std::vector<std::string>{oldOfFirst});
    EXPECT_FALSE(listed.front().compressed);
    EXPECT_EQ(listed.front().size, fs::file_size(shared / oldOfFirst));
    EXPECT_EQ(names(listSnapshots(second.path())), std::vector<std::string>{oldOfSecond});

    // The second's copy is refused for the first; the first's own comes back row for row.
    auto message = refusal([&] { restoreSnapshot(first, oldOfSecond); });
    EXPECT_NE(message.find("cannot be told to be of this database"), std::string::npos) << message;
    first.execute("DELETE FROM Races WHERE ID = 2");
    EXPECT_EQ(races(first), 1);
    restoreSnapshot(first, oldOfFirst);
    EXPECT_EQ(dump(first.sql()), before);

    // The second's retention removes its own older copy and leaves the first's.
    saveSnapshotLimits(second, {1, 0});
    takeSnapshot(second, "unprocess-all");
    EXPECT_FALSE(fs::exists(shared / oldOfSecond));
    EXPECT_TRUE(fs::exists(shared / oldOfFirst));

    // A third database of the same club makes the older copies of that club nobody's.
    Database copy(t.folder() / "copy.mdb");
    clubSettings(copy, "Club One", "0001");
    EXPECT_TRUE(listSnapshots(first.path()).size() == 1u); // the before-restore one
    EXPECT_EQ(listSnapshots(first.path()).front().action, "before-restore");
    message = refusal([&] { restoreSnapshot(first, oldOfFirst); });
    EXPECT_NE(message.find("cannot be told"), std::string::npos) << message;
}

// A snapshot with any page zeroed is refused and the database left as it was; a page
// nothing uses may pass, and then the restored database is whole.
TEST(SnapshotChecks, ZeroedPagesAreNeverRestored) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addRaces(db, {"Orleans", "Tours"});
    {
        Transaction tx(db.sql());
        for (int i = 0; i < 400; ++i) {
            db.execute("INSERT INTO Clocks (vlucht, ring, snelheid) VALUES (1, ?, ?)",
                       fmt::format("BE-{:07}-{}", i, std::string(40, 'x')), 1000.0 + i);
        }
        tx.commit();
    }
    const auto taken = takeSnapshot(db, "delete-race", "1");
    test::TempFolder scratch;
    const auto clean = scratch / "clean.db";
    fs::copy_file(unpackSnapshot(t.path(), taken.filename().string()).file(), clean);
    const std::string whole = [&] {
        SQLite::Database copy(clean.string(), SQLite::OPEN_READONLY);
        return dump(copy);
    }();
    db.execute("DELETE FROM Clocks");
    const std::string before = dump(db.sql());
    const std::string pages = readFile(clean);
    constexpr std::size_t pageSize = 4096;
    ASSERT_EQ(pages.size() % pageSize, 0u);
    const std::size_t count = pages.size() / pageSize;
    ASSERT_GT(count, 20u);

    const std::string name = "2026-01-01T00-00-00 delete-race 1";
    const auto file = snapshotFolder(t.path()) / (name + ".mdb.zst");
    std::size_t refused = 0;
    for (std::size_t page = 0; page < count; ++page) {
        SCOPED_TRACE(page + 1);
        std::string damaged = pages;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(page * pageSize), pageSize, '\0');
        writeFile(scratch / "damaged.db", damaged);
        writeCompressedSnapshot(scratch / "damaged.db", file, "zephra.mdb");
        const auto message = refusal([&] { restoreSnapshot(db, name); });
        if (!message.empty()) {
            ++refused;
            EXPECT_NE(message.find("is damaged and cannot be restored"), std::string::npos)
                << message;
            EXPECT_EQ(dump(db.sql()), before);
        } else {
            EXPECT_EQ(db.queryText("PRAGMA integrity_check"), "ok");
            EXPECT_EQ(dump(db.sql()), whole);
            db.execute("DELETE FROM Clocks");
        }
    }
    EXPECT_EQ(db.queryText("PRAGMA integrity_check"), "ok");
    // Only pages on the free list can be spared.
    SQLite::Database copy(clean.string(), SQLite::OPEN_READONLY);
    EXPECT_GE(refused, count - copy.execAndGet("PRAGMA freelist_count").getUInt());

    // An older uncompressed copy is checked the same way.
    std::string damaged = pages;
    std::fill_n(damaged.begin() + 2 * pageSize, pageSize, '\0');
    writeFile(snapshotFolder(t.path()) / "2026-01-02T00-00-00 delete-race 1.mdb", damaged);
    const auto message = refusal([&] { restoreSnapshot(db, "2026-01-02T00-00-00 delete-race 1"); });
    EXPECT_NE(message.find("is damaged and cannot be restored"), std::string::npos) << message;
    EXPECT_EQ(dump(db.sql()), before);
    EXPECT_FALSE(partialsIn(snapshotFolder(t.path())));
}

// A compressed snapshot cut short, spoilt or padded is refused with its reason; the
// database stays as it was and no unpacked copy is left.
TEST(SnapshotChecks, DamagedCompressedFilesAreRefused) {
    test::TempDatabase t;
    auto& db = t.db();
    addRaces(db, {"Orleans", "Tours"});
    const auto taken = takeSnapshot(db, "delete-race", "2");
    db.execute("DELETE FROM Races WHERE ID = 2");
    const std::string before = dump(db.sql());
    const std::string good = readFile(taken);
    const auto recordEnd = 8 + static_cast<std::size_t>(static_cast<unsigned char>(good[4]));
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "does not start as a snapshot"},
        {"cut in its record", good.substr(0, 12), "does not start as a snapshot"},
        {"only its record", good.substr(0, recordEnd), "cut short"},
        {"cut in half", good.substr(0, recordEnd + (good.size() - recordEnd) / 2), "cut short"},
        {"last byte missing", good.substr(0, good.size() - 1), "cut short"},
        {"without its record", good.substr(recordEnd), "does not start as a snapshot"},
        {"a byte spoilt",
         [&] {
             auto b = good;
             b[recordEnd + (good.size() - recordEnd) / 2] ^= 0x5A;
             return b;
         }(),
         "damaged"},
        {"data after its end", good + good.substr(recordEnd), "after its end"},
    };
    const auto listed = listSnapshots(t.path()).size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(taken, c.bytes);
        const auto message = refusal([&] { restoreSnapshot(db, taken.filename().string()); });
        EXPECT_NE(message.find("is damaged and cannot be restored"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(dump(db.sql()), before);
        EXPECT_EQ(listSnapshots(t.path()).size(), listed);
        EXPECT_FALSE(partialsIn(snapshotFolder(t.path())));
    }
    writeFile(taken, good);
    restoreSnapshot(db, taken.filename().string());
    EXPECT_EQ(races(db), 2);
}

namespace {

// Twenty races of a thousand clockings whose rings hardly compress: a database of some
// megabytes, many blocks.
void addSeason(Database& db) {
    db.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
               "INSERT INTO Clocks (vlucht, ring, snelheid) "
               "SELECT 1 + i / 1000, hex(randomblob(60)), 1000.0 + i FROM n");
}

// What the files of a snapshot folder take, but for its lock and the store's record of
// verified blocks.
std::uintmax_t folderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != ".lock" &&
            entry.path() != verifiedBlocksFile(blockStore(folder))) {
            bytes += entry.file_size();
        }
    }
    return bytes;
}

} // namespace

// Snapshots taken around actions on one race share the blocks those actions left alone;
// each restores its own data, row for row, and the sizes listed add up to the folder.
TEST(SnapshotBlocks, SnapshotsShareTheBlocksAnActionLeftAlone) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addSeason(db);
    std::vector<std::string> dumps;
    std::vector<fs::path> taken;
    for (int race = 20; race > 17; --race) {
        taken.push_back(takeSnapshot(db, "delete-race", std::to_string(race)));
        dumps.push_back(dump(db.sql()));
        db.execute("DELETE FROM Clocks WHERE vlucht = ?", race);
    }
    const auto listed = listSnapshots(t.path());
    ASSERT_EQ(listed.size(), 3u);
    const auto folder = snapshotFolder(t.path());
    std::uintmax_t total = 0;
    for (const auto& s : listed) {
        total += s.size;
    }
    EXPECT_EQ(total, folderBytes(folder));
    // The newest holds its every block; each older one only what the next action changed.
    EXPECT_GT(listed.back().size, 2'000'000u);
    EXPECT_LT(listed[0].size, listed.back().size / 4);
    EXPECT_LT(listed[1].size, listed.back().size / 4);

    for (std::size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(i);
        restoreSnapshot(db, taken[i].filename().string());
        EXPECT_EQ(dump(db.sql()), dumps[i]);
    }
    EXPECT_EQ(strayFiles(folder), std::vector<fs::path>{});
}

// A block goes with the last snapshot that lists it; the blocks a remaining snapshot
// lists stay.
TEST(SnapshotBlocks, BlocksGoWithTheLastSnapshotThatListsThem) {
    test::TempDatabase t;
    auto& db = t.db();
    addSeason(db);
    saveSnapshotLimits(db, {2, 0, mostSnapshotBudgetMegabytes});
    const auto folder = snapshotFolder(t.path());
    const auto blockFiles = [&] {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(blockStore(folder))) {
            count += entry.is_regular_file() ? 1 : 0;
        }
        return count;
    };
    takeSnapshot(db, "remove-all");
    const auto one = blockFiles();
    db.execute("UPDATE Clocks SET ring = hex(randomblob(60))");
    takeSnapshot(db, "remove-all");
    EXPECT_GT(blockFiles(), one + one / 2);
    db.execute("DELETE FROM Clocks WHERE vlucht = 3");
    const auto last = takeSnapshot(db, "remove-all");
    const std::string kept = dump(db.sql());
    // The first is gone, and with it every block that only it listed.
    ASSERT_EQ(listSnapshots(t.path()).size(), 2u);
    EXPECT_EQ(strayFiles(folder), std::vector<fs::path>{});
    EXPECT_LT(blockFiles(), 2 * one);
    db.execute("DELETE FROM Clocks");
    restoreSnapshot(db, last.filename().string());
    EXPECT_EQ(dump(db.sql()), kept);
}

// A snapshot that fails half way through its blocks (here: half the store's folders are
// files) is refused, and takes back the blocks it wrote: a full disk gets its room back.
TEST(SnapshotBlocks, ASnapshotThatFailsHalfWayKeepsNoBlock) {
    test::TempDatabase t;
    auto& db = t.db();
    addSeason(db);
    const auto store = blockStore(snapshotFolder(t.path()));
    fs::create_directories(store);
    for (int folder = 0; folder < 256; ++folder) {
        const auto name = store / fmt::format("{:02x}", folder);
        if (folder % 2 == 0) {
            fs::create_directory(name);
        } else {
            writeFile(name, "not a folder");
        }
    }
    const auto message = refusal([&] { takeSnapshot(db, "delete-race", "1"); });
    EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
    EXPECT_NE(message.find("write error"), std::string::npos) << message;
    EXPECT_TRUE(listSnapshots(t.path()).empty());
    for (const auto& entry : fs::recursive_directory_iterator(store)) {
        EXPECT_FALSE(entry.is_regular_file() && blockOfFile(entry.path())) << entry.path();
    }
    EXPECT_FALSE(partialsIn(snapshotFolder(t.path())));
}

// A snapshot whose blocks are missing, cut short, spoilt or swapped is refused with its
// reason and the database left as it was; the next snapshot that holds a missing block
// writes it again, and the older one is whole again.
TEST(SnapshotChecks, DamagedBlocksAreRefused) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addSeason(db);
    const auto taken = takeSnapshot(db, "delete-race", "1");
    const std::string snapshotData = dump(db.sql());
    db.execute("DELETE FROM Clocks WHERE vlucht = 1");
    const std::string before = dump(db.sql());
    const auto later = takeSnapshot(db, "delete-race", "2");
    const auto store = blockStore(snapshotFolder(t.path()));
    // A block of the middle that both snapshots list, and the next one of the first.
    const auto blocks = readSnapshotBlocks(taken);
    const auto laterBlocks = readSnapshotBlocks(later);
    ASSERT_GT(blocks.size(), 10u);
    std::size_t shared = blocks.size() / 2;
    while (shared + 1 < blocks.size() &&
           std::find(laterBlocks.begin(), laterBlocks.end(), blocks[shared]) == laterBlocks.end()) {
        ++shared;
    }
    ASSERT_LT(shared + 1, blocks.size());
    const auto middle = blockFile(store, blocks[shared]);
    const auto other = blockFile(store, blocks[shared + 1]);
    const std::string good = readFile(middle);
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    } cases[] = {
        {"missing", [&] { fs::remove(middle); }, "is missing from the snapshots' folder"},
        {"cut short", [&] { writeFile(middle, good.substr(0, good.size() / 2)); }, "damaged"},
        {"a byte spoilt",
         [&] {
             auto b = good;
             b[b.size() / 2] ^= 0x5A;
             writeFile(middle, b);
         },
         "damaged"},
        {"another block's bytes", [&] { writeFile(middle, readFile(other)); },
         "does not hold what the snapshot lists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        const auto message = refusal([&] { restoreSnapshot(db, taken.filename().string()); });
        EXPECT_NE(message.find("is damaged and cannot be restored"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(dump(db.sql()), before);
        EXPECT_FALSE(partialsIn(snapshotFolder(t.path())));
        writeFile(middle, good);
    }

    fs::remove(middle);
    EXPECT_NE(refusal([&] { restoreSnapshot(db, later.filename().string()); }), "");
    takeSnapshot(db, "delete-race", "2");
    EXPECT_TRUE(fs::exists(middle));
    restoreSnapshot(db, taken.filename().string());
    EXPECT_EQ(dump(db.sql()), snapshotData);
}

// The size budget as a table: which of the snapshots (oldest first) go for size.
TEST(SnapshotBudget, TypedBudgetsReadOrRefused) {
    const struct {
        const char* typed;
        int64_t megabytes; // -1: refused
    } cases[] = {{"", 0},
                 {"  ", 0},
                 {"auto", 0},
                 {"500", 500},
                 {" 500 ", 500},
                 {"1", 1},
                 {"100000000", 100'000'000},
                 {"0", -1},
                 {"-5", -1},
                 {"abc", -1},
                 {"12abc", -1},
                 {"1.5", -1},
                 {"100000001", -1},
                 {"99999999999999999999", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.megabytes >= 0) {
            EXPECT_EQ(parseSnapshotBudget(c.typed), c.megabytes);
        } else {
            try {
                parseSnapshotBudget(c.typed);
                ADD_FAILURE() << "accepted";
            } catch (const UserError& e) {
                EXPECT_NE(std::string(e.what()).find("1 to 100000000 MB"), std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST(SnapshotBudget, OldestBeyondTheBudgetGoAndTheNewestStays) {
    auto sized = [](std::vector<std::uintmax_t> sizes) {
        std::vector<SnapshotInfo> out;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            auto s =
                *parseSnapshotName(fmt::format("2026-06-15T10-{:02}-00 delete-race 1.mdb.zst", i));
            s.size = sizes[i];
            out.push_back(s);
        }
        return out;
    };
    const struct {
        const char* what;
        std::vector<std::uintmax_t> sizes;
        std::vector<std::size_t> beyondLimits;
        std::uintmax_t budget;
        std::vector<std::size_t> beyond;
    } cases[] = {
        {"none", {}, {}, 10, {}},
        {"all fit", {10, 10, 10}, {}, 30, {}},
        {"the oldest is one too many", {10, 10, 10}, {}, 29, {0}},
        {"the newest alone is over: it stays", {10, 10, 50}, {}, 20, {0, 1}},
        {"a large one in the middle takes the older small ones along",
         {1, 100, 1, 1},
         {},
         50,
         {0, 1}},
        {"those gone for the counts do not count", {10, 10, 10, 10}, {1}, 25, {0}},
        {"all gone for the counts but the newest", {10, 10, 10}, {0, 1}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(snapshotsBeyondBudget(sized(c.sizes), c.beyondLimits, c.budget), c.beyond);
    }
    EXPECT_EQ(snapshotBudget({}, 1000), 2000u);
    EXPECT_EQ(snapshotBudget({20, 7, 3}, 1000), 3u * 1024 * 1024);
}

// Snapshots of a database whose pages hardly compress: the budget, by default twice the
// database, holds them, the newest stays whatever its size, and each drop is told.
TEST(SnapshotBudget, DroppedForSizeAndSaid) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
               "INSERT INTO Clocks (vlucht, ring) SELECT 1, hex(randomblob(150)) FROM n");
    std::vector<std::string> notes;
    const auto previous =
        setSnapshotNotice([&](const std::string& note) { notes.push_back(note); });
    std::uintmax_t budget = 0;
    std::uintmax_t firstBudgetDropping = 0;
    std::size_t dropped = 0;
    for (int i = 0; i < 8; ++i) {
        // Every page changes: no snapshot shares a block with another.
        db.execute("UPDATE Clocks SET ring = hex(randomblob(150))");
        budget = 2 * databaseBytes(t.path());
        const auto before = listSnapshots(t.path());
        const auto taken = takeSnapshot(db, "unprocess-all", "", localTime(2026, 6, 15, 10, i, 0));
        const auto after = listSnapshots(t.path());
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back().file, taken);
        dropped += before.size() + 1 - after.size();
        if (dropped > 0 && firstBudgetDropping == 0) {
            firstBudgetDropping = budget;
        }
        std::uintmax_t total = 0;
        for (const auto& s : after) {
            total += s.size;
        }
        EXPECT_LE(total, budget);
    }
    EXPECT_GT(dropped, 0u);
    ASSERT_EQ(notes.size(), dropped);
    EXPECT_NE(notes.front().find("The snapshot of 2026-06-15 10:00:00 (unprocess-all, "),
              std::string::npos)
        << notes.front();
    EXPECT_NE(notes.front().find("was dropped to keep the snapshots within their budget of " +
                                 sizeText(firstBudgetDropping)),
              std::string::npos)
        << notes.front();

    // A budget below one snapshot keeps the newest alone.
    notes.clear();
    saveSnapshotLimits(db, {20, 7, 1});
    ASSERT_GT(listSnapshots(t.path()).back().size, 1024u * 1024u / 2);
    for (int i = 0; i < 2; ++i) {
        db.execute("UPDATE Clocks SET ring = hex(randomblob(150))");
        takeSnapshot(db, "remove-all");
    }
    ASSERT_EQ(listSnapshots(t.path()).size(), 1u);
    EXPECT_EQ(listSnapshots(t.path()).front().action, "remove-all");
    EXPECT_FALSE(notes.empty());
    setSnapshotNotice(previous);
    EXPECT_EQ(snapshotTotalText(listSnapshots(t.path()), {20, 7, 1}, 0),
              fmt::format("1 snapshot, {} of the 1.0 MB budget",
                          sizeText(listSnapshots(t.path()).front().size)));
}

namespace {

// Two races of clockings whose rings hardly compress: a database of some blocks.
void addTwoRaces(Database& db) {
    db.execute("INSERT INTO Races (flight) VALUES ('Orleans'), ('Tours')");
    db.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
               "INSERT INTO Clocks (vlucht, ring, snelheid) "
               "SELECT 1 + i % 2, hex(randomblob(60)), 1000.0 + i FROM n");
}

// The newest snapshot of the database.
std::string newestSnapshot(const fs::path& database) {
    const auto snapshots = listSnapshots(database);
    return snapshots.empty() ? std::string() : snapshots.back().name;
}

// Rewrites the record of a snapshot in blocks as an earlier release wrote it: the same
// blocks, without whether the database was checked when it was taken ("3"), and besides
// without the time, action and subject ("2").
void recordAsRelease(const fs::path& file, char version) {
    auto bytes = readFile(file);
    ASSERT_GE(bytes.size(), 8u);
    const auto size = static_cast<std::size_t>(static_cast<unsigned char>(bytes[4]) |
                                               static_cast<unsigned char>(bytes[5]) << 8);
    std::string record = bytes.substr(8, size);
    ASSERT_TRUE(record.starts_with("zephra snapshot 4\n")) << record;
    record[16] = version;
    std::vector<const char*> keys = {"checked="};
    if (version == '2') {
        keys.insert(keys.end(), {"time=", "sequence=", "action=", "subject="});
    }
    for (const char* key : keys) {
        const auto at = record.find(std::string("\n") + key);
        ASSERT_NE(at, std::string::npos) << key;
        record.erase(at + 1, record.find('\n', at + 1) - at);
    }
    std::string frame = bytes.substr(0, 4);
    for (int i = 0; i < 4; ++i) {
        frame += static_cast<char>((record.size() >> (8 * i)) & 0xFF);
    }
    writeFile(file, frame + record + bytes.substr(8 + size));
}

} // namespace

// Each block of a snapshot spoilt in turn, as a disk or a hand may spoil it: the
// snapshot of the next action does not trust the file but writes the block again, so
// the action runs only on a snapshot that restores, every time. The older snapshot that
// listed the block is whole again with it. So too where the store's record of verified
// blocks is dated after every block's file (as it is once the clock moved on), so that
// it vouches for each block whose file kept its stamp: the spoilt file has another.
TEST(SnapshotBlocks, ADamagedBlockIsWrittenAgainBeforeTheActionRuns) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addTwoRaces(db);
    const auto store = blockStore(snapshotFolder(t.path()));
    const struct {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& another)> damage;
    } damages[] = {
        {"a byte changed",
         [](const fs::path& file, const fs::path&) {
             auto bytes = readFile(file);
             bytes[bytes.size() / 2] ^= 0x01;
             writeFile(file, bytes);
         }},
        {"another block's file, whole and sound",
         [](const fs::path& file, const fs::path& another) { writeFile(file, readFile(another)); }},
        {"cut short", [](const fs::path& file,
                         const fs::path&) { writeFile(file, readFile(file).substr(0, 20)); }},
        {"a byte more",
         [](const fs::path& file, const fs::path&) { writeFile(file, readFile(file) + '\0'); }},
        {"emptied", [](const fs::path& file, const fs::path&) { writeFile(file, ""); }},
        {"a link to another block's file",
         [](const fs::path& file, const fs::path& another) {
             fs::remove(file);
             fs::create_symlink(another, file);
         }},
    };
    const auto count = readSnapshotBlocks(takeSnapshot(db, "archive", "1")).size();
    ASSERT_GE(count, 6u);
    for (std::size_t i = 0; i < 2 * count; ++i) {
        const bool vouched = i >= count;
        const auto& damage = damages[i % std::size(damages)];
        SCOPED_TRACE(fmt::format("block {}: {}{}", i % count, damage.what,
                                 vouched ? ", the record vouching for it" : ""));
        const auto older = takeSnapshot(db, "archive", "1");
        const auto blocks = readSnapshotBlocks(older);
        ASSERT_EQ(blocks.size(), count);
        if (vouched) {
            fs::last_write_time(verifiedBlocksFile(store),
                                fs::file_time_type::clock::now() + std::chrono::hours(1));
            const auto verified = readVerifiedBlocks(store);
            for (const auto& id : blocks) {
                ASSERT_TRUE(verified.contains(id));
                EXPECT_EQ(verified.at(id), blockFileStamp(blockFile(store, id)));
            }
        }
        const auto another = std::find_if(blocks.begin(), blocks.end(), [&](const BlockId& id) {
            return id != blocks[i % count];
        });
        ASSERT_NE(another, blocks.end());
        damage.damage(blockFile(store, blocks[i % count]), blockFile(store, *another));
        const std::string before = dump(db.sql());

        processing::deleteRace(db, 1);
        ASSERT_EQ(races(db), 1);
        const auto taken = newestSnapshot(t.path());
        ASSERT_TRUE(taken.find("delete-race") != std::string::npos) << taken;
        restoreSnapshot(db, taken);
        EXPECT_EQ(dump(db.sql()), before);
        EXPECT_NO_THROW(unpackSnapshot(t.path(), older.filename().string()));
    }
}

// A snapshot's list records its database, time, action and subject: a list put under
// the name of another snapshot (lists swapped, or copied over) is refused, the database
// left as it is. The lists of the previous release, which record none of these, and the
// snapshots in one stream before them still restore.
TEST(SnapshotOwners, AListUnderAnotherSnapshotsNameIsRefused) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addRaces(db, {"Orleans", "Tours", "Bourges"});
    const auto moment = localTime(2026, 6, 15, 21, 4, 33);
    const auto first = takeSnapshot(db, "delete-race", "Orleans", moment);
    const auto firstState = dump(db.sql());
    db.execute("DELETE FROM Races WHERE flight = 'Orleans'");
    const auto second = takeSnapshot(db, "delete-race", "Tours", moment);
    db.execute("DELETE FROM Races WHERE flight = 'Tours'");
    const auto third = takeSnapshot(db, "remove-all", "", moment + std::chrono::hours(25));
    const auto thirdState = dump(db.sql());
    db.execute("DELETE FROM Races");
    const auto now = dump(db.sql());
    const auto folder = snapshotFolder(t.path());
    ASSERT_EQ(second.filename().string(), "2026-06-15T21-04-33.2 delete-race Tours.mdb.zst");

    // Where the list of the first goes: each name differs from its own in one part.
    const struct {
        const char* name;
        const char* refused;
    } places[] = {
        {"2026-06-15T21-04-34 delete-race Orleans.mdb.zst", "the time"},
        {"2026-06-15T21-04-33.3 delete-race Orleans.mdb.zst", "the sequence"},
        {"2026-06-15T21-04-33 archive Orleans.mdb.zst", "the action"},
        {"2026-06-15T21-04-33 delete-race Bourges.mdb.zst", "the subject"},
        {"2026-06-15T21-04-33 delete-race.mdb.zst", "no subject"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.refused);
        fs::copy_file(first, folder / place.name);
        const auto message = refusal([&] { restoreSnapshot(db, place.name); });
        EXPECT_NE(message.find("records that it was taken at 2026-06-15 21:04:33 before "
                               "delete-race Orleans"),
                  std::string::npos)
            << message;
        EXPECT_EQ(dump(db.sql()), now);
        fs::remove(folder / place.name);
    }

    // Two lists swapped: neither restores the other's state.
    const auto swap = [&] {
        fs::rename(first, folder / "swapping");
        fs::rename(third, first);
        fs::rename(folder / "swapping", third);
    };
    swap();
    for (const auto& name : {first, third}) {
        SCOPED_TRACE(name.filename().string());
        EXPECT_NE(refusal([&] {
                      restoreSnapshot(db, name.filename().string());
                  }).find("not as its name says"),
                  std::string::npos);
        EXPECT_EQ(dump(db.sql()), now);
    }
    swap();

    recordAsRelease(third, '2');
    restoreSnapshot(db, third.filename().string());
    EXPECT_EQ(dump(db.sql()), thirdState);
    recordAsRelease(first, '3');
    restoreSnapshot(db, first.filename().string());
    EXPECT_EQ(dump(db.sql()), firstState);
}

// Another run of the program using the snapshots' folder: the action waits, says so
// naming that process, and runs once the folder is free; it gives up after the wait
// with a refusal, the database untouched.
TEST(SnapshotLock, AWaitIsToldAndGivenUpAfterItsTime) {
    test::TempDatabase t;
    auto& db = t.db();
    addTwoRaces(db);
    const auto kept = takeSnapshot(db, "archive", "1");
    std::vector<std::string> notes;
    const auto previous =
        setSnapshotNotice([&](const std::string& note) { notes.push_back(note); });
    const test::SnapshotLockWait wait(std::chrono::milliseconds(400));
    {
        test::SnapshotLockHolder holder(t.path());
        const auto process = fmt::format("process {} (", holder.pid());
        const auto started = std::chrono::steady_clock::now();
        auto message = refusal([&] { processing::deleteRace(db, 1); });
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
        EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
        EXPECT_NE(message.find("still in use by " + process), std::string::npos) << message;
        EXPECT_NE(message.find("after 0.4 s"), std::string::npos) << message;
        EXPECT_EQ(races(db), 2);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_TRUE(notes[0].starts_with("Waiting for the snapshots' folder")) << notes[0];
        EXPECT_NE(notes[0].find(process), std::string::npos) << notes[0];

        message = refusal([&] { restoreSnapshot(db, kept.filename().string()); });
        EXPECT_NE(message.find("cannot be restored now"), std::string::npos) << message;
        EXPECT_EQ(races(db), 2);
    }
    notes.clear();
    {
        const test::SnapshotLockWait longer(std::chrono::seconds(20));
        test::SnapshotLockHolder holder(t.path(), std::chrono::milliseconds(300));
        processing::deleteRace(db, 1);
        EXPECT_EQ(races(db), 1);
        EXPECT_EQ(notes.size(), 1u);
    }
    setSnapshotNotice(previous);
}

// A lock file that is not a regular file cannot keep other runs out: the action is
// refused rather than run without the lock, and a restore too.
TEST(SnapshotLock, ALockThatIsNoRegularFileIsRefused) {
    test::TempDatabase t;
    auto& db = t.db();
    addTwoRaces(db);
    const auto kept = takeSnapshot(db, "archive", "1");
    const auto lock = snapshotFolder(t.path()) / ".lock";
    const auto elsewhere = t.folder() / "elsewhere";
    const struct {
        const char* what;
        std::function<void()> make;
    } locks[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a dangling link", [&] { fs::create_symlink(elsewhere, lock); }},
        {"a link to a regular file",
         [&] {
             writeFile(elsewhere, "");
             fs::create_symlink(elsewhere, lock);
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
    };
    for (const auto& c : locks) {
        SCOPED_TRACE(c.what);
        fs::remove(lock);
        c.make();
        const auto snapshots = listSnapshots(t.path()).size();
        auto message = refusal([&] { processing::deleteRace(db, 1); });
        EXPECT_NE(message.find("is not a regular file"), std::string::npos) << message;
        EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
        EXPECT_EQ(races(db), 2);
        EXPECT_EQ(listSnapshots(t.path()).size(), snapshots);
        message = refusal([&] { restoreSnapshot(db, kept.filename().string()); });
        EXPECT_NE(message.find("is not a regular file"), std::string::npos) << message;
        fs::remove(lock);
        fs::remove(elsewhere);
    }
    processing::deleteRace(db, 1);
    EXPECT_EQ(races(db), 1);
}

// The store's record of verified blocks vouches only for what it was written with: one
// spoilt or cut short, of another kind, or dated before its blocks' files changed last
// vouches for none, and the next snapshot reads every block back.
TEST(SnapshotBlocks, TheRecordOfVerifiedBlocksVouchesOnlyWhenWholeAndDatedAfterItsBlocks) {
    test::TempDatabase t;
    auto& db = t.db();
    addTwoRaces(db);
    const auto blocks = readSnapshotBlocks(takeSnapshot(db, "archive", "1"));
    const auto store = blockStore(snapshotFolder(t.path()));
    const auto record = verifiedBlocksFile(store);
    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    fs::last_write_time(record, later);
    const std::string written = readFile(record);
    const BlockIds listed(blocks.begin(), blocks.end());
    ASSERT_EQ(readVerifiedBlocks(store).size(), listed.size());

    const struct {
        const char* what;
        std::function<std::string(std::string)> change;
        fs::file_time_type dated;
    } cases[] = {
        {"as written", [](std::string bytes) { return bytes; }, later},
        {"a byte of a stamp changed",
         [](std::string bytes) {
             bytes[bytes.size() - 12] ^= 0x01;
             return bytes;
         },
         later},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 20); }, later},
        {"emptied", [](std::string) { return std::string(); }, later},
        {"of another kind",
         [](std::string bytes) {
             bytes[0] = 'Z';
             return bytes;
         },
         later},
        {"dated before its blocks changed", [](std::string bytes) { return bytes; },
         fs::file_time_type::clock::now() - std::chrono::hours(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(record, c.change(written));
        fs::last_write_time(record, c.dated);
        const bool whole = std::string_view(c.what) == "as written";
        EXPECT_EQ(readVerifiedBlocks(store).size(), whole ? listed.size() : 0u);
    }
    fs::remove(record);
    EXPECT_TRUE(readVerifiedBlocks(store).empty());
    // Without a record the blocks are read back, and vouched for again.
    takeSnapshot(db, "archive", "1");
    fs::last_write_time(record, later);
    EXPECT_EQ(readVerifiedBlocks(store).size(), listed.size());
}

// A snapshot records that its database passed the quick check when it was taken; such a
// one restores without the page by page check, its blocks hashed as they are unpacked.
// One that does not record it (an earlier release's) is checked page by page: a
// database whose index misses rows, which the quick check does not look for, is then
// refused.
TEST(SnapshotChecks, OnlyASnapshotCheckedWhenTakenSkipsThePageByPageCheck) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addTwoRaces(db);
    db.execute("CREATE TABLE Probe (a INTEGER, b INTEGER)");
    db.execute("CREATE INDEX ProbeByA ON Probe (a)");
    db.execute("INSERT INTO Probe VALUES (1, 100), (2, 200), (3, 300)");
    {
        // The index now claims to be of the other column: its rows no longer match.
        SQLite::Database other(t.path().string(), SQLite::OPEN_READWRITE);
        other.exec("PRAGMA writable_schema = ON");
        other.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX ProbeByA ON Probe (b)' "
                   "WHERE name = 'ProbeByA'");
    }
    const auto taken = takeSnapshot(db, "delete-race", "1");
    ASSERT_TRUE(readSnapshotRecord(taken)->checked);
    processing::deleteRace(db, 1);
    EXPECT_NO_THROW(restoreSnapshot(db, taken.filename().string()));
    EXPECT_EQ(races(db), 2);

    processing::deleteRace(db, 1);
    const std::string before = dump(db.sql());
    recordAsRelease(taken, '3');
    ASSERT_FALSE(readSnapshotRecord(taken)->checked);
    const auto message = refusal([&] { restoreSnapshot(db, taken.filename().string()); });
    EXPECT_NE(message.find("is damaged and cannot be restored"), std::string::npos) << message;
    EXPECT_NE(message.find("ProbeByA"), std::string::npos) << message;
    EXPECT_EQ(dump(db.sql()), before);
}

// A database too large to be quick-checked while the action waits is checked beside the
// action, on a read of the state the snapshot holds, and its snapshot is marked checked
// once it passed; the action's writes meanwhile change neither. A snapshot taken where
// the connection is in a transaction comes from a copy and is not marked: it is checked
// page by page when restored.
TEST(SnapshotChecks, ALargeDatabaseIsQuickCheckedBesideTheAction) {
    test::TempDatabase t;
    auto& db = t.db();
    saveSnapshotLimits(db, {mostSnapshotsKept, 0, mostSnapshotBudgetMegabytes});
    addTwoRaces(db);
    db.execute("CREATE TABLE Filler (b BLOB)");
    db.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 16999) "
               "INSERT INTO Filler SELECT randomblob(4000) FROM n");
    ASSERT_GT(fs::file_size(t.path()) + fs::file_size(t.path().string() + "-wal"),
              64u * 1024 * 1024);
    const std::string whole = dump(db.sql());
    const auto taken = takeSnapshot(db, "delete-race", "1");
    const auto blocks = readSnapshotBlocks(taken);
    db.execute("DELETE FROM Clocks WHERE vlucht = 1");
    waitForSnapshotChecks();
    EXPECT_TRUE(readSnapshotRecord(taken)->checked);
    EXPECT_EQ(readSnapshotBlocks(taken), blocks);
    restoreSnapshot(db, taken.filename().string());
    EXPECT_EQ(dump(db.sql()), whole);

    fs::path copied;
    {
        Transaction tx(db.sql());
        copied = takeSnapshot(db, "delete-race", "2");
        tx.commit();
    }
    waitForSnapshotChecks();
    EXPECT_FALSE(readSnapshotRecord(copied)->checked);
    processing::deleteRace(db, 2);
    restoreSnapshot(db, copied.filename().string());
    EXPECT_EQ(dump(db.sql()), whole);
}
