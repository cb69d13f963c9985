/*
 * Writes the live results as JSON text by hand with fmt, one row at a time. raceJson gives the
 * race object that every document starts from. The row helpers build up in layers: the data that
 * stays while places change, then the place, then an event row's id and shown texts in front. An
 * event row's helpers leave its object open, so each caller closes it, and changeEventJson adds
 * the row's index before the brace. Text goes through jsonString. A value that is not stored
 * becomes null.
 */
#include "lib/live/live_json.h"

#include "lib/core/escape.h"
#include "lib/core/text.h"

#include <fmt/format.h>

namespace zephra::live {

namespace {

// An empty text stands for "not stored" and is written as the bare literal null, not as an empty
// JSON string.
std::string textOrNull(std::string_view text) {
    return text.empty() ? std::string("null") : jsonString(text);
}

// The fields of a row after its place: those that stay when other rows move around it.
void appendRowData(std::string& out, const clocking::ResultListRow& row) {
    // Every text field is trimmed before it is quoted. The ring is taken from row.bird.
    const auto time = flyingTime(row);
    const auto velocity = plainVelocity(row);
    // The velocity is inserted without quotes, so it stands in the JSON as a number. The distance
    // is a number, or null when the row has none.
    out += fmt::format(R"("category":{},"fancier":{},"licence":{},"club":{},"ring":{},)"
                       R"("distance_m":{},"flying_time":{},"velocity":{})",
                       jsonString(row.category), jsonString(trim(row.competitor)),
                       jsonString(trim(row.licence)), jsonString(trim(row.club)),
                       jsonString(trim(row.bird)),
                       row.distance ? std::to_string(*row.distance) : std::string("null"),
                       textOrNull(time), velocity.empty() ? std::string("null") : velocity);
}

void appendRowFields(std::string& out, const clocking::ResultListRow& row) {
    // "place" is kept apart from the rest of the row, so that rowsJson can leave it out and take
    // the place from the order instead.
    out += fmt::format(R"("place":{},)", row.position);
    appendRowData(out, row);
}

void appendEventRowStart(std::string& out, const clocking::ResultListRow& row) {
    // Opens the row's object and ends on a comma, leaving the object open for the fields that
    // follow; the caller writes the closing brace.
    out += fmt::format(R"({{"id":{},"distance_text":{},"velocity_text":{},)", row.clockingId,
                       jsonString(row.distanceText), jsonString(row.velocityText));
}

void appendEventRow(std::string& out, const clocking::ResultListRow& row) {
    appendEventRowStart(out, row);
    appendRowFields(out, row);
}

} // namespace

std::string raceJson(const LiveRace& race) {
    // isoDate gives an empty text when the stored date does not parse, and the stored text is then
    // sent as it is. Doubled braces are literal braces to fmt. "processed" is written as a JSON
    // true or false.
    const auto iso = isoDate(race.date);
    return fmt::format(
        R"({{"id":{},"name":{},"date":{},"racepoint":{},"entered":{},"clocked":{},"processed":{}}})",
        race.id, jsonString(race.name), jsonString(iso.empty() ? race.date : iso),
        jsonString(race.racepoint), race.entered, race.clocked, race.processed ? "true" : "false");
}

std::string racesJson(const std::vector<LiveRace>& races) {
    std::string out = "[";
    for (size_t i = 0; i < races.size(); ++i) {
        // A comma goes before every element but the first, so an empty vector gives "[]".
        out += i == 0 ? "" : ",";
        out += raceJson(races[i]);
    }
    out += "]";
    return out;
}

std::string resultsJson(const LiveRace& race, const std::vector<clocking::ResultListRow>& rows) {
    std::string out = R"({"race":)" + raceJson(race) + R"(,"results":[)";
    // About 200 bytes per row is only a capacity estimate. A longer row just makes the string
    // grow.
    out.reserve(out.size() + rows.size() * 200);
    for (size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "{" : ",{";
        appendRowFields(out, rows[i]);
        out += "}";
    }
    out += "]}";
    return out;
}

std::string eventJson(uint64_t version, const LiveRace& race,
                      const std::vector<clocking::ResultListRow>& all,
                      const std::vector<const clocking::ResultListRow*>& rows) {
    // "order" lists the id of every row in `all`, while "rows" holds only the rows pointed to. The
    // pointers are expected to point into rows of the same list.
    std::string out = fmt::format(R"({{"version":{},"race":{},"order":[)", version, raceJson(race));
    out.reserve(out.size() + all.size() * 8 + rows.size() * 200);
    for (size_t i = 0; i < all.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += std::to_string(all[i].clockingId);
    }
    out += R"(],"rows":[)";
    for (size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "" : ",";
        // appendEventRow leaves its object open, and the brace on the next line closes it.
        appendEventRow(out, *rows[i]);
        out += "}";
    }
    out += "]}";
    return out;
}

std::string rowsJson(const std::vector<const clocking::ResultListRow*>& rows) {
    std::string out = "[";
    out.reserve(rows.size() * 200 + 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendEventRowStart(out, *rows[i]);
        appendRowData(out, *rows[i]);
        out += "}";
    }
    out += "]";
    return out;
}

std::string changeEventJson(uint64_t version, uint64_t previous, const LiveRace& race,
                            const std::vector<clocking::ResultListRow>& after,
                            const ResultChange& change) {
    std::string out =
        fmt::format(R"({{"version":{},"previous":{},"race":{},"count":{},"removed":[)", version,
                    previous, raceJson(race), change.count);
    for (size_t i = 0; i < change.removed.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += std::to_string(change.removed[i]);
    }
    out += R"(],"rows":[)";
    for (size_t i = 0; i < change.rows.size(); ++i) {
        out += i == 0 ? "" : ",";
        // change.rows holds indices into `after`, so each one must be below after.size(). The
        // index is written into the same object, followed by its closing brace.
        appendEventRow(out, after[change.rows[i]]);
        out += fmt::format(R"(,"index":{}}})", change.rows[i]);
    }
    out += R"(],"places":[)";
    for (size_t i = 0; i < change.places.size(); ++i) {
        const auto& run = change.places[i];
        // Each run is written as a three-element array, for example [4,9,1] for first 4, last 9,
        // shift 1.
        out += fmt::format("{}[{},{},{}]", i == 0 ? "" : ",", run.first, run.last, run.shift);
    }
    out += "]}";
    return out;
}

std::string errorJson(std::string_view message) {
    return R"({"error":)" + jsonString(message) + "}";
}

} // namespace zephra::live
