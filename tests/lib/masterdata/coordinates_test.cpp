#include "lib/calc/race_calc.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/masterdata/computed_distances.h"
#include "lib/masterdata/coordinate_import.h"
#include "lib/masterdata/coordinates.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "support/test_database.h"

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::masterdata;

namespace {

constexpr Axis lat = Axis::Latitude;
constexpr Axis lon = Axis::Longitude;

struct Accepted {
    const char* text;
    Axis axis;
    double degrees;
};

// Every way the lists of federations and people write a position.
const Accepted accepted[] = {
    {"50.856512", lat, 50.856512},
    {"-1.25", lon, -1.25},
    {"50°51'23.4\"N", lat, 50.8565},
    {"50 51 23.4 N", lat, 50.8565},
    {"N 50 51 23.4", lat, 50.8565},
    {"4°21'7.2\"E", lon, 4.352},
    {"50°51'23.4\"S", lat, -50.8565},
    {"W 4 21 7.2", lon, -4.352},
    {"4°21′7.2″W", lon, -4.352}, // typographic primes
    {"50° 51' 23.4\" N", lat, 50.8565},
    {"40:38:23N", lat, 40.0 + 38.0 / 60 + 23.0 / 3600},
    {"51.2n", lat, 51.2},
    {"  50.5\t", lat, 50.5},
    {"\u221250.5", lat, -50.5}, // a typographic minus
    {"+4.5", lon, 4.5},
    {"90", lat, 90},
    {"S 90", lat, -90},
    {"-180", lon, -180},
    {"1.2345675", lat, 1.2345675}, // kept at full precision
    {"-0.0000001", lon, -0.0000001},
    {"50°51'23.45\"N", lat, 50.0 + 51.0 / 60 + 23.45 / 3600}, // not 50.856514
    {"-0.0", lon, 0},
    // A decimal comma, as Dutch, French and German write it.
    {"50,856512", lat, 50.856512},
    {"-1,25", lon, -1.25},
    {"50°51'23,4\"N", lat, 50.8565},
    {"50 51 23,4 N", lat, 50.8565},
    {"W 4 21 7,2", lon, -4.352},
};

enum class Why { NotCoordinate, OutOfRange, OtherAxis, SignAndLetter };

struct Refused {
    const char* text;
    Axis axis;
    Why why;
};

const Refused refused[] = {
    {"abc", lat, Why::NotCoordinate},
    {"N", lat, Why::NotCoordinate},
    {"nan", lat, Why::NotCoordinate},
    {"inf", lon, Why::NotCoordinate},
    {"50-3", lat, Why::NotCoordinate},     // would be added up to 47
    {"50.5 4.3", lat, Why::NotCoordinate}, // both coordinates in one box
    {"50,5,1", lat, Why::NotCoordinate},   // two decimal marks
    {"50.5,1", lat, Why::NotCoordinate},
    {"50,5 4,3", lat, Why::NotCoordinate}, // both coordinates in one box
    {"50, 5", lat, Why::NotCoordinate},
    {"1e2", lon, Why::NotCoordinate},
    {"50 61 0 N", lat, Why::NotCoordinate}, // 61 minutes
    {"N 50 51 23.4 N", lat, Why::NotCoordinate},
    {"91", lat, Why::OutOfRange},
    {"-90.000001", lat, Why::OutOfRange},
    {"S 90 0 1", lat, Why::OutOfRange},
    {"180.5", lon, Why::OutOfRange},
    {"4°21'7.2\"E", lat, Why::OtherAxis},
    {"50 51 23.4 N", lon, Why::OtherAxis},
    {"-50 N", lat, Why::SignAndLetter},
    {"W -4.5", lon, Why::SignAndLetter},
};

const char* wording(Why why) {
    switch (why) {
    case Why::NotCoordinate:
        return "is not a coordinate";
    case Why::OutOfRange:
        return "lies outside";
    case Why::OtherAxis:
        return "hemisphere letter of the other axis";
    case Why::SignAndLetter:
        return "both a sign and a hemisphere letter";
    }
    return "";
}

} // namespace

TEST(Coordinates, WrittenFormsAreRead) {
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        const auto value = parseCoordinate(c.text, c.axis);
        ASSERT_TRUE(value);
        EXPECT_NEAR(*value, c.degrees, 1e-9);
    }
}

TEST(Coordinates, RefusalsSayWhyUnderTheFieldsTitle) {
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        try {
            parseCoordinate(c.text, c.axis);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(wording(c.why)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
            EXPECT_EQ(e.title(), c.axis == lat ? "Latitude" : "Longitude");
        }
    }
}

TEST(Coordinates, BlankClears) {
    EXPECT_FALSE(parseCoordinate("", lat));
    EXPECT_FALSE(parseCoordinate("  \t ", lon));
    // The latitude is checked before the longitude.
    try {
        parseLocation("x", "y");
        ADD_FAILURE() << "accepted";
    } catch (const UserError& e) {
        EXPECT_EQ(e.title(), "Latitude");
    }
}

namespace {

struct Shown {
    const char* typed;
    Axis axis;
    const char* shown;
};

// How a stored coordinate is shown: degrees, minutes and seconds to the hundredth when
// that is what six decimals cannot hold, else six decimals as always.
const Shown shownForms[] = {
    {"50.856512", lat, "50.856512"},
    {"-4.352", lon, "-4.352000"},
    {"50°51'23.45\"N", lat, "50°51'23.45\"N"},
    {"N 50 51 23.45", lat, "50°51'23.45\"N"},
    {"50°51'23.45\"S", lat, "50°51'23.45\"S"},
    {"4°21'7.21\"W", lon, "4°21'07.21\"W"},
    {"4°21'7.21\"E", lon, "4°21'07.21\"E"},
    {"0°0'0.01\"E", lon, "0°00'00.01\"E"},
    {"179°59'59.99\"W", lon, "179°59'59.99\"W"},
    {"50°51'23.4\"N", lat, "50.856500"}, // six decimals hold it exactly
    {"50°51'23\"N", lat, "50°51'23.00\"N"},
    {"50°51'23.456\"N", lat, "50.856516"}, // thousandths: six decimals, rounded
    {"1.2345675", lat, "1.234568"},        // more decimals than shown
    {"90", lat, "90.000000"},
    {"", lat, ""},
};

} // namespace

TEST(Coordinates, StoredValueIsShownInTheFormItWasTypedIn) {
    for (const auto& c : shownForms) {
        SCOPED_TRACE(c.typed);
        const auto stored = parseCoordinate(c.typed, c.axis);
        EXPECT_EQ(formatCoordinate(stored, c.axis), c.shown);
        // Shown and saved again without a change: what is stored stays, to the bit.
        const auto again = parseEditedCoordinate(c.shown, c.axis, stored);
        ASSERT_EQ(again.has_value(), stored.has_value());
        if (stored) {
            EXPECT_EQ(std::memcmp(&*again, &*stored, sizeof(double)), 0);
            // A shown text in degrees, minutes and seconds reads back to the value itself.
            if (std::string_view(c.shown).find('"') != std::string_view::npos) {
                EXPECT_EQ(*parseCoordinate(c.shown, c.axis), *stored);
            }
        }
    }
    // A value an older release rounded to six decimals is left as it is, and a changed
    // text is read as typed.
    const double rounded = 50.856514;
    EXPECT_EQ(*parseEditedCoordinate(" 50.856514 ", lat, rounded), rounded);
    EXPECT_NEAR(*parseEditedCoordinate("50°51'23.45\"N", lat, rounded), 50.8565138889, 1e-10);
    EXPECT_FALSE(parseEditedCoordinate("", lat, rounded));
    EXPECT_THROW(parseEditedCoordinate("x", lat, rounded), UserError);
}

// In a language that writes a decimal comma the window shows one, and what it showed
// reads back to the stored value itself.
TEST(Coordinates, ShownWithTheDisplayStylesDecimalMark) {
    const NumberStyle comma{',', "."};
    EXPECT_EQ(formatCoordinate(50.856512, lat, comma), "50,856512");
    EXPECT_EQ(formatCoordinate(-4.352, lon, comma), "-4,352000");
    const auto dms = parseCoordinate("50°51'23.45\"N", lat);
    EXPECT_EQ(formatCoordinate(dms, lat, comma), "50°51'23,45\"N");
    EXPECT_EQ(formatCoordinate(50.856512, lat, plainNumbers()), "50.856512");

    const auto before = displayStyle();
    setDisplayStyle("de");
    EXPECT_EQ(formatCoordinate(dms, lat), "50°51'23,45\"N");
    const auto again = parseEditedCoordinate("50°51'23,45\"N", lat, dms);
    EXPECT_EQ(std::memcmp(&*again, &*dms, sizeof(double)), 0);
    EXPECT_EQ(*parseEditedCoordinate("50,5", lat, dms), 50.5);
    setDisplayStyle(before);
}

// A federation's list: 300 lofts and a release site in degrees, minutes and seconds
// with hundredths, stored and computed as the program does. Every distance equals the
// geodesic of the typed positions to the metre.
TEST(Coordinates, FederationListInSecondsToTheHundredthGivesTheGeodesicOfTheTypedPositions) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute("PRAGMA synchronous = OFF"); // 300 writes, each its own transaction
    // A hundredths-of-a-second position, typed and as exact degrees.
    struct Typed {
        std::string text;
        double degrees;
    };
    const auto typed = [](long long hundredths, char letter) {
        const long long d = hundredths / 360000, m = hundredths / 6000 % 60,
                        s = hundredths / 100 % 60, c = hundredths % 100;
        const double sign = letter == 'S' || letter == 'W' ? -1 : 1;
        return Typed{fmt::format("{}°{}'{}.{:02}\"{}", d, m, s, c, letter),
                     sign * static_cast<double>(hundredths) / 360000.0};
    };
    const Typed siteLatitude = typed(41LL * 360000 + 23 * 6000 + 4517, 'N'); // 41°23'45.17"N
    const Typed siteLongitude = typed(2LL * 360000 + 10 * 6000 + 3283, 'E');
    const int64_t site =
        saveRacepoint(db, 0, "Barcelona", parseLocation(siteLatitude.text, siteLongitude.text));
    // Lofts spread over 50° to 53° north and 2° to 7° east, a fixed pseudo-random walk.
    unsigned long long seed = 20;
    const auto next = [&seed](long long range) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<long long>((seed >> 33) % static_cast<unsigned long long>(range));
    };
    std::vector<std::pair<int64_t, Location>> lofts;
    for (int i = 0; i < 300; ++i) {
        const Typed latitude = typed(50LL * 360000 + next(3LL * 360000), 'N');
        const Typed longitude = typed(2LL * 360000 + next(5LL * 360000), 'E');
        Fancier f;
        f.licence = fmt::format("L{:03}", i);
        f.name = f.licence;
        const Location location = parseLocation(latitude.text, longitude.text);
        f.latitude = location.latitude;
        f.longitude = location.longitude;
        lofts.push_back({writeFancier(db, f), {latitude.degrees, longitude.degrees}});
    }
    const auto summary = computeDistances(db, {}, DistanceWrite::KeepDiffering);
    EXPECT_EQ(summary.added, 300);
    int off = 0;
    for (const auto& [id, at] : lofts) {
        double metres = 0;
        GeographicLib::Geodesic::WGS84().Inverse(siteLatitude.degrees, siteLongitude.degrees,
                                                 *at.latitude, *at.longitude, metres);
        const auto expected = static_cast<int64_t>(std::floor(metres + 0.5));
        if (storedDistance(db, id, site) != expected) {
            ++off;
        }
    }
    EXPECT_EQ(off, 0) << "of 300 distances differ from the geodesic of the typed positions";
}

TEST(Coordinates, GeodesicDistancesMatchPublishedValues) {
    // Degrees, minutes and seconds as exact degrees (the stored form keeps six
    // decimals, which would move these end points by centimetres).
    auto dms = [](double d, double m, double s) { return d + m / 60 + s / 3600; };
    struct Case {
        const char* source;
        Location from;
        Location to;
        int64_t metres;
    };
    const Case cases[] = {
        // GeodSolve(1) manual, EXAMPLES: JFK (40:38:23N 073:46:44W) to Singapore Changi
        // (01:21:33N 103:59:22E); "-p 0" prints 15347628 m.
        {"JFK-Changi",
         {dms(40, 38, 23), -dms(73, 46, 44)},
         {dms(1, 21, 33), dms(103, 59, 22)},
         15347628},
        // GeographicLib documentation (Python, JavaScript, Go), "Basic geodesic
        // calculations": Wellington to Salamanca, 19959679.267 m.
        {"Wellington-Salamanca", {-41.32, 174.81}, {40.96, -5.50}, 19959679},
        // C. F. F. Karney, Algorithms for geodesics, J. Geodesy 87 (2013), table 5:
        // the inverse problem, s12 = 19989832.827610 m, which rounds up.
        {"Karney table 5", {-30.0, 0.0}, {29.9, 179.8}, 19989833},
        // Karney 2013, tables 1 and 2: 10000 km from (40°, 0°) at azimuth 30° ends at
        // (41.79331020506°, 137.84490004377°).
        {"Karney tables 1-2", {40.0, 0.0}, {41.79331020506, 137.84490004377}, 10000000},
        // Along the equator the geodesic is the equator: a * dlon * pi / 180 with
        // a = 6378137 m. 0.5 degree is 55659.745 m: a half metre and more rounds up.
        {"equator 0.5 deg", {0.0, 0.0}, {0.0, 0.5}, 55660},
        {"equator 0.25 deg", {0.0, 10.0}, {0.0, 10.25}, 27830},
        {"same place", {51.0, 4.0}, {51.0, 4.0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(geodesicDistance(c.from, c.to), c.metres);
        EXPECT_EQ(geodesicDistance(c.to, c.from), c.metres);
    }
    EXPECT_THROW(geodesicDistance({50.0, std::nullopt}, {50.0, 4.0}), std::invalid_argument);
}

namespace {

// A small club on the equator, where every distance is a * dlon * pi / 180.
//   racepoints: R1 at 0°, R2 at 1° east, R3 without coordinates;
//   fanciers:   A at 0.5° (55660 m from R1 and R2), B at 0.25° (27830 m from R1,
//               83490 m from R2), C without coordinates.
class ComputedDistances : public ::testing::Test {
protected:
    ComputedDistances() {
        auto& db = t.db();
        r1 = saveRacepoint(db, 0, "Equator Zero", Location{0.0, 0.0});
        r2 = saveRacepoint(db, 0, "Equator One", Location{0.0, 1.0});
        r3 = saveRacepoint(db, 0, "Unknown Site");
        a = fancier("A", "Aerts", 0.0, 0.5);
        b = fancier("B", "Bosmans", 0.0, 0.25);
        c = fancier("C", "Claes", std::nullopt, std::nullopt);
        storeDistance(db, r2, 55661, a); // within a metre
        storeDistance(db, r1, 27000, b); // typed wrong
        storeDistance(db, r1, 1234, c);  // no coordinates: left alone
        // A stored 0 is no distance.
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 0)", r2, b);
    }

    int64_t fancier(const char* licence, const char* name, std::optional<double> latitude,
                    std::optional<double> longitude) {
        Fancier f;
        f.licence = licence;
        f.name = name;
        f.latitude = latitude;
        f.longitude = longitude;
        return writeFancier(t.db(), f);
    }
    std::optional<int64_t> stored(int64_t fancierId, int64_t racepointId) {
        return storedDistance(t.db(), fancierId, racepointId);
    }

    test::TempDatabase t;
    int64_t r1 = 0, r2 = 0, r3 = 0, a = 0, b = 0, c = 0;
};

struct Counts {
    int added, kept, replaced, unchanged, skipped;
};

void expectCounts(const DistanceSummary& s, Counts want) {
    EXPECT_EQ(s.added, want.added);
    EXPECT_EQ(s.kept, want.kept);
    EXPECT_EQ(s.replaced, want.replaced);
    EXPECT_EQ(s.unchanged, want.unchanged);
    EXPECT_EQ(s.skipped, want.skipped);
}

} // namespace

TEST_F(ComputedDistances, AddsMissingKeepsDifferingAndListsThem) {
    const auto first = computeDistances(t.db(), {}, DistanceWrite::KeepDiffering);
    // 3 fanciers x 3 racepoints, 2 x 2 of them located.
    expectCounts(first, {2, 1, 0, 1, 5});
    ASSERT_EQ(first.differences.size(), 1u);
    const auto& d = first.differences[0];
    EXPECT_EQ(d.fancier, "Bosmans");
    EXPECT_EQ(d.licence, "B");
    EXPECT_EQ(d.racepoint, "Equator Zero");
    EXPECT_EQ(d.stored, 27000);
    EXPECT_EQ(d.computed, 27830);
    EXPECT_EQ(stored(a, r1), 55660);
    EXPECT_EQ(stored(a, r2), 55661);
    EXPECT_EQ(stored(b, r1), 27000);
    EXPECT_EQ(stored(b, r2), 83490);
    EXPECT_EQ(stored(c, r1), 1234);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 5);
    EXPECT_EQ(distanceSummaryText(first),
              "Distances computed from coordinates\n"
              "Added: 2\nKept: 1\nReplaced: 0\nUnchanged: 1\nSkipped (no coordinates): 5\n"
              "Kept, the stored distance differs by more than 1 m:\n"
              "Bosmans [B] - Equator Zero: stored 27000 m, computed 27830 m\n");

    // A second run finds nothing new and still lists the difference.
    expectCounts(computeDistances(t.db(), {}, DistanceWrite::KeepDiffering), {0, 1, 0, 3, 5});
}

TEST_F(ComputedDistances, ReplaceOverwritesOnlyTheDifferingOnes) {
    const auto summary = computeDistances(t.db(), {}, DistanceWrite::ReplaceDiffering);
    expectCounts(summary, {2, 0, 1, 1, 5});
    ASSERT_EQ(summary.differences.size(), 1u);
    EXPECT_NE(distanceSummaryText(summary).find("Replaced, the stored distance differed"),
              std::string::npos);
    EXPECT_EQ(stored(b, r1), 27830);
    EXPECT_EQ(stored(a, r2), 55661); // within a metre: left as typed
    expectCounts(computeDistances(t.db(), {}, DistanceWrite::KeepDiffering), {0, 0, 0, 4, 5});
}

TEST_F(ComputedDistances, PreviewWritesNothing) {
    const auto before = showDistances(t.db(), b);
    expectCounts(computeDistances(t.db(), {}, DistanceWrite::Preview), {2, 1, 0, 1, 5});
    EXPECT_FALSE(stored(a, r1));
    EXPECT_EQ(stored(b, r1), 27000);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 4);
}

TEST_F(ComputedDistances, ScopeLimitsToOneFancierOrRacepoint) {
    expectCounts(computeDistances(t.db(), {a, std::nullopt}, DistanceWrite::KeepDiffering),
                 {1, 0, 0, 1, 1});
    EXPECT_FALSE(stored(b, r2).value_or(0) > 0);
    expectCounts(computeDistances(t.db(), {std::nullopt, r2}, DistanceWrite::KeepDiffering),
                 {1, 0, 0, 1, 1});
    EXPECT_EQ(stored(b, r2), 83490);
    EXPECT_EQ(stored(b, r1), 27000);
    expectCounts(computeDistances(t.db(), {c, r1}, DistanceWrite::KeepDiffering), {0, 0, 0, 0, 1});
}

TEST_F(ComputedDistances, PairStoredTwiceIsJudgedByTheRowARaceReads) {
    // An older database may hold a pair twice; the race reads the first row.
    auto& db = t.db();
    db.execute("DROP INDEX DistanceByRacepointFancier");
    db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 55660)", r2, a);
    EXPECT_EQ(calc::loftDistance(db, r2, a), 55661);
    db.execute("UPDATE Distance SET Distance = 50000 WHERE rowid = (SELECT min(rowid) FROM "
               "Distance WHERE Racepoint = ? AND Fancier = ?)",
               r2, a);
    EXPECT_EQ(calc::loftDistance(db, r2, a), 50000);

    const auto kept = computeDistances(db, {a, r2}, DistanceWrite::KeepDiffering);
    expectCounts(kept, {0, 1, 0, 0, 0});
    ASSERT_EQ(kept.differences.size(), 1u);
    EXPECT_EQ(kept.differences[0].stored, 50000);

    computeDistances(db, {a, r2}, DistanceWrite::ReplaceDiffering);
    EXPECT_EQ(calc::loftDistance(db, r2, a), 55660);
    EXPECT_EQ(*db.queryInt("SELECT count(*) FROM Distance WHERE Racepoint = ? AND Fancier = ? "
                           "AND Distance = 55660",
                           r2, a),
              2);
}

namespace {

class CoordinateFile : public ::testing::Test {
protected:
    CoordinateFile() {
        for (const char* licence : {"B-100", "b-200", "NL-7"}) {
            Fancier f;
            f.licence = licence;
            f.name = licence;
            f.latitude = 1.0;
            f.longitude = 2.0;
            writeFancier(t.db(), f);
        }
    }
    Location location(int64_t id) {
        const auto f = fancierById(t.db(), id);
        return {f.latitude, f.longitude};
    }

    test::TempDatabase t;
};

} // namespace

TEST_F(CoordinateFile, SetsFanciersByLicenceAndListsTheUnknown) {
    const std::string csv = "\xEF\xBB\xBFLicence,Latitude,Longitude\r\n"
                            "  b-100 ,\"50°51'23.4\"\"N\",\"4°21'7.2\"\"E\"\r\n"
                            "\r\n"
                            "B-200,50.1,-1.25\r\n"
                            "X-1,51,4\r\n"
                            "NL-7,,\r\n"
                            "\"Y, 2\",\"N 51 0 0\",\"E 4 0 0\"";
    const auto result = importFancierCoordinates(t.db(), csv);
    EXPECT_EQ(result.fanciersSet, 3);
    EXPECT_EQ(result.unknownLicences, (std::vector<std::string>{"X-1", "Y, 2"}));
    EXPECT_NEAR(*location(1).latitude, 50.8565, 1e-9);
    EXPECT_NEAR(*location(1).longitude, 4.352, 1e-9);
    EXPECT_EQ(location(2).latitude, 50.1);
    EXPECT_EQ(location(2).longitude, -1.25);
    EXPECT_FALSE(location(3).latitude); // blank clears
    EXPECT_FALSE(location(3).longitude);
}

// The same list as a spreadsheet writes it in each language: the separator is found on
// the first line, a byte order mark is skipped, and with ';' or a tab the coordinates may
// carry a decimal comma.
TEST_F(CoordinateFile, ReadsCommaSemicolonAndTabSeparatedListsWithOrWithoutAMark) {
    struct Case {
        const char* name;
        std::string csv;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"comma", "Licence,Latitude,Longitude\nB-100,50.5,4.25\nb-200,\"51,5\",\"E 4 30 0\"\n"},
        {"comma, mark",
         bom + "Licence,Latitude,Longitude\r\nB-100,50.5,4.25\r\nb-200,51.5,4.5\r\n"},
        {"semicolon",
         "Licence;Latitude;Longitude\nB-100;50,5;4,25\nb-200;51.5;\"4°30'0,0\"\"E\"\n"},
        {"semicolon, mark", bom + "\"Licence\";\"Latitude\";\"Longitude\"\r\n\"B-100\";\"50,5\";"
                                  "\"4,25\"\r\n;;\r\nb-200 ; 51,5 ;4,5\r\n"},
        {"tab", "Licence\tLatitude\tLongitude\nB-100\t50,5\t4.25\nb-200\t51,5\t4,5\n"},
        {"tab, mark", bom + "Licence\tLatitude\tLongitude\nB-100\t\"50,5\"\t4,25\n\t\t\nb-200\t"
                            "51 30 0 N\t4,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.db().execute("UPDATE Fancier SET Latitude = 1, Longitude = 2");
        const auto result = importFancierCoordinates(t.db(), c.csv);
        EXPECT_EQ(result.fanciersSet, 2);
        EXPECT_TRUE(result.unknownLicences.empty());
        EXPECT_EQ(location(1).latitude, 50.5);
        EXPECT_EQ(location(1).longitude, 4.25);
        EXPECT_EQ(location(2).latitude, 51.5);
        EXPECT_EQ(location(2).longitude, 4.5);
        // An empty field between tabs is a field: the coordinate is cleared.
        if (std::string_view(c.name) == "tab") {
            importFancierCoordinates(t.db(), "Licence\tLatitude\tLongitude\nB-100\t\t4\n");
            EXPECT_FALSE(location(1).latitude);
            EXPECT_EQ(location(1).longitude, 4.0);
        }
    }
}

TEST_F(CoordinateFile, BadLineRefusesTheWholeFileWithItsNumber) {
    const std::string header = "Licence,Latitude,Longitude\n";
    const std::string good = "B-100,50,4\n";
    struct Case {
        std::string csv;
        const char* says; // the start of the message
    };
    const Case cases[] = {
        {"", "The coordinate file is empty"},
        {"Licence|Latitude|Longitude\nB-100|50|4\n", "Line 1 of the coordinate file: the first"},
        {"Licence;Latitude,Longitude\nB-100;50;4\n", "Line 1 of the coordinate file: the first"},
        {"Licence;Latitude;Longitude\nB-100,50,4\n", "Line 2 of the coordinate file: three"},
        {"Licence\tLatitude\tLongitude\nB-100\t50\t4\t\n", "Line 2 of the coordinate file: three"},
        {header + good + "B-200,50\n", "Line 3 of the coordinate file: three fields"},
        {header + good + "\nB-200,50,4,\n", "Line 4 of the coordinate file: three fields"},
        {header + good + "B-200,95,4\n", "Line 3 of the coordinate file: The latitude [95] lies"},
        {header + good + "B-200,50,N 4\n",
         "Line 3 of the coordinate file: The longitude [N 4] carries"},
        {header + good + " ,50,4\n", "Line 3 of the coordinate file: no licence"},
        {header + good + "b-100,51,4\n", "Line 3 of the coordinate file: the licence b-100 is "
                                         "given on line 2"},
        {header + good + "B-200,\"50,4\n", "Line 3 of the coordinate file: a quoted field"},
        {header + "\"B-200\nX\",50,4\nB-100,50\"N,4\n", "Line 4 of the coordinate file: a quote"},
        {header + good + "B-200,\"50\"x,4\n", "Line 3 of the coordinate file: text follows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        try {
            importFancierCoordinates(t.db(), c.csv);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
            EXPECT_EQ(e.title(), "Coordinates");
        }
        EXPECT_EQ(location(1).latitude, 1.0);
    }
}

TEST(RacepointLocation, SavedWithTheNameAndKeptByARename) {
    test::TempDatabase t;
    const int64_t id = saveRacepoint(t.db(), 0, "Quievrain", parseLocation("50.4", "3.68"));
    saveRacepoint(t.db(), id, "Quiévrain");
    EXPECT_EQ(racepointLocation(t.db(), id).latitude, 50.4);
    locateRacepoint(t.db(), id, Location{std::nullopt, 3.7});
    EXPECT_FALSE(racepointLocation(t.db(), id).latitude);
    EXPECT_EQ(racepointLocation(t.db(), id).longitude, 3.7);
    EXPECT_THROW(locateRacepoint(t.db(), id + 1, Location{}), UserError);
    EXPECT_FALSE(racepointLocation(t.db(), id + 1).longitude);
}

// A stored coordinate that is no coordinate (out of range, not finite, a text an older tool
// or a Jet file left) counts as unknown: no distance is computed, written or deleted from
// it, and the summary names its fancier or racepoint.
TEST_F(ComputedDistances, AStoredValueThatIsNoCoordinateCountsAsUnknownAndIsListed) {
    auto& db = t.db();
    const struct {
        const char* table;
        const char* field;
        std::string value; // SQL literal
        int64_t id;
        const char* listed;
    } cases[] = {
        {"Fancier", "Latitude", "91", b, "Fancier Bosmans [B]: the stored latitude 91"},
        {"Fancier", "Longitude", "9e999", b, "Fancier Bosmans [B]: the stored longitude inf"},
        {"Fancier", "Latitude", "'50°51''23.4\"N'", b,
         "Fancier Bosmans [B]: the stored latitude [50°51'23.4\"N]"},
        {"Racepoints", "Longitude", "-180.5", r1,
         "Racepoint Equator Zero (ID 1): the stored longitude -180.5"},
        {"Racepoints", "Latitude", "X'00'", r1,
         "Racepoint Equator Zero (ID 1): the stored latitude ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        db.execute("SAVEPOINT probe");
        db.execute(fmt::format("UPDATE {} SET {} = {} WHERE ID = ?", c.table, c.field, c.value),
                   c.id);
        const auto summary = computeDistances(db, {}, DistanceWrite::Preview);
        EXPECT_EQ(summary.unusableCoordinates.size(), 1u);
        EXPECT_NE(distanceSummaryText(summary).find(c.listed), std::string::npos)
            << distanceSummaryText(summary);
        // Its pairs are skipped like those of a place without coordinates.
        EXPECT_EQ(summary.skipped, 5 + 2);
        db.execute("ROLLBACK TO probe");
        db.execute("RELEASE probe");
    }
    // Replacing never writes or deletes the stored distance of a pair with such a place.
    db.execute("UPDATE Fancier SET Latitude = 91 WHERE ID = ?", b);
    const auto summary = computeDistances(db, {}, DistanceWrite::ReplaceDiffering);
    EXPECT_EQ(stored(b, r1), 27000);
    EXPECT_EQ(summary.replaced, 0);
}

TEST(ReplaceDistancesQuestion, CountsInTheRightNumber) {
    const DistanceDifference d{1, "Aerts", "A", 2, "Orleans", 1000, 512345};
    DistanceSummary preview;
    preview.differences = {d};
    const std::string line = distanceDifferenceText(d) + "\n";
    const struct {
        std::size_t differences;
        std::size_t listed;
        std::string text;
    } cases[] = {
        {1, 20,
         "1 typed distance differs from the computed one by more than 1 m:\n" + line +
             "\nReplace it with the computed distance?"},
        {2, 20,
         "2 typed distances differ from the computed ones by more than 1 m:\n" + line + line +
             "\nReplace them with the computed distances?"},
        {3, 1,
         "3 typed distances differ from the computed ones by more than 1 m:\n" + line +
             "... and 2 more\n\nReplace them with the computed distances?"},
    };
    for (const auto& c : cases) {
        preview.differences.assign(c.differences, d);
        EXPECT_EQ(replaceDistancesQuestion(preview, c.listed), c.text);
    }
}
