/*
 * Tests applying an overnight correction to one club's clockings in a race, and counting a race's
 * entered pigeons by kategorie. applyOvernightCorrection writes the start and end times into the
 * neutralisation columns of the matching Clocks rows and returns how many it changed.
 * invalidOvernightField names the first box that fails. CountPigeonsTest creates its race with 99
 * in every count, so a 99 still stored shows a count countPigeons did not write.
 */
#include "lib/core/errors.h"
#include "lib/processing/overnight.h"
#include "lib/processing/pigeon_count.h"
#include "processing_fixture.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::processing;

namespace {

// Reads the two neutralisation columns of one clocking as text.
std::pair<std::string, std::string> neutralisation(Database& db, int64_t clocking) {
    auto st = db.prepare("SELECT neutral, Neutre FROM Clocks WHERE ID = ?");
    bindAll(st, clocking);
    EXPECT_TRUE(st.executeStep());
    return {st.getColumn(0).getString(), st.getColumn(1).getString()};
}

} // namespace

// Only clockings of race "Night" with club exactly "0123" change, so 2 rows. Club "01234" shows
// the match is not by prefix. Writing "000000" for both times clears the neutralisation, and a
// club with no clockings gives 0.
TEST(OvernightCorrection, TouchesOnlyThatClubInThatRace) {
    test::Season season;
    const auto other = season.race(1, 1, 1, 1, "Other");
    const auto race = season.race(1, 1, 1, 1, "Night");
    const auto mine = season.clocking(race, "1", 1000, "A", 1, false, "0123");
    const auto mineToo = season.clocking(race, "1", 1000, "B", 1, false, "0123");
    const auto otherClub = season.clocking(race, "1", 1000, "C", 1, false, "01234");
    const auto otherRace = season.clocking(other, "1", 1000, "D", 1, false, "0123");

    EXPECT_EQ(applyOvernightCorrection(season.db(), race, {"220000", "053000", "0123"}), 2);
    using Times = std::pair<std::string, std::string>;
    EXPECT_EQ(neutralisation(season.db(), mine), Times("220000", "053000"));
    EXPECT_EQ(neutralisation(season.db(), mineToo), Times("220000", "053000"));
    EXPECT_EQ(neutralisation(season.db(), otherClub), Times("000000", "000000"));
    EXPECT_EQ(neutralisation(season.db(), otherRace), Times("000000", "000000"));

    // "000000" twice removes the neutralisation again.
    applyOvernightCorrection(season.db(), race, {"000000", "000000", "0123"});
    EXPECT_EQ(neutralisation(season.db(), mine), Times("000000", "000000"));
    EXPECT_EQ(applyOvernightCorrection(season.db(), race, {"220000", "053000", "9999"}), 0);
}

// Both times must be exactly six digits, giving a valid hour, minute and second. Start is checked
// before end, so "2200000" names Start. Each refused correction throws the same message under the
// title "Overnight Corrections" and writes nothing.
TEST(OvernightCorrection, InvalidTimesAreRefusedNamingTheBox) {
    struct Case {
        const char* start;
        const char* end;
        OvernightField field;
    };
    const Case cases[] = {
        {"220000", "053000", OvernightField::None},  {"000000", "000000", OvernightField::None},
        {"226000", "053000", OvernightField::Start}, {"240000", "053000", OvernightField::Start},
        {"22000", "053000", OvernightField::Start},  {"", "053000", OvernightField::Start},
        {"22a000", "053000", OvernightField::Start}, {"220000", "053060", OvernightField::End},
        {"220000", "5300", OvernightField::End},     {"2200000", "053000", OvernightField::Start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        test::Season season;
        const auto race = season.race(1, 1, 1, 1);
        const auto clocking = season.clocking(race, "1", 1000, "A");
        const OvernightCorrection correction{c.start, c.end, "0123"};
        EXPECT_EQ(invalidOvernightField(correction), c.field);
        if (c.field == OvernightField::None) {
            continue;
        }
        try {
            applyOvernightCorrection(season.db(), race, correction);
            FAIL();
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "Invalid Over Night entered (6 digits required or '000000') !");
            EXPECT_EQ(e.title(), "Overnight Corrections");
        }
        // The single clocking keeps its "000000" start after the refusal.
        EXPECT_EQ(neutralisation(season.db(), clocking).first, "000000");
    }
}

class CountPigeonsTest : public ::testing::Test {
protected:
    test::Season season;
    // 99 in every count marks values countPigeons has not overwritten.
    int64_t race = season.race(99, 99, 99, 99);

    // Inserts one entered pigeon, by default into the fixture's race with club "1234" and province
    // "0456".
    void entered(const std::string& kategorie, const std::string& ring,
                 const std::string& club = "1234", const std::string& province = "0456",
                 std::optional<int64_t> inRace = std::nullopt) {
        season.db().execute("INSERT INTO Pigeons (vlucht, kategorie, ring, club, Province) "
                            "VALUES (?, ?, ?, ?, ?)",
                            inRace.value_or(race), kategorie, ring, club, province);
    }

    std::vector<int64_t> stored() {
        auto st =
            season.db().prepare("SELECT old, yearling, young, females FROM Races WHERE ID = ?");
        bindAll(st, race);
        EXPECT_TRUE(st.executeStep());
        return {st.getColumn(0).getInt64(), st.getColumn(1).getInt64(), st.getColumn(2).getInt64(),
                st.getColumn(3).getInt64()};
    }
};

// 10 pigeons: 3 old birds, 2 young birds, 4 rings ending in F (one with a blank after).
TEST_F(CountPigeonsTest, CountsEachCategoryAndTheFemalesByTheirRing) {
    // Kategorie "1" is counted as old (3), "5" as yearling (4) and "3" as young (2). Kategorie "8"
    // belongs to none of these counts.
    const std::pair<const char*, const char*> pigeons[] = {
        {"1", "BE-1"},  {"1", "BE-2F"}, {"1", "BE-3"},  {"3", "BE-4F "}, {"3", "BE-5"},
        {"5", "BE-6F"}, {"5", "BE-7"},  {"8", "BE-8f"}, {"5", "BE-9"},   {"5", "BE-F10"}};
    for (const auto& [kategorie, ring] : pigeons) {
        entered(kategorie, ring);
    }
    // Entered in another race, so it must not be counted.
    entered("1", "OTHER-RACE-F", "1234", "0456", race + 100);
    const auto counts = countPigeons(season.db(), race);
    EXPECT_EQ(counts.old, 3);
    EXPECT_EQ(counts.yearling, 4);
    EXPECT_EQ(counts.young, 2);
    EXPECT_EQ(counts.females, 10);
    EXPECT_EQ(stored(), (std::vector<int64_t>{3, 4, 2, 10}));
}

// Club and province filters match as prefixes, and "%" and "_" count as plain characters rather
// than wildcards. Club "12" matches 1234, 1299 and 12%5, giving 3, while "12%" matches only 12%5
// and "1_" only 1_34. Each call also stores its old count in Races.
TEST_F(CountPigeonsTest, FiltersArePrefixesTakenLiterally) {
    entered("1", "A", "1234", "0456");
    entered("1", "B", "1299", "0456");
    entered("1", "C", "2123", "0456");
    entered("1", "D", "12%5", "0789");
    entered("1", "E", "1_34", "0456");
    struct Case {
        const char* club;
        const char* province;
        int old;
    };
    const Case cases[] = {{"12", "", 3},  {"12", "04", 2}, {"", "07", 1},
                          {"12%", "", 1}, {"1_", "", 1},   {"", "", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.club) + "|" + c.province);
        EXPECT_EQ(countPigeons(season.db(), race, c.club, c.province).old, c.old);
        EXPECT_EQ(stored()[0], c.old);
    }
    // A quote in a filter is only a character to match.
    EXPECT_FALSE(countPigeons(season.db(), race, "1' OR '1'='1").old.has_value());
}

// Old and yearling have no pigeons, so their counts come back empty and the stored 99 stays. Young
// becomes 1.
TEST_F(CountPigeonsTest, ACategoryWithoutPigeonsKeepsItsEarlierCount) {
    entered("3", "BE-1");
    const auto counts = countPigeons(season.db(), race);
    EXPECT_FALSE(counts.old.has_value());
    EXPECT_EQ(stored(), (std::vector<int64_t>{99, 99, 1, 1}));
}
