/*
 * Checks the date helpers for ddmmyy dates and HHMM or HHMMSS times: the two-digit year window,
 * stamps and their differences, the next day, and the reordering to yymmdd.
 */
#include "lib/core/datetime.h"

#include <gtest/gtest.h>

using namespace zephra;

// Years 00 to 69 fall in the 2000s and years 70 to 99 in the 1900s.
TEST(TwoDigitYears, WindowEnds) {
    EXPECT_EQ(fullYear(0), 2000);
    EXPECT_EQ(fullYear(69), 2069);
    EXPECT_EQ(fullYear(70), 1970);
    EXPECT_EQ(fullYear(99), 1999);
}

// makeStamp takes HHMM as well as HHMMSS. dayBoundariesBetween counts midnights crossed, not whole
// days elapsed, and secondsBetween turns negative when the stamps run backwards.
TEST(Stamps, DifferencesInSecondsAndDayBoundaries) {
    const auto release = *makeStamp("010626", "0830");
    const auto lateSameDay = *makeStamp("010626", "235959");
    const auto justAfterMidnight = *makeStamp("020626", "000001");
    EXPECT_EQ(secondsBetween(release, lateSameDay), 15 * 3600 + 29 * 60 + 59);
    EXPECT_EQ(dayBoundariesBetween(release, lateSameDay), 0);
    // Two seconds apart, yet one day boundary crossed.
    EXPECT_EQ(dayBoundariesBetween(lateSameDay, justAfterMidnight), 1);
    EXPECT_EQ(secondsBetween(lateSameDay, justAfterMidnight), 2);
    EXPECT_EQ(secondsBetween(justAfterMidnight, release), -(15 * 3600 + 30 * 60 + 1));
    // Across the turn of the year and a leap day.
    EXPECT_EQ(dayBoundariesBetween(*makeStamp("311299", "120000"), *makeStamp("010100", "110000")),
              1);
    // 2024 is a leap year, so 28/02 to 01/03 spans two days.
    EXPECT_EQ(secondsBetween(*makeStamp("280224", "000000"), *makeStamp("010324", "000000")),
              2 * 86400);
}

// A 31 February, hour 24, a two-digit time, a five-digit date and letters each give no stamp.
TEST(Stamps, InvalidPartsGiveNothing) {
    EXPECT_FALSE(makeStamp("310226", "120000"));
    EXPECT_FALSE(makeStamp("010626", "240000"));
    EXPECT_FALSE(makeStamp("010626", "12"));
    EXPECT_FALSE(makeStamp("01062", "120000"));
    EXPECT_FALSE(makeStamp("0106aa", "120000"));
}

// 28/02 moves to 29/02 in 2024 but to 01/03 in 2023, and 31/12/99 rolls over to 01/01/00.
TEST(NextDay, MonthYearAndLeapDay) {
    EXPECT_EQ(nextDayDdmmyy("010626"), "020626");
    EXPECT_EQ(nextDayDdmmyy("300626"), "010726");
    EXPECT_EQ(nextDayDdmmyy("311299"), "010100");
    EXPECT_EQ(nextDayDdmmyy("280224"), "290224");
    EXPECT_EQ(nextDayDdmmyy("280223"), "010323");
}

TEST(Yymmdd, Reordered) {
    EXPECT_EQ(ddmmyyToYymmdd("310526"), "260531");
}
