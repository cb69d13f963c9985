/*
 * Builds the clocking screen's result list from one SQL query over Clocks joined to Fancier for
 * one race, ordered by velocity descending and then by ID. Both public functions go through
 * listRows: resultList passes no stored category, and storedCategoryList forces the whole-race
 * view with one. The query is narrowed by exactly one of three things: the fancier, a stored
 * kategorie, or the screen's category code. Each fetched row becomes a ResultListRow: its position
 * in list order, a looked-up or forced category label, formatted distance and velocity when they
 * are stored, and the flying time split into parts.
 */
#include "lib/clocking/result_list.h"

#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/masterdata/categories.h"

#include <algorithm>

namespace zephra::clocking {

namespace {

// An empty text counts as all digits.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Hours, minutes and seconds of a stored flying time HHMMSS. A flight of 100 hours or
// more carries its extra hour digits in front.
void splitFlyingTime(const std::string& flyingTime, ResultListRow& row) {
    // A blank flying time leaves hours, minutes and seconds empty.
    if (trim(flyingTime).empty()) {
        return;
    }
    // Only an all-digit text longer than six characters gets more than two hour digits. For
    // example, "1023045" has seven characters, so hours is "102", minutes is "30" and seconds is
    // "45".
    const size_t hourDigits =
        flyingTime.size() > 6 && allDigits(flyingTime) ? flyingTime.size() - 4 : 2;
    row.hours = flyingTime.substr(0, hourDigits);
    row.minutes = flyingTime.size() > hourDigits ? flyingTime.substr(hourDigits, 2) : std::string();
    // Seconds are always cut from the end of the text, apart from the hour count.
    row.seconds = flyingTime.size() >= 2 ? flyingTime.substr(flyingTime.size() - 2) : flyingTime;
}

} // namespace

// When findCategory finds nothing, the label is empty.
std::string categoryLabel(const std::optional<std::string>& category) {
    const auto* found = masterdata::findCategory(category);
    return found ? found->resultListLabel : "";
}

namespace {

std::vector<ResultListRow> listRows(Database& db, const ResultListQuery& query,
                                    const std::optional<std::string>& storedCategory) {
    std::string sql =
        "SELECT Clocks.ID, Clocks.kategorie, Fancier.name, Fancier.Licence, Clocks.club, "
        "Clocks.ring, Clocks.afstand, Clocks.wuur, Clocks.snelheid FROM Fancier INNER JOIN "
        "Clocks ON Fancier.ID = Clocks.Liefhebber WHERE Clocks.vlucht = ?";
    // The fancier filter wins whenever the view is not the whole race. A stored category applies
    // only in the whole-race view, and the category code applies only when neither of the other
    // two filters is used.
    const bool byFancier = !query.wholeRace;
    const bool byStoredCategory = !byFancier && storedCategory.has_value();
    if (byFancier) {
        sql += " AND Clocks.Liefhebber = ?";
    } else if (byStoredCategory) {
        sql += " AND trim(Clocks.kategorie) = ?";
    } else if (query.category == 2) {
        sql += " AND substr(trim(Clocks.ring), -1) = 'F' COLLATE NOCASE";
    } else if (query.category == 3) {
        sql += " AND Clocks.kategorie = '3'";
    }
    // ID breaks ties, so clockings of equal velocity keep a fixed order.
    sql += " ORDER BY Clocks.snelheid DESC, Clocks.ID";

    // The binds must follow the placeholders added above: the race id always comes first, then the
    // fancier id or the stored kategorie.
    auto st = db.prepare(sql);
    if (byFancier) {
        bindAll(st, query.raceId, query.fancierId);
    } else if (byStoredCategory) {
        bindAll(st, query.raceId, *storedCategory);
    } else {
        bindAll(st, query.raceId);
    }

    std::vector<ResultListRow> rows;
    const auto text = [&st](int index) { return optText(st.getColumn(index)).value_or(""); };
    while (st.executeStep()) {
        ResultListRow row;
        row.clockingId = st.getColumn(0).getInt64();
        // The position counts the rows already read, so it ranks the row within this filtered list
        // only.
        row.position = static_cast<int>(rows.size()) + 1;
        row.category = query.females ? "FE" : categoryLabel(optText(st.getColumn(1)));
        row.competitor = text(2);
        row.licence = text(3);
        row.club = text(4);
        row.bird = text(5);
        const auto& distance = st.getColumn(6);
        // A null or empty-text distance counts as not stored, and anything else is read as an
        // integer number of metres.
        if (!distance.isNull() && !(distance.isText() && distance.getString().empty())) {
            row.distance = distance.getInt64();
            row.distanceText = showDistance(*row.distance);
        }
        splitFlyingTime(text(7), row);
        const auto& velocity = st.getColumn(8);
        // A velocity of 0 is treated the same as a missing one.
        if (!velocity.isNull() && velocity.getDouble() != 0.0) {
            row.velocity = velocity.getDouble();
            row.velocityText = showVelocity(*row.velocity);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<ResultListRow> resultList(Database& db, const ResultListQuery& query) {
    return listRows(db, query, std::nullopt);
}

// Setting wholeRace lets the stored kategorie take over from the category code, and females stays
// false, so labels come from categoryLabel.
std::vector<ResultListRow> storedCategoryList(Database& db, int64_t raceId,
                                              const std::string& kategorie) {
    ResultListQuery query;
    query.raceId = raceId;
    query.wholeRace = true;
    return listRows(db, query, kategorie);
}

} // namespace zephra::clocking
