#include "lib/calc/velocity.h"
#include "lib/db/database.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/result_page.h"
#include "lib/processing/race_processing.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace zephra;

namespace {

// Four old birds of one race. The first three share a velocity as the field holds it, a
// single: 1234567.125. The engine keeps what it was given, so two of them hold a value
// a single cannot (1234567.123) and the third one a little more (1234567.1230001).
const char* const rings[] = {"TIE-A", "TIE-B", "TIE-C", "SLOW-D"};
const double velocities[] = {1234567.123, 1234567.123, 1234567.1230001, 1200000};

class VelocityTies : public testing::Test {
protected:
    void SetUp() override {
        test::addSettings(db());
        race =
            test::addRace(db(), {.racepoint = test::addRacepoint(db()), .old = 20, .females = 20});
        const auto fancier = test::addFancier(db(), "Peeters", "L1");
        for (int i = 0; i < 4; ++i) {
            test::addClocking(db(), {.race = race,
                                     .fancier = fancier,
                                     .ring = rings[i],
                                     .snelheid = velocities[i],
                                     .kategorie = "1"});
        }
    }

    Database& db() { return t.db(); }

    // The place of each ring in the printed result.
    std::map<std::string, std::string> printedPlaces() {
        std::map<std::string, std::string> places;
        report::RaceResultRequest request;
        request.raceId = race;
        request.categoryCode = 5; // all birds: every clocking of the race
        const auto printed = report::raceResultLines(db(), request, 190);
        for (const auto& line : printed.lines) {
            for (const auto& cell : line) {
                for (const char* ring : rings) {
                    if (cell.text == ring) {
                        places[ring] = line.front().text;
                    }
                }
            }
        }
        return places;
    }

    // The place of each ring on the HTML page: the number that opens its row.
    std::map<std::string, std::string> pagePlaces() {
        std::map<std::string, std::string> places;
        const std::string page =
            exchange::buildResultPage(db(), race, exchange::PageCategory::AllBirds, "01/07/2024");
        std::size_t start = 0;
        for (std::size_t end; (end = page.find("<br>", start)) != std::string::npos;
             start = end + 4) {
            std::string row = page.substr(start, end - start);
            for (std::size_t at; (at = row.find("&nbsp")) != std::string::npos;) {
                row.replace(at, 5, " ");
            }
            for (const char* ring : rings) {
                if (row.find(ring) != std::string::npos) {
                    places[ring] = row.substr(0, 4);
                    places[ring].erase(0, places[ring].find_first_not_of(' '));
                    places[ring].erase(places[ring].find_last_not_of(' ') + 1);
                }
            }
        }
        return places;
    }

    // The points of each ring: tied birds share the points of the first of them (20
    // entries at 25 %: all four score).
    std::map<std::string, std::string> pointsShared() {
        EXPECT_TRUE(processing::calculatePoints(db(), race));
        std::map<std::string, double> points;
        auto st = db().prepare("SELECT ring, points FROM Clocks WHERE vlucht = ?");
        bindAll(st, race);
        while (st.executeStep()) {
            points[st.getColumn(0).getString()] = st.getColumn(1).getDouble();
        }
        // The points as a place: one more than the birds with more points.
        std::map<std::string, std::string> places;
        for (const auto& [ring, mine] : points) {
            int above = 0;
            for (const auto& other : points) {
                above += other.second > mine ? 1 : 0;
            }
            places[ring] = std::to_string(above + 1);
        }
        return places;
    }

    // The places that processing registers in the old-birds list.
    std::map<std::string, std::string> processedPlaces() {
        processing::processResult(db(), race);
        std::map<std::string, std::string> places;
        auto st = db().prepare("SELECT PigeonTable.fed_band, Results.place FROM Results INNER JOIN "
                               "PigeonTable ON PigeonTable.id = Results.pigeon WHERE "
                               "Results.race = ? AND Results.kat = '1'");
        bindAll(st, race);
        while (st.executeStep()) {
            places[st.getColumn(0).getString()] = st.getColumn(1).getString();
        }
        return places;
    }

    test::TempDatabase t;
    int64_t race = 0;
};

} // namespace

TEST(SameVelocity, ComparesAsTheFieldHoldsIt) {
    EXPECT_TRUE(calc::sameVelocity(1234567.123, 1234567.123));
    EXPECT_TRUE(calc::sameVelocity(1234567.123, 1234567.1230001));
    EXPECT_TRUE(calc::sameVelocity(1234567.123, static_cast<float>(1234567.123)));
    EXPECT_FALSE(calc::sameVelocity(1234567.0, 1234567.125));
    EXPECT_TRUE(calc::sameVelocity(0, 0));
}

// Every list that ranks a race's clockings ties them by the one rule, so a bird has the
// same place on paper, on the page, in the points and in the season's results.
TEST_F(VelocityTies, EveryListTiesTheSameBirds) {
    const std::map<std::string, std::string> expected = {
        {"TIE-A", "1"}, {"TIE-B", "1"}, {"TIE-C", "1"}, {"SLOW-D", "4"}};
    const std::pair<const char*, std::function<std::map<std::string, std::string>()>> lists[] = {
        {"printed result", [this] { return printedPlaces(); }},
        {"HTML page", [this] { return pagePlaces(); }},
        {"points", [this] { return pointsShared(); }},
        {"processed results", [this] { return processedPlaces(); }},
    };
    for (const auto& [name, places] : lists) {
        SCOPED_TRACE(name);
        EXPECT_EQ(places(), expected);
    }
}
