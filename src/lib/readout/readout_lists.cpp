#include "lib/readout/readout_lists.h"

#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/masterdata/categories.h"

namespace zephra::readout {

namespace {

std::optional<long long> optInt(const SQLite::Column& column) {
    if (column.isNull()) {
        return std::nullopt;
    }
    return column.getInt64();
}

// A cell is written only when its field is neither null nor empty.
std::string cellText(const SQLite::Column& column) {
    return column.isNull() ? std::string() : column.getString();
}

std::string categoryLabel(const std::string& category) {
    const auto* found = masterdata::findCategory(category);
    return found ? found->readoutLabel : "FE";
}

} // namespace

std::vector<ReadoutRace> readoutRaces(Database& db) {
    auto st = db.prepare("SELECT ID, coalesce(Flight, '') || '(' || coalesce(RaceDate, '') || ')', "
                         "RaceDate, Racetime, Young, Yearling, Old, Females "
                         "FROM Races ORDER BY racedate DESC, ID DESC");
    std::vector<ReadoutRace> races;
    while (st.executeStep()) {
        ReadoutRace race;
        race.id = st.getColumn(0).getInt64();
        race.label = st.getColumn(1).getString();
        race.releaseDate = std::string(trim(cellText(st.getColumn(2))));
        race.releaseTime = std::string(trim(cellText(st.getColumn(3))));
        race.young = optInt(st.getColumn(4));
        race.yearling = optInt(st.getColumn(5));
        race.old = optInt(st.getColumn(6));
        race.females = optInt(st.getColumn(7));
        races.push_back(std::move(race));
    }
    return races;
}

std::string participantsText(const ReadoutRace& race, int categoryOption) {
    const auto& count = categoryOption == 0   ? race.young
                        : categoryOption == 1 ? race.yearling
                        : categoryOption == 2 ? race.old
                                              : race.females;
    return count ? formatNumber(static_cast<double>(*count), "0") : std::string();
}

std::vector<clocking::ResultListRow> clockResults(Database& db, int64_t raceId, int64_t fancierId) {
    auto st = db.prepare(
        "SELECT Clocks.ID, Clocks.kategorie, Fancier.name, Fancier.Licence, Clocks.club, "
        "Clocks.ring, Clocks.afstand, Clocks.wuur, Clocks.snelheid "
        "FROM Fancier INNER JOIN Clocks ON Fancier.ID = Clocks.Liefhebber "
        "WHERE Clocks.Liefhebber = ? AND Clocks.vlucht = ? ORDER BY Clocks.snelheid DESC");
    bindAll(st, fancierId, raceId);
    std::vector<clocking::ResultListRow> rows;
    while (st.executeStep()) {
        clocking::ResultListRow row;
        row.clockingId = st.getColumn(0).getInt64();
        row.position = static_cast<int>(rows.size()) + 1;
        row.category = categoryLabel(cellText(st.getColumn(1)));
        row.competitor = cellText(st.getColumn(2));
        row.licence = cellText(st.getColumn(3));
        row.club = cellText(st.getColumn(4));
        row.bird = cellText(st.getColumn(5));
        if (!st.getColumn(6).isNull() && !st.getColumn(6).getString().empty()) {
            row.distance = st.getColumn(6).getInt64();
            row.distanceText = showDistance(*row.distance);
        }
        const std::string flyingTime = cellText(st.getColumn(7));
        if (!flyingTime.empty()) {
            const std::size_t n = flyingTime.size();
            row.hours = n > 4 ? flyingTime.substr(0, n - 4) : std::string();
            row.minutes = n >= 4 ? flyingTime.substr(n - 4, 2) : std::string();
            row.seconds = flyingTime.substr(n >= 2 ? n - 2 : 0);
        }
        if (!st.getColumn(8).isNull() && st.getColumn(8).getDouble() != 0.0) {
            row.velocity = st.getColumn(8).getDouble();
            row.velocityText = showVelocity(*row.velocity);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zephra::readout
