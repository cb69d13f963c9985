#include "lib/live/row_search.h"

#include <gtest/gtest.h>

using namespace zephra::live;

namespace {

zephra::clocking::ResultListRow rowOf(std::string competitor, std::string bird, std::string licence,
                                      std::string club) {
    zephra::clocking::ResultListRow row;
    row.competitor = std::move(competitor);
    row.bird = std::move(bird);
    row.licence = std::move(licence);
    row.club = std::move(club);
    return row;
}

} // namespace

TEST(RowSearchTest, FoldsCaseAccentsAndCompatibilityForms) {
    EXPECT_EQ(foldedForSearch("Françoise"), "francoise");
    EXPECT_EQ(foldedForSearch("FRANÇOISE"), "francoise");
    EXPECT_EQ(foldedForSearch("Zoë Ñuñez Øre"), "zoe nunez øre");
    EXPECT_EQ(foldedForSearch("Пётр"), "петр");
    EXPECT_EQ(foldedForSearch("Straße"), "strasse");
    EXPECT_EQ(foldedForSearch("ﬁne"), "fine"); // a ligature
    // Broken UTF-8 is compared as it is rather than dropped.
    EXPECT_EQ(foldedForSearch("AB\xff"), "ab\xff");
}

TEST(RowSearchTest, FindsAFancierInAnyOrderARingALicenceOrAClub) {
    const auto marie = rowOf("Vandenbossche-Vermeulen Marie-Françoise", "BE-1001F", "103", "C01");
    const auto piotr = rowOf(" Пётр Zoë ", "NL 2024-1234567", "L-44.5", "Zuid");
    const struct {
        const char* search;
        bool marie;
        bool piotr;
    } cases[] = {
        {"", true, true},
        {"   ", true, true},
        {"Françoise Vandenbossche", true, false},
        {"vandenbossche francoise", true, false},
        {"FRANCOISE", true, false},
        {"marie-francoise", true, false},
        {"francoise martens", false, false}, // every word must be found
        {"пётр", false, true},
        {"ПЕТР zoe", false, true},
        {"be-1001f", true, false},
        {"be1001", true, false},  // the ring without its dash
        {"1234567", false, true}, // part of a ring
        {"nl2024", false, true},  // a ring without its space and dash
        {"103", true, false},     // a licence
        {"l445", false, true},    // a licence without its separators
        {"c01", true, false},     // a club
        {"zuid", false, true},
        {"zz", false, false},
        {"-", true, true}, // separators typed alone are in both
    };
    for (const auto& c : cases) {
        const RowSearch search(c.search);
        EXPECT_EQ(search.matches(marie), c.marie) << '"' << c.search << "\" for Marie";
        EXPECT_EQ(search.matches(piotr), c.piotr) << '"' << c.search << "\" for Piotr";
        EXPECT_EQ(rowMatches(marie, c.search), c.marie) << c.search;
    }
}
