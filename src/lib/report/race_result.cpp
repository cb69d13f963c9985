#include "lib/report/race_result.h"

#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/categories.h"

#include <string_view>
#include <unordered_map>

namespace zephra::report {

namespace {

// The entered pigeons ("Bas") of every fancier of the race, from one grouped query.
std::unordered_map<int64_t, long long> enteredPigeons(Database& db, int64_t raceId,
                                                      const std::string& listCode) {
    std::string sql = "SELECT Liefhebber, COUNT(*) FROM Pigeons WHERE vlucht = ?";
    if (listCode == "3") {
        sql += " AND kategorie = '3'";
    }
    sql += " GROUP BY Liefhebber";
    auto st = db.prepare(sql);
    bindAll(st, raceId);
    std::unordered_map<int64_t, long long> counts;
    while (st.executeStep()) {
        if (!st.getColumn(0).isNull()) {
            counts[st.getColumn(0).getInt64()] = st.getColumn(1).getInt64();
        }
    }
    return counts;
}

std::string text(const SQLite::Column& column) {
    return textOr(optText(column), "");
}

// Column positions and the room of each column in millimetres. A cell starts or ends at
// its position as its alignment says and keeps within its room: names are elided,
// licences and rings set smaller, numbers fit (see Fit).
constexpr double posX = 14;
constexpr double posWidth = 12;
constexpr double breederX = 16;
constexpr double breederWidth = 41;
constexpr double licenceX = 58;
constexpr double licenceWidth = 14;
constexpr double provinceX = 73;
constexpr double provinceWidth = 12;
constexpr double clubX = 93;
constexpr double clubWidth = 7.5;
constexpr double birdX = 95;
constexpr double birdWidth = 24;
constexpr double distanceX = 131;
constexpr double distanceWidth = 11.5;
constexpr double basX = 137;
constexpr double basWidth = 5.5;
constexpr double coefX = 154;
constexpr double coefWidth = 16.5;
constexpr double dayX = 160;
constexpr double dayWidth = 5.5;
constexpr double flyingTitleX = 164;
constexpr double flyingX = 175;
constexpr double flyingWidth = 14.5;
constexpr double speedGap = 0.5; // between the flying time and the speed

Cell whole(double x, std::string text, Align align, double width, bool bold = false) {
    return {x, std::move(text), align, bold, width, Fit::Whole};
}

// A column title: a translation longer than its column is set smaller, not the table.
Cell title(double x, std::string text, Align align, double width, bool bold = false) {
    return {x, std::move(text), align, bold, width, Fit::Title};
}

Cell elided(double x, std::string text, Align align, double width, bool bold = false) {
    return {x, std::move(text), align, bold, width, Fit::Elide};
}

Cell shrunk(double x, std::string text, Align align, double width, bool bold = false) {
    return {x, std::move(text), align, bold, width, Fit::Shrink};
}

double speedWidth(double width) {
    return width - 10 - flyingX - speedGap;
}

std::vector<Cell> columnTitles(bool wholeRace, double width) {
    std::vector<Cell> titles = {
        title(posX, translate("Reports", "Pos"), Align::Right, posWidth),
        title(breederX, translate("Reports", "Breeder"), Align::Left, breederWidth),
        title(licenceX, translate("Reports", "ID-Fancier"), Align::Left, licenceWidth),
        title(provinceX, translate("Reports", "Prov"), Align::Left, provinceWidth),
        title(clubX, translate("Reports", "Club"), Align::Right, clubWidth),
        title(birdX, translate("Reports", "Bird"), Align::Left, birdWidth, true),
        title(distanceX, translate("Reports", "Distance"), Align::Right, distanceWidth),
        title(basX, translate("Reports", "Bas"), Align::Right, basWidth),
        title(coefX, wholeRace ? translate("Reports", "Coef.").str() : std::string(), Align::Right,
              coefWidth, true),
        title(dayX, translate("Reports", "Day"), Align::Right, dayWidth),
        title(flyingTitleX, translate("Reports", "A.F.T."), Align::Left, flyingX - flyingTitleX),
        title(width - 10, translate("Reports", "Speed"), Align::Right, speedWidth(width), true),
    };
    return titles;
}

} // namespace

RaceResultLines raceResultLines(Database& db, const RaceResultRequest& request, double width) {
    const auto row = masterdata::readRace(db, request.raceId);
    if (!row) {
        throw UserError(translate("Reports", "No Race selected"));
    }
    const auto* category = masterdata::findCategory(request.categoryCode);
    const std::string flight = textOr(row->flight, " ");
    const std::string racedate(trim(textOr(row->racedate)));
    const std::string racetime(trim(textOr(row->racetime)));
    const long long participants = category ? ((*row).*(category->entries)).value_or(0) : 0;
    const auto [line1, line2] = reportTitleLines(db);

    const bool wholeRace = !request.fancierId.has_value();
    std::string sql = R"(SELECT Clocks.Liefhebber, Fancier.name, Fancier.licence, Clocks.province,
                                Clocks.club, Clocks.ring, Clocks.afstand, Clocks.snelheid,
                                Clocks.cdatum, Clocks.wuur
                         FROM Fancier INNER JOIN Clocks ON Fancier.id = Clocks.Liefhebber
                         WHERE Clocks.vlucht = ?)";
    if (wholeRace && request.categoryCode == 2) {
        sql += " AND substr(trim(Clocks.ring), -1) = 'F' COLLATE NOCASE";
    } else if (wholeRace && request.categoryCode == 3) {
        sql += " AND Clocks.kategorie = '3'";
    } else if (!wholeRace) {
        sql += " AND Clocks.Liefhebber = ?";
    }
    if (!request.club.empty()) {
        sql += R"( AND Clocks.club LIKE ? ESCAPE '\')";
    }
    if (!request.province.empty()) {
        sql += R"( AND Clocks.province LIKE ? ESCAPE '\')";
    }
    sql += " ORDER BY Clocks.snelheid DESC, Clocks.ID";

    if (category == nullptr) {
        throw UserError(translate("Reports", noCategoryChosen));
    }
    if (participants < 1) {
        throw UserError(translate("Reports", "The number of participants isn't entered !"));
    }
    if (request.females) {
        category = masterdata::findCategory(4);
    }
    const std::string suffix =
        category ? translate("Masterdata", category->printSuffix).str() : std::string();
    const std::string listCode = category ? std::to_string(category->code) : "";

    RaceResultLines out;
    out.header.line1 = line1;
    out.header.line2 = line2;
    out.header.subtitleLeft = flight + suffix;
    out.header.subtitleMiddle = showDate(request.releaseDate.value_or(racedate)) + "  " +
                                showHhmm(request.releaseTime.value_or(racetime));
    out.header.subtitleRight = translate("Reports", "Total Birds : %1")
                                   .arg(request.totalBirds.value_or(std::to_string(participants)));
    out.header.columns = columnTitles(wholeRace, width);

    auto st = db.prepare(sql);
    int index = 1;
    bindValue(st, index++, request.raceId);
    if (!wholeRace) {
        bindValue(st, index++, *request.fancierId);
    }
    if (!request.club.empty()) {
        bindValue(st, index++, likePrefixPattern(request.club));
    }
    if (!request.province.empty()) {
        bindValue(st, index++, likePrefixPattern(request.province));
    }

    std::unordered_map<int64_t, long long> bas;
    bool basRead = false;
    long long pos = 0;
    long long place = 1;
    float coefficient = 0;
    double lastVelocity = 0;
    while (st.executeStep()) {
        if (!basRead) {
            bas = enteredPigeons(db, request.raceId, listCode);
            basRead = true;
        }
        ++pos;
        const auto& velocityColumn = st.getColumn(7);
        const double velocity = velocityColumn.isNull() ? 0.0 : velocityColumn.getDouble();
        if (!calc::sameVelocity(velocity, lastVelocity)) {
            coefficient = static_cast<float>(static_cast<double>(pos) /
                                             static_cast<double>(participants) * 100.0);
            lastVelocity = velocity;
            place = pos;
        }
        const int64_t fancier = st.getColumn(0).isNull() ? 0 : st.getColumn(0).getInt64();
        const auto entered = bas.find(fancier);
        const std::string flyingTime = text(st.getColumn(9));
        const std::string arrivalDate = text(st.getColumn(8));
        BodyLine line = {
            whole(posX, std::to_string(place), Align::Right, posWidth),
            elided(breederX, text(st.getColumn(1)), Align::Left, breederWidth),
            shrunk(licenceX, text(st.getColumn(2)), Align::Left, licenceWidth),
            elided(provinceX, text(st.getColumn(3)), Align::Left, provinceWidth),
            elided(clubX, text(st.getColumn(4)), Align::Right, clubWidth),
            shrunk(birdX, text(st.getColumn(5)), Align::Left, birdWidth, true),
            whole(distanceX,
                  st.getColumn(6).isNull() ? std::string()
                                           : showDistance(st.getColumn(6).getInt64()),
                  Align::Right, distanceWidth),
            whole(basX, std::to_string(entered == bas.end() ? 0 : entered->second), Align::Right,
                  basWidth),
            whole(coefX, wholeRace ? formatSingle(coefficient, "0.00") : std::string(),
                  Align::Right, coefWidth, true),
            whole(dayX, formatText(std::string_view(arrivalDate).substr(0, 2), "&&"), Align::Right,
                  dayWidth),
            whole(flyingX,
                  flyingTime.empty() ? std::string() : formatText(flyingTime, "&&\\ &&\\ &&"),
                  Align::Right, flyingWidth),
            whole(width - 10, velocityColumn.isNull() ? std::string() : showVelocity(velocity),
                  Align::Right, speedWidth(width), true),
        };
        out.lines.push_back(std::move(line));
    }
    return out;
}

std::optional<Report> printRaceResult(Database& db, const RaceResultRequest& request, double width,
                                      double height) {
    const RaceResultLines result = raceResultLines(db, request, width);
    if (result.lines.empty()) {
        return std::nullopt;
    }
    return framedReport(translate("Reports", "Race result"), result.header, result.lines, width,
                        height);
}

std::string bodyText(const std::vector<BodyLine>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) {
                out += '\t';
            }
            out += line[i].text;
        }
        out += '\n';
    }
    return out;
}

} // namespace zephra::report
