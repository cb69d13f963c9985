/*
 * Tests the race computations of race_calc: clockCorrection spreading a clock's error over its
 * run, secondsToHhmmss, computeClocking on a table of cases, and hundredthsAsShown against
 * formatting. The expected values are worked by hand next to the cases. ComputeClockingTest
 * compares each field of the result and recomputes the velocity from the expected seconds; when
 * the status is not Computed it checks only the status. The last test compares hundredthsAsShown
 * bit for bit with a format-and-parse round trip over several hundred thousand floats.
 */
#include "lib/calc/race_calc.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <bit>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>

using namespace zephra;
using namespace zephra::calc;

namespace {

// Dereferences makeStamp's result unchecked, so it is only for the valid dates and times written
// in the cases.
Stamp stamp(const char* ddmmyy, const char* hhmmss) {
    return *makeStamp(ddmmyy, hhmmss);
}

} // namespace

// The correction is b * c / a, where b is the seconds the clock was behind at control, a is the
// seconds from set to control and c is the seconds from set to arrival. It is positive for a slow
// clock and negative for a fast one, and is rounded to hundredths with halves away from zero.
TEST(clockCorrection, SpreadsTheGainOrLossOverTheTimeRun) {
    struct Case {
        const char* name;
        Stamp set, control, clock, arrival;
        float expected;
    };
    // When the set and control times are equal, a is 0 and the correction comes out 0, not a
    // division by zero.
    const Case cases[] = {
        // b = 30, a = 86400, c = 21600.
        {"slow clock", stamp("010626", "100000"), stamp("020626", "100000"),
         stamp("020626", "095930"), stamp("010626", "160000"), 7.50f},
        {"fast clock", stamp("010626", "100000"), stamp("020626", "100000"),
         stamp("020626", "100030"), stamp("010626", "160000"), -7.50f},
        {"set equals control", stamp("010626", "100000"), stamp("010626", "100000"),
         stamp("010626", "095930"), stamp("010626", "160000"), 0.0f},
        {"exact clock", stamp("010626", "100000"), stamp("020626", "100000"),
         stamp("020626", "100000"), stamp("010626", "160000"), 0.0f},
        // 7 * 1000 / 3000 = 2.3333: two decimals.
        {"two decimals", stamp("010626", "100000"), stamp("010626", "105000"),
         stamp("010626", "104953"), stamp("010626", "101640"), 2.33f},
        // 1 * 45 / 3600 = 0.0125 as a single is 0.0125000002: shows 0.01.
        {"below a half", stamp("010626", "100000"), stamp("010626", "110000"),
         stamp("010626", "105959"), stamp("010626", "100045"), 0.01f},
        // 1 * 90 / 3600 = 0.025 exactly half: away from zero, 0.03.
        {"half away from zero", stamp("010626", "100000"), stamp("010626", "110000"),
         stamp("010626", "105959"), stamp("010626", "100130"), 0.03f},
        {"negative half away from zero", stamp("010626", "100000"), stamp("010626", "110000"),
         stamp("010626", "110001"), stamp("010626", "100130"), -0.03f},
    };
    // EXPECT_FLOAT_EQ allows a few ulps, but after rounding to hundredths the value must still
    // land on the written one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(clockCorrection(c.set, c.control, c.clock, c.arrival), c.expected);
    }
}

// Hours are not cut to two digits: 360000 s is 100 hours, giving "1000000". A negative value signs
// every part.
TEST(secondsToHhmmss, WritesHoursMinutesSeconds) {
    const std::pair<long long, const char*> cases[] = {
        {0, "000000"},
        {3725, "010205"},
        {59, "000059"},
        {86399, "235959"},
        {359999, "995959"},
        {360000, "1000000"},
        {3725 + 360000, "1010205"},
        // An arrival before the release: every part keeps its sign.
        {-3725, "-01-02-05"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(secondsToHhmmss(seconds), expected) << seconds;
    }
}

namespace {

// The fields after name, clocking, race and distance hold the expected result. For a status other
// than Computed they are left empty and not compared.
struct ComputeCase {
    const char* name;
    ClockingInput clocking;
    ReleaseData race;
    long long distance;
    // expected
    ClockingStatus status;
    const char* cdatum;
    const char* arrival;
    const char* klok;
    float correction;
    long long flyingSeconds;
    const char* flyingTime;
};

// Clock set 01/06/26 06:00:00, controlled on the given date at 20:00:00 showing klok.
ClockingInput clockingOn(const char* cdatum, const char* arrival, const char* adatum = "010626",
                         const char* klok = "200000") {
    // Order: set date, set time, control date, control time, what the clock showed at control,
    // arrival date, arrival time. The set and control times are fixed at 06:00 and 20:00.
    return {"010626", "060000", adatum, "200000", klok, cdatum, arrival};
}

// GoogleTest uses this to show a failing case by name instead of by its raw bytes.
void PrintTo(const ComputeCase& c, std::ostream* os) {
    *os << c.name;
}

// With "000000" for both bounds there is no neutralisation, so the flight runs straight from
// release to arrival.
const ReleaseData plainRace{"010626", "0800", "000000", "000000"};
// Each night from 21:00 to 05:00 does not count: 8 hours, or 28800 s, off per night crossed. For
// example, 09:00 the next day gives 25 h - 28800 = 17 h.
const ReleaseData nightRace{"010626", "0800", "210000", "050000"};

} // namespace

class ComputeClockingTest : public testing::TestWithParam<ComputeCase> {};

TEST_P(ComputeClockingTest, Computes) {
    const auto& c = GetParam();
    // computeClocking takes no database, so each case is checked on its values alone.
    const auto r = computeClocking(c.clocking, c.race, c.distance);
    ASSERT_EQ(r.status, c.status);
    if (c.status != ClockingStatus::Computed) {
        return;
    }
    EXPECT_EQ(r.arrivalDate, c.cdatum);
    EXPECT_EQ(r.arrivalTime, c.arrival);
    EXPECT_EQ(r.clockTime, c.klok);
    // The neutralisation bounds are copied through from the race unchanged.
    EXPECT_EQ(r.neutralisationStart, c.race.neutralisationStart);
    EXPECT_EQ(r.neutralisationEnd, c.race.neutralisationEnd);
    EXPECT_FLOAT_EQ(r.correction, c.correction);
    EXPECT_EQ(r.flyingSeconds, c.flyingSeconds);
    EXPECT_EQ(r.flyingTime, c.flyingTime);
    EXPECT_EQ(r.distance, c.distance);
    // The velocity is recomputed here in double and then cast to float, matching velocityOf. Same
    // day: 300000 / 16496 * 60000.
    const float velocity =
        c.flyingSeconds == 0
            ? 0.0f
            : static_cast<float>(static_cast<double>(c.distance) / c.flyingSeconds * 60000.0);
    EXPECT_EQ(r.velocity, velocity);
}

// The half-to-even cases get their 0.5 s correction like this: the clock is 1 s slow over 180 s,
// and the arrival is 90 s after setting, so 1 * 90 / 180 = 0.5. The second case has 1 s over 182 s
// and an arrival 91 s after setting. A control date before the release date, or an empty one, is
// refused as ArrivalBeforeRelease even when the arrival itself follows the release. An impossible
// minute, such as 60, or day, such as 31 June, gives InvalidTimes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeClockingTest,
    testing::Values(
        ComputeCase{"same day", clockingOn("010626", "123456", "020626", "200000"), plainRace,
                    300000, ClockingStatus::Computed, "010626", "123456", "200000", 0.0f,
                    4 * 3600 + 34 * 60 + 56, "043456"},
        // Control the next day, the clock 60 s slow over 38 hours: the correction of an
        // arrival 6.5 hours after setting is 60 * 23400 / 136800 = 10.26.
        ComputeCase{"with correction", clockingOn("010626", "123000", "020626", "195900"),
                    plainRace, 300000, ClockingStatus::Computed, "010626", "123000", "195900",
                    10.26f, 4 * 3600 + 30 * 60 + 10, "043010"},
        ComputeCase{"next day, no neutralisation", clockingOn("020626", "090000", "020626"),
                    plainRace, 500000, ClockingStatus::Computed, "020626", "090000", "200000", 0.0f,
                    25 * 3600, "250000"},
        ComputeCase{"two days, no neutralisation", clockingOn("030626", "090000", "030626"),
                    plainRace, 500000, ClockingStatus::Computed, "030626", "090000", "200000", 0.0f,
                    49 * 3600 + 120, "490200"},
        // Clocked 21:30 on the release day: moved to 05:00 the next day, klok = aftrek.
        ComputeCase{"evening rule", clockingOn("010626", "213000", "020626", "195900"), nightRace,
                    600000, ClockingStatus::Computed, "020626", "050000", "200000", 0.0f,
                    21 * 3600 - 28800, "130000"},
        // Clocked 04:30 the day after: moved to 05:00 the same day.
        ComputeCase{"morning rule", clockingOn("020626", "043000", "020626", "195900"), nightRace,
                    600000, ClockingStatus::Computed, "020626", "050000", "200000", 0.0f,
                    21 * 3600 - 28800, "130000"},
        ComputeCase{"next day with neutralisation", clockingOn("020626", "090000", "020626"),
                    nightRace, 600000, ClockingStatus::Computed, "020626", "090000", "200000", 0.0f,
                    25 * 3600 - 28800, "170000"},
        ComputeCase{"two days with neutralisation", clockingOn("030626", "090000", "030626"),
                    nightRace, 600000, ClockingStatus::Computed, "030626", "090000", "200000", 0.0f,
                    49 * 3600 - 2 * 28800 + 120, "330200"},
        ComputeCase{"release day with neutralisation", clockingOn("010626", "153000"), nightRace,
                    600000, ClockingStatus::Computed, "010626", "153000", "200000", 0.0f,
                    7 * 3600 + 30 * 60, "073000"},
        // A correction of 0.50 s: the flying seconds round half to even, 90.5 -> 90 ...
        ComputeCase{"half to even down",
                    {"010626", "080000", "010626", "080300", "080259", "010626", "080130"},
                    plainRace,
                    1000,
                    ClockingStatus::Computed,
                    "010626",
                    "080130",
                    "080259",
                    0.5f,
                    90,
                    "000130"},
        // ... and 91.5 -> 92.
        ComputeCase{"half to even up",
                    {"010626", "080000", "010626", "080302", "080301", "010626", "080131"},
                    plainRace,
                    1000,
                    ClockingStatus::Computed,
                    "010626",
                    "080131",
                    "080301",
                    0.5f,
                    92,
                    "000132"},
        ComputeCase{"flying seconds 0", clockingOn("010626", "080000"), plainRace, 400000,
                    ClockingStatus::Computed, "010626", "080000", "200000", 0.0f, 0, "000000"},
        ComputeCase{"no distance", clockingOn("010626", "120000"), plainRace, 0,
                    ClockingStatus::Computed, "010626", "120000", "200000", 0.0f, 4 * 3600,
                    "040000"},
        ComputeCase{"control the release day passes", clockingOn("010626", "120000", "010626"),
                    plainRace, 1000, ClockingStatus::Computed, "010626", "120000", "200000", 0.0f,
                    4 * 3600, "040000"},
        ComputeCase{"control a day before release", clockingOn("010626", "120000", "310526"),
                    plainRace, 1000, ClockingStatus::ArrivalBeforeRelease, "", "", "", 0, 0, ""},
        // Dates order as YYMMDD: the 2nd of May lies before the 1st of June.
        ComputeCase{"control a month before release", clockingOn("010626", "120000", "020526"),
                    plainRace, 1000, ClockingStatus::ArrivalBeforeRelease, "", "", "", 0, 0, ""},
        ComputeCase{"control date empty", clockingOn("010626", "120000", ""), plainRace, 1000,
                    ClockingStatus::ArrivalBeforeRelease, "", "", "", 0, 0, ""},
        ComputeCase{"invalid arrival time", clockingOn("010626", "126000"), plainRace, 1000,
                    ClockingStatus::InvalidTimes, "", "", "", 0, 0, ""},
        ComputeCase{"invalid arrival date", clockingOn("310626", "120000"), plainRace, 1000,
                    ClockingStatus::InvalidTimes, "", "", "", 0, 0, ""},
        ComputeCase{"empty set time",
                    {"010626", "", "020626", "200000", "200000", "010626", "120000"},
                    plainRace,
                    1000,
                    ClockingStatus::InvalidTimes,
                    "",
                    "",
                    "",
                    0,
                    0,
                    ""}),
    [](const auto& info) {
        // GoogleTest only accepts letters, digits and underscores in parameter names, so every
        // other character of the case name becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// The correction's rounding worked on the digits gives, bit for bit, what showing the
// single with "0.00" and reading the text back gives: values at and beside every
// half-hundredth, and values of every size.
TEST(hundredthsAsShown, SameAsTheShownTextReadBack) {
    // The reference route writes the float with "0.00" in plain number style, then parses the text
    // with '.' as the decimal sign.
    const auto longWay = [](float v) {
        return textToFloat(formatSingle(v, "0.00", plainNumbers()), u'.');
    };
    const auto check = [&](float v) {
        // Comparing the bits, rather than the floats, also separates -0.0 from 0.0 and catches any
        // one-ulp difference.
        const float fast = hundredthsAsShown(v);
        const float shown = longWay(v);
        ASSERT_EQ(std::bit_cast<uint32_t>(fast), std::bit_cast<uint32_t>(shown))
            << "value " << fmt::format("{}", v) << ": " << fast << " against " << shown;
    };
    for (const float v : {0.0f,   -0.0f,  0.005f,  -0.005f, 0.0049999f, 0.015f,    0.025f,
                          1.005f, 2.675f, -2.675f, 9.995f,  99.995f,    999999.9f, 1e7f,
                          1e11f,  3e12f,  1e30f,   -1e30f,  1e-30f,     0.0001f,   123.45f}) {
        check(v);
    }
    // Every half-hundredth from -500 to 500 and the singles on either side of it.
    for (int i = -100000; i <= 100000; ++i) {
        // i / 200.0 steps by half-hundredths: i = 100000 gives 500.0, and i = 1 gives 0.005.
        // Dividing in double and then casting picks the float nearest each half.
        const float half = static_cast<float>(i / 200.0);
        check(half);
        // The floats just above and below each half are where rounding up or down is decided.
        check(std::nextafter(half, 1e9f));
        check(std::nextafter(half, -1e9f));
    }
    // Singles of every size, from their bits.
    std::mt19937 random(7);
    // A fixed seed of 7 draws the same bit patterns on every run, so any failure can be
    // reproduced.
    for (int i = 0; i < 300000; ++i) {
        const auto bits = static_cast<uint32_t>(random());
        const float v = std::bit_cast<float>(bits);
        // NaN and infinity are skipped, because their formatted text cannot be read back to the
        // same bits.
        if (std::isfinite(v)) {
            check(v);
        }
    }
}
