/*
 * Drives a clock readout end to end against a temporary database holding one racepoint and one
 * race from it. readClock parses the clock bytes, finds or adds the owner as a fancier, lists the
 * clock's races and asks for a missing distance through the hooks, writing nothing when the file
 * is damaged. addPigeons then enters the pigeons of the chosen clock race and, in Clocking mode,
 * their clockings, or in Basketting mode the race's category counts. The fixture's hooks record
 * warnings and distance requests and store any distance they give, so a later read finds it.
 */
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_read.h"
#include "lib/readout/readout_lists.h"
#include "support/clk_writer.h"
#include "support/test_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::readout;
using test::ClkFile;
using test::ClkPigeon;
using test::ClkRace;
using testing::ElementsAre;

namespace {

// A race from Orleans released 01/06/24 at 07:00, without neutralisation.
class Readout : public testing::Test {
protected:
    // Every test works on this race unless it reassigns race; the racepoint is kept for distance
    // rows and for checking which racepoint a request names.
    void SetUp() override {
        db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        racepoint = db().lastInsertId();
        race = addRace("Orleans", "010624", "0700");
    }

    Database& db() { return t.db(); }

    // The date text goes both to racedate and to Sort, and both neutralisation fields are zero, so
    // departure falls at the release time itself.
    int64_t addRace(const char* flight, const char* date, const char* time) {
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, "
                     "Sort) VALUES (?, ?, ?, ?, '000000', '000000', ?)",
                     racepoint, flight, date, time, date);
        return db().lastInsertId();
    }
    // Licences are matched trimmed; 0 is returned when no fancier has the licence.
    int64_t fancierOf(const char* licence) {
        return db().queryInt("SELECT ID FROM Fancier WHERE trim(Licence) = ?", licence).value_or(0);
    }
    void setDistance(int64_t fancier, long long metres) {
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                     racepoint, fancier, metres);
    }
    // Gives -1 when the query yields no value, so a failed count never equals an expected 0.
    long long count(const char* sql) { return db().queryInt(sql).value_or(-1); }
    long long fanciers() { return count("SELECT COUNT(*) FROM Fancier"); }
    long long pigeons() { return count("SELECT COUNT(*) FROM Pigeons"); }
    long long clockings() { return count("SELECT COUNT(*) FROM Clocks"); }

    // Reads the clock, failing the test when the file is not read in full.
    ClockState readWhole(const ClkFile& f, ReadoutMode mode = ReadoutMode::Clocking) {
        // A failed read still gives an empty ClockState, so the test goes on and reports every
        // failing expectation.
        const auto read = readClock(db(), race, test::clkBytes(f), mode, hooks());
        EXPECT_EQ(read.failure, "");
        return read.clock.value_or(ClockState{});
    }
    // The first callback collects warnings. The second answers a distance request: it records the
    // fancier and racepoint in asked, gives none once distanceToGive is reset, and otherwise
    // inserts the distance row before returning it, which is why a second read of the same owner
    // finds the distance without asking.
    ReadHooks hooks() {
        return {[this](const std::string& m) { warnings.push_back(m); },
                [this](int64_t fancier, int64_t point) -> std::optional<long long> {
                    asked.emplace_back(fancier, point);
                    if (!distanceToGive) {
                        return std::nullopt;
                    }
                    db().execute(
                        "INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                        point, fancier, *distanceToGive);
                    return distanceToGive;
                }};
    }
    // position picks a clock race by its 1-based place in the file; 0 and places past the last
    // race are refused as no race selected. Club and province are passed as typed and cut by
    // addPigeons; messages from the run are collected in messages.
    AddPigeonsResult add(const ClockState& clock, ReadoutMode mode = ReadoutMode::Clocking,
                         int position = 1, const char* club = "1234",
                         const char* province = "0500") {
        return addPigeons(db(), clock, race, position, mode, club, province,
                          {{}, [this](const std::string& m) { messages.push_back(m); }});
    }

    test::TempDatabase t;
    int64_t racepoint = 0;
    int64_t race = 0;
    // 100000 metres is handed over whenever a distance is asked; reset() makes the hook answer as
    // if none were entered.
    std::optional<long long> distanceToGive = 100000;
    std::vector<std::string> warnings;
    std::vector<std::string> messages;
    std::vector<std::pair<int64_t, int64_t>> asked;
};

// All other fields keep the writer's defaults: identity CLOCK-0001 and owner L1001, Owner One.
ClkFile clockWith(std::vector<ClkPigeon> pigeons) {
    ClkFile f;
    f.pigeons = std::move(pigeons);
    return f;
}

} // namespace

// Each cut must fail with its message and write nothing. The label tells how far the read got: the
// clock id once the identity is whole, the owner's name only once the owner record is whole, so
// cuts at o.owner + 8 and o.owner + 100 still show the id alone.
TEST_F(Readout, DamagedFilesWriteNothing) {
    const auto f = clockWith({ClkPigeon{}, ClkPigeon{.ring = "NL24-2"}});
    const std::string bytes = test::clkBytes(f);
    const auto o = test::clkOffsets(f);
    struct Case {
        std::size_t length;
        const char* message;
        const char* label;
    };
    const Case cases[] = {
        {0, "No valid (clock) data in this clock !", ""},
        {60, "No valid (fancier) data in this clock !", ""},
        {o.owner, "No valid (fancier) data in this clock !", "CLOCK-0001"},
        // A partial owner record: no fancier is made from it.
        {o.owner + 8, "No valid (timer)data in this clock !", "CLOCK-0001"},
        {o.owner + 100, "No valid (timer)data in this clock !", "CLOCK-0001"},
        {o.raceCount, "No valid (timer)data in this clock !", "CLOCK-0001 Owner One"},
        {o.firstRace, "No valid (pigeon)data in this clock !", "CLOCK-0001 Owner One"},
        {o.firstRace + 10, "No valid (pigeon)data in this clock !", "CLOCK-0001 Owner One"},
        {o.pigeonCount, "No valid (pigeon)data in this clock !", "CLOCK-0001 Owner One"},
        {o.firstPigeon, "No valid (pigeon)data in this clock !", "CLOCK-0001 Owner One"},
        {o.end - 1, "No valid (pigeon)data in this clock !", "CLOCK-0001 Owner One"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const auto read = readClock(db(), race, std::string_view(bytes).substr(0, c.length),
                                    ReadoutMode::Clocking, hooks());
        EXPECT_EQ(read.failure, c.message);
        EXPECT_EQ(trim(read.label), c.label);
        EXPECT_FALSE(read.clock);
        EXPECT_TRUE(read.raceLines.empty());
        EXPECT_FALSE(read.distance);
    }
    EXPECT_EQ(fanciers(), 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(pigeons(), 0);
}

// A clock whose owner record is blank or zeroed names nobody: even a file whole in its
// layout adds no fancier, in either mode.
TEST_F(Readout, AnOwnerWithoutALicenceAddsNoFancier) {
    // zeroed is all NUL bytes, reaching two bytes past the race records' offset of a file with no
    // pigeons; blankLicence is a whole file whose eight bytes at the owner offset are blanks. Both
    // fail on the owner in both modes before any distance is asked.
    const std::string zeroed(test::clkOffsets(clockWith({})).firstRace + 2, '\0');
    std::string blankLicence = test::clkBytes(clockWith({ClkPigeon{}}));
    std::fill_n(blankLicence.begin() +
                    static_cast<std::ptrdiff_t>(test::clkOffsets(clockWith({ClkPigeon{}})).owner),
                8, ' ');
    for (const auto& bytes : {zeroed, blankLicence}) {
        for (const auto mode : {ReadoutMode::Clocking, ReadoutMode::Basketting}) {
            const auto read = readClock(db(), race, bytes, mode, hooks());
            EXPECT_EQ(read.failure, "No valid (fancier) data in this clock !");
            EXPECT_FALSE(read.clock);
            EXPECT_TRUE(read.raceLines.empty());
        }
    }
    EXPECT_EQ(fanciers(), 0);
    EXPECT_TRUE(asked.empty());
}

// 0, a negative id and the id after the only race are all refused with the same UserError, and no
// fancier is added.
TEST_F(Readout, RefusesAReadWithoutARace) {
    const std::string bytes = test::clkBytes(ClkFile{});
    for (int64_t id : {int64_t{0}, int64_t{-1}, race + 1}) {
        try {
            readClock(db(), id, bytes, ReadoutMode::Clocking, hooks());
            ADD_FAILURE() << id;
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "No Race entered");
        }
    }
    EXPECT_EQ(fanciers(), 0);
}

// The owner's licence padded with NULs is cleaned before the search, so the second read
// finds the row the first one added.
TEST_F(Readout, TheOwnerIsAddedOnceOverTwoReads) {
    ClkFile f;
    f.licence = "NB77";
    f.name = "Piet Sérieux";
    f.city = "";
    const auto first = readWhole(f);
    ASSERT_EQ(fanciers(), 1);
    const auto second = readWhole(f);
    EXPECT_EQ(fanciers(), 1);
    EXPECT_EQ(first.fancierId, second.fancierId);
    auto st = db().prepare("SELECT Licence, name, city, adress FROM Fancier");
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getString(), "NB77");
    EXPECT_EQ(trim(st.getColumn(1).getString()), "Piet Sérieux");
    // An empty city in the clock is stored as a single blank.
    EXPECT_EQ(st.getColumn(2).getString(), " ");
    // The address is the writer's default.
    EXPECT_EQ(trim(st.getColumn(3).getString()), "Street 1");

    // A fancier typed on the fancier screen is found whatever blanks and case it has.
    ClkFile other;
    // Lower-case ab12 finds the row typed as ' AB12 ': the read returns that row's id and adds no
    // third fancier.
    other.licence = "ab12";
    db().execute("INSERT INTO Fancier (Licence, name) VALUES (' AB12 ', 'Typed')");
    const int64_t typed = db().lastInsertId();
    EXPECT_EQ(readWhole(other).fancierId, typed);
    EXPECT_EQ(fanciers(), 2);
}

// Each race line is key B, key A, set date, readout date and owner name joined by tabs; keys are
// shown at four characters (A2 plus two blanks) and the name at 25 (Owner One plus 16 blanks). The
// distance is asked once, for this owner and the race's racepoint.
TEST_F(Readout, ListsTheClockRacesAndTheDistance) {
    ClkFile f;
    f.races = {
        ClkRace{
            .raceKeyA = "A001", .raceKeyB = "B001", .setDate = "310524", .readoutDate = "010624"},
        ClkRace{.raceKeyA = "A2", .raceKeyB = "B2", .readoutDate = "000000"}};
    const auto read = readClock(db(), race, test::clkBytes(f), ReadoutMode::Clocking, hooks());
    ASSERT_TRUE(read.clock);
    const std::string name = "Owner One" + std::string(16, ' ');
    EXPECT_THAT(read.raceLines, ElementsAre("B001\tA001\t310524\t010624\t" + name,
                                            "B2  \tA2  \t010624\t000000\t" + name));
    EXPECT_EQ(read.label, "CLOCK-0001 " + name);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(read.clock->fancierId, racepoint));
    EXPECT_EQ(read.distance, 100000);

    // Known now: not asked again. Unknown and not given: the read goes on without one.
    asked.clear();
    EXPECT_EQ(readClock(db(), race, test::clkBytes(f), ReadoutMode::Clocking, hooks()).distance,
              100000);
    EXPECT_TRUE(asked.empty());
    // A new licence makes a new fancier with no distance: it is asked once, gets none, and the
    // read still yields a clock.
    f.licence = "OTHER";
    distanceToGive.reset();
    const auto without = readClock(db(), race, test::clkBytes(f), ReadoutMode::Clocking, hooks());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(without.distance);
    EXPECT_TRUE(without.clock);
}

// In Clocking mode the warning appears on the read after an add, not on the first read.
TEST_F(Readout, WarnsWhenTheClockIsLoadedAlready) {
    const auto f = clockWith({ClkPigeon{}, ClkPigeon{.ring = "B", .status = '2'}});
    const auto clock = readWhole(f);
    EXPECT_TRUE(warnings.empty());
    add(clock, ReadoutMode::Clocking);
    readWhole(f, ReadoutMode::Clocking);
    EXPECT_THAT(warnings, ElementsAre("Clock already loaded"));

    // The Basketting warning looks at the entered pigeons, of this race only.
    warnings.clear();
    // Only Pigeons is emptied; the clockings from the Clocking add stay in Clocks, so a silent
    // Basketting read shows Clocks plays no part in its warning.
    db().execute("DELETE FROM Pigeons");
    readWhole(f, ReadoutMode::Basketting);
    EXPECT_TRUE(warnings.empty());
    add(clock, ReadoutMode::Basketting);
    readWhole(f, ReadoutMode::Basketting);
    EXPECT_THAT(warnings, ElementsAre("Clock already loaded"));
    warnings.clear();
    race = addRace("Other", "020624", "0700");
    readWhole(f, ReadoutMode::Basketting);
    EXPECT_TRUE(warnings.empty());
}

// Clock set at 06:00:00 and controlled at 20:00:00 while it showed 19:59:30: 30 seconds
// slow over 14 hours, so an arrival at 12:00:00 (6 hours after setting) gains 12.86 s.
TEST_F(Readout, ClockingModeEntersEveryPigeonAndComputesTheClocked) {
    // NL24-3 carries race keys 0002 and belongs to the second clock race, so three pigeons are in
    // race 1; all three are entered, while NL24-2 with status '2' gets no clocking, leaving two.
    // Club 123456 is stored cut to 1234 and the empty province as one blank.
    ClkFile f;
    f.identity = "CLK-9";
    f.races = {ClkRace{.clockReadoutTime = "195930"},
               ClkRace{.raceKeyA = "0002", .raceKeyB = "0002"}};
    f.pigeons = {
        ClkPigeon{.elCode = "EL1", .ring = "NL24-1", .classFlag1 = "1", .femaleFlag = "1"},
        ClkPigeon{.ring = "NL24-2", .classFlag3 = "1", .status = '2'},
        ClkPigeon{.ring = "NL24-3", .raceKeyA = "0002", .raceKeyB = "0002"},
        ClkPigeon{.ring = "NL24-4", .clockTime = "130000"},
    };
    const auto clock = readWhole(f);
    const auto result = add(clock, ReadoutMode::Clocking, 1, "123456", "");
    EXPECT_EQ(result.pigeonsInRace, 3);
    EXPECT_EQ(result.enteredAdded, 3);
    EXPECT_EQ(result.clockingsAdded, 2);
    EXPECT_TRUE(messages.empty());

    auto entered = db().prepare("SELECT KlokID, vlucht, Liefhebber, ring, el_code, club, Province, "
                                "kategorie, duivin FROM Pigeons ORDER BY ring");
    std::vector<std::string> rows;
    while (entered.executeStep()) {
        std::string row;
        for (int i = 0; i < 9; ++i) {
            row +=
                (entered.getColumn(i).isNull() ? "null" : entered.getColumn(i).getString()) + "|";
        }
        rows.push_back(row);
    }
    const std::string fancier = std::to_string(clock.fancierId);
    const std::string id = std::to_string(race);
    EXPECT_THAT(rows,
                ElementsAre("CLK-9|" + id + "|" + fancier + "|NL24-1|EL1|1234| |5|4|",
                            "CLK-9|" + id + "|" + fancier + "|NL24-2|E0000001|1234| |3|null|",
                            "CLK-9|" + id + "|" + fancier + "|NL24-4|E0000001|1234| |8|null|"));

    // The first eleven columns are texts copied as they stand: race date and release, clock set
    // date and time, readout date and time, the clock's shown time at the readout, arrival date
    // and time, and the two neutralisation fields.
    auto st = db().prepare("SELECT ldatum, Lossing, rdatum, regeling, adatum, aftrek, klok, "
                           "cdatum, \"const\", neutral, neutre, afstand, snelheid, wuur, "
                           "kategorie, duivin, KlokID FROM Clocks WHERE ring = 'NL24-1'");
    ASSERT_TRUE(st.executeStep());
    const char* expected[] = {"010624", "0700",   "010624", "060000", "010624", "200000",
                              "195930", "010624", "120000", "000000", "000000"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(st.getColumn(i).getString(), expected[i]) << i;
    }
    EXPECT_EQ(st.getColumn(11).getInt64(), 100000);
    // Arrival 12:00:00 corrected by 12.86 s is 18000 + 12.86 s after the 07:00 release, rounded to
    // 18013 s and stored in wuur as 050013. Velocity is kept in thousandths of a metre per minute:
    // 100000 m / 18013 s × 60 = 333.09 m/min, stored as about 333093.
    EXPECT_FLOAT_EQ(static_cast<float>(st.getColumn(12).getDouble()),
                    static_cast<float>(100000.0 / 18013.0 * 60000.0));
    EXPECT_EQ(st.getColumn(13).getString(), "050013");
    // Category 5 comes from classFlag1 and the female mark is stored as 4; unmarked pigeons keep
    // null in duivin, as the Pigeons rows show.
    EXPECT_EQ(st.getColumn(14).getString(), "5");
    EXPECT_EQ(st.getColumn(15).getString(), "4");
    EXPECT_EQ(st.getColumn(16).getString(), "CLK-9");
    // The race counts belong to Basketting mode.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Races WHERE old IS NOT NULL OR females IS NOT NULL"), 0);
}

// Basketting first enters all three pigeons; the first Clocking run then adds clockings only for
// the two without status '2' and no new pigeons, and each later run of the same clock adds
// nothing.
TEST_F(Readout, TheSameClockTwiceAddsNothing) {
    const auto f =
        clockWith({ClkPigeon{}, ClkPigeon{.ring = "B", .status = '2'}, ClkPigeon{.ring = "C"}});
    for (auto mode : {ReadoutMode::Basketting, ReadoutMode::Clocking, ReadoutMode::Clocking}) {
        add(readWhole(f, mode), mode);
    }
    EXPECT_EQ(pigeons(), 3);
    EXPECT_EQ(clockings(), 2);
    const auto again = add(readWhole(f), ReadoutMode::Clocking);
    EXPECT_EQ(again.enteredAdded + again.clockingsAdded, 0);
    EXPECT_EQ(pigeons(), 3);
    EXPECT_EQ(clockings(), 2);
}

// Release is 07:00:00 on 01/06/24. EARLY at 06:59:59 and DAYBEFORE dated 31/05/24 are refused with
// a message naming the ring padded to 14 characters; ONTIME at exactly 07:00:00 passes with a
// flight time of 000000; BASKET, status '2', is entered without a clocking.
TEST_F(Readout, APigeonClockedBeforeDepartureIsSkipped) {
    const auto f = clockWith({ClkPigeon{.ring = "EARLY", .clockTime = "065959"},
                              ClkPigeon{.ring = "ONTIME", .clockTime = "070000"},
                              ClkPigeon{.ring = "BASKET", .clockTime = "000000", .status = '2'},
                              ClkPigeon{.ring = "DAYBEFORE", .clockDate = "310524"}});
    const auto result = add(readWhole(f));
    const std::string prefix = "Clocking time before Departure time for pigeon ";
    EXPECT_THAT(messages, ElementsAre(prefix + "EARLY" + std::string(9, ' '),
                                      prefix + "DAYBEFORE" + std::string(5, ' ')));
    EXPECT_EQ(result.skippedBeforeDeparture, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons WHERE ring IN ('EARLY', 'DAYBEFORE')"), 0);
    EXPECT_EQ(pigeons(), 2);
    EXPECT_EQ(clockings(), 1);
    EXPECT_EQ(db().queryText("SELECT ring || wuur FROM Clocks"), "ONTIME000000");

    // In Basketting mode the arrival time is not checked.
    messages.clear();
    db().execute("DELETE FROM Pigeons");
    add(readWhole(f, ReadoutMode::Basketting), ReadoutMode::Basketting);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pigeons(), 4);
}

// Clock race 1 is usable; 2 has readout date 000000, that is no readout; 3 was read out at
// 06:59:59 on race day, before the 07:00 release; 4 was read out at 23:00 the day before.
// Positions 0 and 5 lie outside 1 to 4 in either mode.
TEST_F(Readout, RefusalsBeforeAnythingIsWritten) {
    ClkFile f = clockWith({ClkPigeon{}});
    f.races = {ClkRace{}, ClkRace{.readoutDate = "000000"}, ClkRace{.readoutTime = "065959"},
               ClkRace{.readoutDate = "310524", .readoutTime = "230000"}};
    const auto clock = readWhole(f);
    struct Case {
        int position;
        ReadoutMode mode;
        const char* message;
    };
    const Case cases[] = {
        {0, ReadoutMode::Clocking, "No race selected"},
        {5, ReadoutMode::Basketting, "No race selected"},
        {2, ReadoutMode::Clocking, "No READOUT for this race found, make one first"},
        {3, ReadoutMode::Clocking, "READOUT before Departure time"},
        {4, ReadoutMode::Clocking, "READOUT before Departure time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            add(clock, c.mode, c.position);
            ADD_FAILURE();
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(pigeons(), 0);

    // A clock race without read-out is fit for Basketting mode.
    EXPECT_EQ(add(clock, ReadoutMode::Basketting, 2).pigeonsInRace, 1);
    EXPECT_EQ(pigeons(), 1);
}

// A clock race whose setting or read-out is not a date or time cannot give any of its
// clockings a flying time: in Clocking mode it is refused before anything is written,
// naming the field, and a click on it warns the same. Basketting needs none of them.
TEST_F(Readout, AClockRaceWithUnusableClockDataIsRefusedNamingTheField) {
    // f.pad = ' ' fills short fields with blanks, so setTime empty reads as six blanks and
    // clockReadoutTime 2000 as 2000 plus two blanks. 320624 has day 32 and 256000 hour 25.
    // checkClockRace must return the very text that addPigeons throws.
    struct Case {
        ClkRace race;
        const char* message;
    };
    const Case cases[] = {
        {{.setDate = "320624"}, "No valid set date in this clock race: \"320624\""},
        {{.setTime = "256000"}, "No valid set time in this clock race: \"256000\""},
        {{.setTime = ""}, "No valid set time in this clock race: \"      \""},
        {{.readoutDate = "01-624"}, "No valid READOUT date in this clock race: \"01-624\""},
        {{.readoutTime = "20 000"}, "No valid READOUT time in this clock race: \"20 000\""},
        {{.clockReadoutTime = "2000"},
         "No valid clock time at the READOUT in this clock race: \"2000  \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClkFile f = clockWith({ClkPigeon{}, ClkPigeon{.ring = "NL24-2", .status = '2'}});
        f.pad = ' ';
        f.races = {c.race};
        const auto clock = readWhole(f);
        EXPECT_EQ(checkClockRace(db(), race, clock, 1, ReadoutMode::Clocking), c.message);
        try {
            add(clock);
            ADD_FAILURE() << "added";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(pigeons(), 0);
        EXPECT_EQ(clockings(), 0);

        EXPECT_EQ(checkClockRace(db(), race, clock, 1, ReadoutMode::Basketting), std::nullopt);
        // Basketting enters both pigeons, status '2' included, and the rows are removed so the
        // next case starts empty.
        EXPECT_EQ(add(clock, ReadoutMode::Basketting).enteredAdded, 2);
        db().execute("DELETE FROM Pigeons");
    }
}

// For clock race 2 the check says No READOUT for this clock !, while addPigeons refuses the same
// race with No READOUT for this race found, make one first. Race 3 was read out at 06:59, before
// the 07:00 release.
TEST_F(Readout, TheClickedClockRaceIsCheckedInClockingMode) {
    ClkFile f;
    f.races = {ClkRace{}, ClkRace{.readoutDate = "000000"}, ClkRace{.readoutTime = "065900"}};
    const auto clock = readWhole(f);
    EXPECT_EQ(checkClockRace(db(), race, clock, 1, ReadoutMode::Clocking), std::nullopt);
    EXPECT_EQ(checkClockRace(db(), race, clock, 2, ReadoutMode::Clocking),
              "No READOUT for this clock !");
    EXPECT_EQ(checkClockRace(db(), race, clock, 3, ReadoutMode::Clocking),
              "READOUT before Departure time");
    EXPECT_EQ(checkClockRace(db(), race, clock, 2, ReadoutMode::Basketting), std::nullopt);
}

TEST_F(Readout, BaskettingCountsTheEnteredPigeonsPerCategory) {
    // Pigeons of another fancier already entered count as well.
    db().execute("INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie) VALUES "
                 "(?, 999, 'X1', '1'), (?, 999, 'X2', '2'), (?, 999, 'X3', '5')",
                 race, race, race);
    const auto f = clockWith({
        ClkPigeon{.ring = "A", .classFlag1 = "1"},
        ClkPigeon{.ring = "B", .classFlag2 = "1", .femaleFlag = "1"},
        ClkPigeon{.ring = "C", .classFlag3 = "1", .status = '2'},
        ClkPigeon{.ring = "D", .classFlag3 = "1", .femaleFlag = " "},
        ClkPigeon{.ring = "E"},
    });
    // Worked counts, with the pigeons already entered included: old counts category 1 (X1),
    // yearling category 2 (X2), young category 3 (C and D, C counted although its status is '2'),
    // females 3 (X3, A, B). countEnteredByCategory gives 2 for 4, the female-marked B and D, whose
    // blank mark counts as set, and 1 for 8, E.
    add(readWhole(f, ReadoutMode::Basketting), ReadoutMode::Basketting);
    EXPECT_EQ(clockings(), 0);
    auto st = db().prepare("SELECT old, yearling, young, females FROM Races WHERE ID = ?");
    bindAll(st, race);
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getInt(), 1);
    EXPECT_EQ(st.getColumn(1).getInt(), 1);
    EXPECT_EQ(st.getColumn(2).getInt(), 2);
    EXPECT_EQ(st.getColumn(3).getInt(), 3); // the pigeons of category 5
    EXPECT_EQ(countEnteredByCategory(db(), race, "4"), 2);
    EXPECT_EQ(countEnteredByCategory(db(), race, "8"), 1);
}

// Codes are cut to four characters, not bytes: ÄÖÜßx keeps its four two-byte letters. Empty or
// blank codes are stored as one blank. Pigeons and Clocks get the same text; each case uses its
// own ring so the join finds one row.
TEST_F(Readout, SettingsCodesAreCutToFourCharacters) {
    struct Case {
        const char* club;
        const char* stored;
    };
    const Case cases[] = {
        {"123456", "1234"}, {"", " "}, {"  ", " "}, {"12", "12"}, {"ÄÖÜßx", "ÄÖÜß"}};
    int n = 0;
    for (const auto& c : cases) {
        const auto f = clockWith({ClkPigeon{.ring = "R" + std::to_string(++n)}});
        add(readWhole(f), ReadoutMode::Clocking, 1, c.club, c.club);
        auto st = db().prepare("SELECT p.club, p.Province, c.club, c.province FROM Pigeons p "
                               "JOIN Clocks c ON c.ring = p.ring WHERE p.ring = ?");
        bindAll(st, "R" + std::to_string(n));
        ASSERT_TRUE(st.executeStep());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(st.getColumn(i).getString(), c.stored) << c.club << " " << i;
        }
    }
}

// A run that fails part way leaves nothing of itself.
TEST_F(Readout, AFailedRunLeavesNothing) {
    // Only the insert of C's clocking is aborted, yet neither Pigeons nor Clocks keeps anything of
    // A or B; once the trigger is dropped, the same clock adds all three clockings.
    const auto f =
        clockWith({ClkPigeon{.ring = "A"}, ClkPigeon{.ring = "B"}, ClkPigeon{.ring = "C"}});
    const auto clock = readWhole(f);
    db().execute("CREATE TRIGGER refuse BEFORE INSERT ON Clocks WHEN NEW.ring = 'C' "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_ANY_THROW(add(clock));
    EXPECT_EQ(pigeons(), 0);
    EXPECT_EQ(clockings(), 0);
    db().execute("DROP TRIGGER refuse");
    EXPECT_EQ(add(clock).clockingsAdded, 3);
}

// Two clockings in each of two races give the 4 deleted; the row with another clock id and the row
// of owner 12345 each match only one of the two keys and stay. An empty id with fancier 0 deletes
// nothing.
TEST_F(Readout, DeleteRemovesThisClocksClockingsOfThisOwnerInEveryRace) {
    const auto f = clockWith({ClkPigeon{.ring = "A"}, ClkPigeon{.ring = "B"}});
    const auto clock = readWhole(f);
    add(clock);
    const int64_t first = race;
    race = addRace("Second", "010624", "0700");
    add(readWhole(f));
    // Another clock of the same owner, and the same clock id for another owner.
    db().execute("INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring) VALUES "
                 "('OTHER', ?, ?, 'X'), (?, ?, 12345, 'Y')",
                 first, clock.fancierId, clock.clockId, first);
    EXPECT_EQ(deleteClockClockings(db(), clock.clockId, clock.fancierId), 4);
    EXPECT_EQ(clockings(), 2);
    EXPECT_EQ(pigeons(), 4); // entered pigeons stay
    EXPECT_EQ(deleteClockClockings(db(), "", 0), 0);
}

// Rows come fastest first by snelheid. Categories show as 1 OL, 2 YE, 3 YO, 5 AB, 8 FE, and a null
// category as FE too. wuur is split from its right end: 1020304 gives 102, 03, 04; 0503 gives no
// hours, 05, 03; empty or null gives empty parts. Velocity shows snelheid / 1000 to three places,
// empty for 0.
TEST_F(Readout, ClockResultsFastestFirstWithTheirOwnLabels) {
    const auto f = clockWith({ClkPigeon{}});
    const auto clock = readWhole(f);
    struct Row {
        const char* ring;
        const char* kategorie; // nullptr: null
        const char* wuur;      // nullptr: null
        double snelheid;
        long long afstand;
    };
    const Row rows[] = {
        {"R3", "3", "050000", 1200000.0, 100000}, {"R2", "2", "1020304", 1500000.0, 1234567},
        {"R1", "1", "0503", 1100000.0, 100000},   {"R5", "5", "050000", 1000000.0, 0},
        {"R8", "8", "", 900000.0, 100000},        {"RN", nullptr, nullptr, 0.0, 100000},
    };
    for (const auto& r : rows) {
        db().execute("INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring, club, kategorie, wuur, "
                     "snelheid, afstand) VALUES ('K', ?, ?, ?, '1234', ?, ?, ?, ?)",
                     race, clock.fancierId, r.ring,
                     r.kategorie ? std::optional<std::string>(r.kategorie) : std::nullopt,
                     r.wuur ? std::optional<std::string>(r.wuur) : std::nullopt, r.snelheid,
                     r.afstand);
    }
    // Not this fancier, not this race.
    db().execute("INSERT INTO Fancier (Licence, name) VALUES ('Z', 'Zed')");
    // Z1 belongs to another fancier and Z2 to another race, both faster than every row above, so
    // their absence shows the filter on race and fancier.
    db().execute(
        "INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid) VALUES (?, ?, 'Z1', 9e9), "
        "(?, ?, 'Z2', 9e9)",
        race, db().lastInsertId(), race + 1, clock.fancierId);

    const auto results = clockResults(db(), race, clock.fancierId);
    std::vector<std::string> shown;
    for (const auto& r : results) {
        shown.push_back(r.bird + "|" + r.category + "|" + r.distanceText + "|" + r.hours + "|" +
                        r.minutes + "|" + r.seconds + "|" + r.velocityText + "|" + r.club + "|" +
                        r.licence + "|" + std::string(trim(r.competitor)));
    }
    EXPECT_THAT(shown, ElementsAre("R2|YE|1,234,567|102|03|04|1500.000|1234|L1001|Owner One",
                                   "R3|YO|100,000|05|00|00|1200.000|1234|L1001|Owner One",
                                   "R1|OL|100,000||05|03|1100.000|1234|L1001|Owner One",
                                   "R5|AB|0|05|00|00|1000.000|1234|L1001|Owner One",
                                   "R8|FE|100,000||||900.000|1234|L1001|Owner One",
                                   "RN|FE|100,000|||||1234|L1001|Owner One"));
}

// Races are listed newest date text first and labelled flight(date). A count of 12 shows as 12, a
// null count as empty and a count of 0 as 0.
TEST_F(Readout, TheRaceListNewestDateTextFirst) {
    addRace("Later", "150624", "0800");
    db().execute("UPDATE Races SET young = 12, females = 0 WHERE flight = 'Later'");
    const auto races = readoutRaces(db());
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[0].label, "Later(150624)");
    EXPECT_EQ(races[0].releaseTime, "0800");
    EXPECT_EQ(participantsText(races[0], 0), "12");
    EXPECT_EQ(participantsText(races[0], 1), "");
    EXPECT_EQ(participantsText(races[0], 3), "0");
    EXPECT_EQ(races[1].label, "Orleans(010624)");
}

// A clock whose owner has no distance from the racepoint (none given when asked): every
// clocking added is named in the warning, with the owner and the ring.
TEST_F(Readout, ClockingsOfAnOwnerWithoutADistanceAreNamed) {
    // With no distance, the two clocked pigeons (NL24-2 is basketted) are each named, in order of
    // clocking id, and none is reported as not computed. After owner L1001's distance is stored
    // and the clockings removed, the same clock adds with no warning.
    distanceToGive.reset();
    const auto clock = readWhole(
        clockWith({ClkPigeon{.ring = "NL24-1"}, ClkPigeon{.ring = "NL24-2", .status = '2'},
                   ClkPigeon{.ring = "NL24-3"}}));
    const auto result = add(clock);
    EXPECT_EQ(result.clockingsAdded, 2);
    ASSERT_EQ(result.warnings.noDistance.size(), 2u);
    EXPECT_TRUE(result.warnings.notComputed.empty());
    const auto first = db().queryInt("SELECT min(ID) FROM Clocks").value_or(0);
    EXPECT_EQ(result.warnings.noDistance[0].clockingId, first);
    EXPECT_EQ(calc::noDistanceWarning(result.warnings.noDistance),
              "2 clockings have no distance: their fanciers have no distance from the race's "
              "racepoint (Owner One, ring NL24-1; Owner One, ring NL24-3). Their distance and "
              "velocity are 0 until the distance is entered and the race recalculated.");

    // With the distance stored, nothing to warn about.
    setDistance(fancierOf("L1001"), 100000);
    db().execute("DELETE FROM Clocks");
    EXPECT_TRUE(add(clock).warnings.empty());
}
