// A season of small races run through recalculation, points, processing and the
// standings, with everything they write compared to the stored record of an earlier
// run (tests/data/season_results.txt). Changes that make these steps faster must leave
// every value as it was, to the last bit. Set ZEPHRA_WRITE_SEASON_RESULTS=1 to write the
// record again after a deliberate change of results.

#include "lib/calc/race_calc.h"
#include "lib/core/errors.h"
#include "lib/masterdata/settings_row.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"
#include "support/test_database.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace zephra;

namespace {

std::string two(unsigned v) {
    return fmt::format("{:02}", v);
}

// Race r of the season: released on day 1 + 7 r of June 2026 at 08:00, with a
// neutralisation in the even races. The clockings: most computable, some pairs tied
// (same loft, same times), some neutralised in the evening or the morning, some with a
// neutralisation of their own, some with a time that is not one or blank, some whose
// arrival lies before the release, and fanciers without a distance.
void fillRace(Database& db, int race, std::mt19937& random) {
    const unsigned day = 1 + 7 * static_cast<unsigned>(race - 1);
    const std::string releaseDate = two(day) + "0626";
    const std::string nextDay = two(day + 1) + "0626";
    const std::string setDate = "310526";
    const char* categories[] = {"1", "2", "3", "5"};
    const bool night = race % 2 == 0;
    // Entries: 0 in the first race (counted as 1), otherwise a spread.
    const int entries = race == 1 ? 0 : 40 + 17 * race;
    db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, neutre, "
               "Sort, old, yearling, young, females) VALUES (?, ?, ?, ?, '0800', ?, ?, ?, ?, ?, "
               "?, ?)",
               race, race, fmt::format("RACE {}", race), releaseDate, night ? "210000" : "000000",
               night ? "050000" : "000000", fmt::format("26{:02}", race), entries, entries / 2,
               entries / 3, entries * 2);
    auto clocking = db.prepare(
        "INSERT INTO Clocks (vlucht, Liefhebber, ring, el_code, kategorie, duivin, rdatum, "
        "regeling, adatum, aftrek, klok, cdatum, \"const\", neutral, neutre) VALUES (?, ?, ?, ?, "
        "?, ?, ?, ?, ?, '200000', ?, ?, ?, ?, ?)");
    for (int i = 0; i < 120; ++i) {
        const int fancier = 1 + i % 23;
        const int bird = i / 23;
        const unsigned kind = random() % 100;
        std::string arrivalDate = releaseDate;
        std::string arrival = two(10 + random() % 10) + two(random() % 60) + two(random() % 60);
        std::string clock = two(19 + random() % 2) + two(random() % 60) + two(random() % 60);
        std::string set = two(18 + random() % 4) + two(random() % 60) + "00";
        std::optional<std::string> ownStart;
        std::optional<std::string> ownEnd;
        if (kind < 6) {
            arrival = two(21 + random() % 3) + "1500"; // evening
        } else if (kind < 12) {
            arrivalDate = nextDay;
            arrival = two(random() % 5) + "3000"; // early morning
        } else if (kind < 16) {
            arrivalDate = nextDay;
            arrival = two(6 + random() % 10) + "0000";
        } else if (kind < 19) {
            ownStart = "220000"; // a neutralisation of its own
            ownEnd = "060000";
        } else if (kind < 21) {
            arrival = "256000"; // not a time
        } else if (kind < 22) {
            clock = " "; // blank
        } else if (kind < 24) {
            arrival = "070000"; // before the release
        }
        bindAll(clocking, race, fancier, fmt::format("B-{:02}-{:03}", fancier, bird),
                fmt::format("E{:02}{:03}", fancier, bird), categories[bird % 4],
                bird % 2 == 0 ? "4" : " ", setDate, set, nextDay, clock, arrivalDate, arrival,
                ownStart, ownEnd);
        clocking.exec();
        clocking.reset();
        // Every seventh clocking has a twin: the same loft and times, a tie.
        if (i % 7 == 3) {
            bindAll(clocking, race, fancier, fmt::format("T-{:02}-{:03}", fancier, bird),
                    fmt::format("T{:02}{:03}", fancier, bird), "5", " ", setDate, set, nextDay,
                    clock, arrivalDate, arrival, ownStart, ownEnd);
            clocking.exec();
            clocking.reset();
        }
    }
}

// Every row of a table in key order, every field with its stored type and value;
// numbers written so that they read back to the same bits.
void dumpTable(Database& db, const std::string& table, std::ostream& out) {
    auto st = db.prepare("SELECT * FROM " + table + " ORDER BY rowid");
    out << "== " << table << "\n";
    while (st.executeStep()) {
        for (int c = 0; c < st.getColumnCount(); ++c) {
            const auto column = st.getColumn(c);
            out << (c == 0 ? "" : "|") << column.getName() << "=";
            if (column.isNull()) {
                out << "NULL";
            } else if (column.isInteger()) {
                out << column.getInt64();
            } else if (column.isFloat()) {
                out << fmt::format("{}r", column.getDouble());
            } else {
                out << "'" << column.getString() << "'";
            }
        }
        out << "\n";
    }
}

void dumpStanding(const processing::StandingTable& table, std::ostream& out) {
    for (const auto& row : table) {
        out << fmt::format("pigeon={}|fancier={}|count={}|total={}\n", row.pigeon, row.fancier,
                           row.count, row.total);
    }
}

std::string runSeason() {
    test::TempDatabase temp;
    auto& db = temp.db();
    masterdata::saveSettings(db, {"CLUB", "SEASON", "25", "0123", "0456", "1"});
    std::mt19937 random(26);
    const int races = 4;
    Transaction fill(db.sql());
    for (int f = 1; f <= 23; ++f) {
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (?, ?, ?)", f,
                   fmt::format("L{:03}", f), fmt::format("FANCIER {}", f));
    }
    for (int r = 1; r <= races; ++r) {
        db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (?, ?)", r,
                   fmt::format("POINT {}", r));
        for (int f = 1; f <= 23; ++f) {
            if (f % 11 != 0) { // fanciers 11 and 22 have no distance
                db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                           r, f, static_cast<long long>(150000 + random() % 400000));
            }
        }
        fillRace(db, r, random);
    }
    fill.commit();
    std::ostringstream out;
    for (int r = 1; r <= races; ++r) {
        out << fmt::format("race {} not computed:", r);
        for (const auto id : calc::recalculateRace(db, r).notComputed) {
            out << " " << id;
        }
        out << "\n";
        // A corrected release time: every clocking changes and is written again.
        db.execute("UPDATE Races SET racetime = '0803' WHERE ID = ?", r);
        calc::recalculateRace(db, r);
        processing::calculatePoints(db, r);
        out << fmt::format("race {} results: {}\n", r, processing::processResult(db, r));
    }
    // The run through the clock screen's path on the last race: a new release time and
    // bird count.
    calc::calculateRaceClockings(db, races, "220626", "0805", 77, 2);
    processing::calculatePoints(db, races);
    dumpTable(db, "Clocks", out);
    dumpTable(db, "Races", out);
    dumpTable(db, "PigeonTable", out);
    dumpTable(db, "Results", out);
    for (const auto category : {processing::Category::Old, processing::Category::Yearling,
                                processing::Category::Young, processing::Category::Female}) {
        for (const int bestOf : {3, 999999}) {
            out << fmt::format("== ace {} best of {}\n", processing::categoryCode(category),
                               bestOf);
            dumpStanding(processing::calculateAcePigeons(db, category, bestOf), out);
            out << fmt::format("== championship {} best of {}\n",
                               processing::categoryCode(category), bestOf);
            dumpStanding(processing::calculateChampionship(db, category, bestOf), out);
        }
    }
    return out.str();
}

TEST(SeasonResults, EveryStoredValueAsRecorded) {
    const auto record = test::dataFolder() / "season_results.txt";
    const std::string season = runSeason();
    if (std::getenv("ZEPHRA_WRITE_SEASON_RESULTS") != nullptr) {
        std::ofstream(record, std::ios::binary) << season;
        GTEST_SKIP() << "written " << record;
    }
    std::ifstream in(record, std::ios::binary);
    ASSERT_TRUE(in) << record;
    std::stringstream stored;
    stored << in.rdbuf();
    // Line by line, so a difference shows where it is.
    std::istringstream expected(stored.str());
    std::istringstream actual(season);
    std::string want;
    std::string got;
    int line = 0;
    while (std::getline(expected, want)) {
        ++line;
        ASSERT_TRUE(std::getline(actual, got)) << "missing from line " << line << ": " << want;
        ASSERT_EQ(got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "more lines than recorded: " << got;
    EXPECT_GT(line, 1000);
}

} // namespace
