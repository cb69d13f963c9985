/*
 * Checks each of six paths a clocking can take into the Clocks table with a bird that arrives
 * before its race's release: the edit dialog, typed entry, recalculation, race calculation, clock
 * read-out and race import. ReleasedRace gives each case a fresh temporary database holding race 7
 * with one fancier at 300000; screen() and storeClocking() build the inputs, and
 * storedVelocities() reads snelheid and wuur back afterwards. The first test checks for each path
 * whether the edit was refused, whether the clocking was stored without a flight and reported, or
 * whether nothing was stored. The second test pins velocityOf to zero for any flight without
 * positive time or distance.
 */
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/clocking/clocking_entry.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/race_import.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_read.h"
#include "support/clk_writer.h"
#include "support/test_database.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace zephra;

namespace {

// A race released on 15/06/24 at 07:30, 300 km from the loft of fancier 1. The clock was
// set at 06:00 and controlled at 20:00 on the release day; `fastClock` is the time it
// showed then when it ran ten seconds fast, so a bird clocked in the release minute
// comes out a second before the release.
constexpr const char* releaseDate = "150624";
// Kept as text in the stored forms, HHMM for the release and DDMMYY for the date, so they can be
// bound straight into SQL and entries.
constexpr const char* releaseTime = "0730";
constexpr const char* fastClock = "200010";

// Fixture shared by every case: the constructor seeds one race in a new temporary database, and
// the helpers then add clockings to it.
struct ReleasedRace {
    ReleasedRace() {
        // The IDs here (racepoint 1, fancier 1, race 7) are the ones screen(), storeClocking() and
        // the calls under test refer to.
        db().execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'ORLEANS')");
        db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, 'L1', 'PEETERS J')");
        // The fancier's distance to the racepoint is 300000, the figure the screen caption and the
        // stored clockings repeat.
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 300000)");
        // No neutralisation is set ('000000' twice), so every flight here is the plain time from
        // release to arrival.
        db().execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, "
                     "neutre, Sort, old, yearling, young, females) VALUES (7, 1, 'ORLEANS', ?, "
                     "?, '000000', '000000', '240615', 0, 0, 0, 10)",
                     releaseDate, releaseTime);
    }

    // The database lives in the member t, so it stays open as long as the fixture does.
    Database& db() { return t.db(); }

    // Builds the Add Pigeon screen for race 7 and fancier 1. klok defaults to "200000", the
    // control time itself, so the clock reads exact and there is no correction unless fastClock is
    // passed.
    clocking::ScreenEntry screen(const char* arrivalDate, const char* arrivalTime,
                                 const char* klok = "200000") const {
        clocking::ScreenEntry s;
        s.raceId = 7;
        s.fancierId = 1;
        s.distanceCaption = "300000";
        s.race = {true, releaseDate, releaseTime, "10"};
        // The clock was set on the release day at 06:00 and controlled the same day at 20:00
        // showing klok.
        s.clock = {releaseDate, "060000", releaseDate, "200000", klok, "K-1"};
        // Ring B-1 clocked at the given arrival date and time.
        s.entry = {"B-1", arrivalDate, arrivalTime};
        // These are the club and province the read-out path also passes to addPigeons.
        s.settingsClub = "1234";
        s.settingsProvince = "0101";
        s.category = 5;
        return s;
    }

    // A clocking stored as it stands, uncomputed or with the values of an earlier run.
    int64_t storeClocking(const char* cdatum, const char* arrival, double snelheid,
                          const char* wuur) {
        // Writes the row directly, with no computation, so a negative snelheid and wuur from an
        // earlier run can be planted for recalculation to deal with. The arrival time goes into
        // "const".
        db().execute(R"(INSERT INTO Clocks (vlucht, Liefhebber, ring, rdatum, regeling, adatum,
                            aftrek, klok, cdatum, "const", neutral, neutre, afstand, snelheid,
                            wuur, kategorie)
                        VALUES (7, 1, 'B-9', ?, '060000', ?, '200000', '200000', ?, ?,
                                '000000', '000000', 300000, ?, ?, '5'))",
                     releaseDate, releaseDate, cdatum, arrival, snelheid, wuur);
        // The returned ID identifies the row the recalculation paths must then report.
        return db().lastInsertId();
    }

    // Declared last, but it holds no state the other members depend on during construction.
    test::TempDatabase t;
};

// The fields are optional so that a NULL column can be told apart from a stored zero or an empty
// text.
struct StoredVelocity {
    int64_t id;
    std::optional<double> snelheid;
    std::optional<std::string> wuur;
};

// Reads every clocking, in ID order, with its stored velocity and flying time.
std::vector<StoredVelocity> storedVelocities(Database& db) {
    std::vector<StoredVelocity> rows;
    auto st = db.prepare("SELECT ID, snelheid, wuur FROM Clocks ORDER BY ID");
    while (st.executeStep()) {
        // snelheid starts as nullopt and is set below only when the column is not NULL.
        StoredVelocity row{st.getColumn(0).getInt64(), std::nullopt, optText(st.getColumn(2))};
        if (!st.getColumn(1).isNull()) {
            row.snelheid = st.getColumn(1).getDouble();
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Whatever path a clocking takes into the database, a bird that arrives before its release
// never gets a velocity or a flying time: the edit dialog refuses it as "Add Pigeon"
// does, and the computation gives such a flight none and reports the clocking.
TEST(FlightBeforeRelease, NoPathStoresANegativeFlight) {
    // Each case runs one path on its own fixture and declares which of the three outcomes it
    // expects.
    struct Case {
        const char* path;
        // Runs the path; returns the clocking concerned and the clockings the path
        // reported as not computed.
        std::function<std::pair<int64_t, std::vector<int64_t>>(ReleasedRace&)> run;
        enum {
            EditRefused,   // nothing of the edit stored: the clocking keeps its flight
            NotComputed,   // stored without a velocity or flying time, and reported
            NothingStored, // the whole input refused
        } outcome;
    };
    // Every stored flight before release here is the same: 14/06 10:33:43 against a release of
    // 15/06 07:30, giving -20-56-17.
    const Case cases[] = {
        {"edit dialog: arrival date the day before the release",
         [](ReleasedRace& r) {
             int64_t id = 0;
             // A valid clocking at 12:00 is added first, so that there is a computed flight the
             // refused edit must leave alone.
             clocking::addPigeon(r.db(), r.screen(releaseDate, "120000"), &id);
             auto edited = clocking::loadClocking(r.db(), id);
             // This is the day before release; only the date changes.
             edited->entry.arrivalDate = "140624";
             EXPECT_EQ(clocking::saveClockingChanges(r.db(), id, *edited),
                       clocking::EditOutcome::ArrivalBeforeRelease);
             // cdatum still holds the release date, so nothing of the refused edit was written.
             EXPECT_EQ(r.db().queryText("SELECT cdatum FROM Clocks WHERE ID = ?", id), releaseDate);
             // The screen recomputes the race after the dialog.
             return std::pair{
                 id,
                 clocking::updateRace(r.db(), 7, releaseDate, releaseTime, "10", 5).notComputed};
         },
         Case::EditRefused},
        {"edit dialog: a time in the minute before the release",
         [](ReleasedRace& r) {
             int64_t id = 0;
             clocking::addPigeon(r.db(), r.screen(releaseDate, "120000"), &id);
             auto edited = clocking::loadClocking(r.db(), id);
             // This is one second before the 07:30:00 release.
             edited->entry.arrivalTime = "072959";
             EXPECT_EQ(clocking::saveClockingChanges(r.db(), id, *edited),
                       clocking::EditOutcome::ArrivalBeforeRelease);
             // "const" holds the arrival time, and it still shows the original 12:00.
             EXPECT_EQ(r.db().queryText("SELECT \"const\" FROM Clocks WHERE ID = ?", id), "120000");
             return std::pair{
                 id,
                 clocking::updateRace(r.db(), 7, releaseDate, releaseTime, "10", 5).notComputed};
         },
         Case::EditRefused},
        {"typed entry: the release minute on a clock that ran fast",
         [](ReleasedRace& r) {
             int64_t id = 0;
             calc::ClockingWarnings warnings;
             // Typed entry still reports Added: the clocking is stored, but its flight is left
             // uncomputed and its ID goes into warnings.notComputed.
             EXPECT_EQ(clocking::addPigeon(r.db(), r.screen(releaseDate, "073000", fastClock), &id,
                                           &warnings),
                       clocking::AddOutcome::Added);
             return std::pair{id, warnings.notComputed};
         },
         Case::NotComputed},
        {"recalculation: a stored arrival the day before the release",
         [](ReleasedRace& r) {
             // The planted values are what a run that did not refuse the flight would have stored:
             // 300000 over -75377 s.
             const auto id = r.storeClocking("140624", "103343", -198840.5, "-20-56-17");
             // Recalculating the race must clear the planted values and report the row.
             return std::pair{id, calc::recalculateRace(r.db(), 7).notComputed};
         },
         Case::NotComputed},
        {"race calculation: a stored arrival the day before the release",
         [](ReleasedRace& r) {
             const auto id = r.storeClocking("140624", "103343", -198840.5, "-20-56-17");
             // This calls the race computation directly with the release figures, rather than
             // going through recalculateRace.
             return std::pair{
                 id, calc::calculateRaceClockings(r.db(), 7, releaseDate, releaseTime, 10, 5)
                         .notComputed};
         },
         Case::NotComputed},
        {"clock read-out: the release minute on a clock that ran fast",
         [](ReleasedRace& r) {
             // Builds clock file bytes in memory so the readout parser sees the same fast clock
             // and release-minute arrival as the typed-entry case.
             test::ClkFile file;
             file.licence = "L1";
             file.races = {test::ClkRace{.setDate = releaseDate,
                                         .setTime = "060000",
                                         .readoutDate = releaseDate,
                                         .readoutTime = "200000",
                                         .clockReadoutTime = fastClock}};
             file.pigeons = {test::ClkPigeon{.clockDate = releaseDate, .clockTime = "073000"}};
             const auto read = readout::readClock(r.db(), 7, test::clkBytes(file),
                                                  readout::ReadoutMode::Clocking);
             // An empty failure means the bytes parsed, so read.clock can be dereferenced.
             EXPECT_EQ(read.failure, "");
             const auto added = readout::addPigeons(r.db(), *read.clock, 7, 1,
                                                    readout::ReadoutMode::Clocking, "1234", "0101");
             EXPECT_EQ(added.clockingsAdded, 1);
             // addPigeons does not return the new ID, so the highest ID in Clocks stands for it.
             // With one row that is the clocking just added.
             return std::pair{r.db().queryInt("SELECT max(ID) FROM Clocks").value_or(0),
                              added.warnings.notComputed};
         },
         Case::NotComputed},
        {"race data import: a clocking another installation computed before its release",
         [](ReleasedRace& r) {
             // A second temporary database plays the installation that exported the race, with its
             // own settings, racepoint and fancier.
             test::TempDatabase club;
             test::addSettings(club.db());
             const auto race = test::addRace(club.db(), {.racepoint = test::addRacepoint(club.db()),
                                                         .racedate = releaseDate,
                                                         .racetime = releaseTime});
             test::addClocking(club.db(), {.race = race,
                                           .fancier = test::addFancier(club.db(), "Peeters", "L1"),
                                           .afstand = 300000,
                                           .snelheid = -198840.5,
                                           .wuur = "-20-56-17",
                                           .cdatum = "140624"});
             // The exported file already carries the negative flight, so the import is what must
             // refuse it.
             const auto file =
                 exchange::exportRace(club.db(), race, club.folder(), "password").file;
             // The whole import is refused with a UserError rather than storing the clocking
             // without its flight.
             EXPECT_THROW(exchange::importRace(r.db(), file, 7, "password"), UserError);
             // The ID and list are not read for NothingStored.
             return std::pair{int64_t{0}, std::vector<int64_t>{}};
         },
         Case::NothingStored},
    };
    // ReleasedRace is built inside the loop, so each path starts from an empty Clocks table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ReleasedRace race;
        const auto [id, notComputed] = c.run(race);
        const auto rows = storedVelocities(race.db());
        if (c.outcome == Case::NothingStored) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        // Every other path leaves exactly the one clocking it made or planted.
        ASSERT_EQ(rows.size(), 1u);
        const auto& row = rows[0];
        EXPECT_EQ(row.id, id);
        // A missing wuur passes, because value_or("") gives an empty text with no minus sign.
        EXPECT_EQ(row.wuur.value_or("").find('-'), std::string::npos) << *row.wuur;
        if (c.outcome == Case::EditRefused) {
            // Nothing of the refused edit reached the clocking: its flight stands.
            EXPECT_GT(row.snelheid.value_or(0), 0.0);
            // The edit paths recompute the race, and since the original flight is valid nothing is
            // reported.
            EXPECT_TRUE(notComputed.empty());
        } else {
            // Not computed, and said so: no velocity and no flying time, whatever an
            // earlier run left.
            EXPECT_EQ(row.snelheid.value_or(0), 0.0);
            EXPECT_FALSE(row.wuur) << *row.wuur;
            // Exactly this clocking is reported: no other, and not twice.
            EXPECT_EQ(notComputed, std::vector<int64_t>{id});
        }
    }
}

// velocityOf gives distance / seconds * 60000, and 0 for any flight of zero or negative seconds or
// zero distance.
TEST(Velocity, ComesOnlyFromAFlightThatTookTime) {
    struct Case {
        long long distance;
        long long seconds;
        float velocity;
    };
    // -75377 s is the -20-56-17 flight stored by the recalculation cases, so velocityOf itself
    // also gives such a flight no velocity.
    const Case cases[] = {
        {300000, 18000, 1000000.0f}, // 300 km in five hours: 1000 m/min
        {300000, 0, 0.0f},           {300000, -1, 0.0f}, {300000, -75377, 0.0f}, {0, 18000, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::velocityOf(c.distance, c.seconds), c.velocity)
            << c.distance << " m in " << c.seconds << " s";
    }
}
