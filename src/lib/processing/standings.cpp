#include "lib/processing/standings.h"

#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/categories.h"
#include "lib/report/page_frame.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <unordered_map>

namespace zephra::processing {

namespace {

constexpr const char* noPigeons =
    ZEPHRA_TRANSLATE_NOOP("Processing", "No Pigeons for this category !");
constexpr const char* registerError =
    ZEPHRA_TRANSLATE_NOOP("Processing", "General error in the Pigeon-Table !!");

// Adds one counted value to a single-precision total, as the standing keeps it.
float addToTotal(float total, double value) {
    return static_cast<float>(static_cast<double>(total) + value);
}

std::string text(const SQLite::Column& column) {
    return optText(column).value_or("");
}

} // namespace

std::string categoryCode(Category category) {
    return std::to_string(static_cast<int>(category));
}

std::string categoryTitle(Category category) {
    return translate("Masterdata",
                     masterdata::findCategory(static_cast<int>(category))->standingTitle);
}

namespace {

// A stored number as the engine orders it: NULL before every number. A NULL counts as 0.
struct OrderedNumber {
    bool present = false;
    double value = 0;

    static OrderedNumber of(const SQLite::Column& column) {
        if (column.isNull()) {
            return {};
        }
        return {true, column.getDouble()};
    }
    bool operator<(const OrderedNumber& other) const {
        if (present != other.present) {
            return !present;
        }
        return value < other.value;
    }
};

// Each pigeon's values of a column over the category's results, pigeons in ascending
// order, each pigeon's values in the order of its races. One pass over the index of the
// results by category, which holds every value read here.
std::vector<std::pair<int64_t, std::vector<OrderedNumber>>>
valuesByPigeon(Database& db, Category category, const char* column) {
    auto st = db.prepare(fmt::format("SELECT pigeon, {} FROM Results WHERE kat = ?", column));
    bindAll(st, categoryCode(category));
    std::unordered_map<int64_t, std::vector<OrderedNumber>> byPigeon;
    while (st.executeStep()) {
        byPigeon[st.getColumn(0).getInt64()].push_back(OrderedNumber::of(st.getColumn(1)));
    }
    std::vector<std::pair<int64_t, std::vector<OrderedNumber>>> pigeons(
        std::make_move_iterator(byPigeon.begin()), std::make_move_iterator(byPigeon.end()));
    std::sort(pigeons.begin(), pigeons.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return pigeons;
}

} // namespace

StandingTable calculateAcePigeons(Database& db, Category category, int bestOf) {
    StandingTable table;
    for (auto& [pigeon, coefficients] : valuesByPigeon(db, category, "coef")) {
        // The pigeon's coefficients in ascending order, its best first.
        std::sort(coefficients.begin(), coefficients.end());
        auto& entry = table.emplace_back();
        for (const auto& coefficient : coefficients) {
            if (entry.count >= bestOf) {
                break;
            }
            entry.pigeon = pigeon;
            entry.total = addToTotal(entry.total, coefficient.value);
            ++entry.count;
        }
    }
    if (table.empty()) {
        throw UserError(translate("Processing", noPigeons));
    }
    // More counted results first; among equal counts the lower total. The sort is
    // stable, so full ties keep ascending register order.
    std::stable_sort(table.begin(), table.end(), [](const StandingRow& a, const StandingRow& b) {
        return a.count > b.count || (a.count == b.count && a.total < b.total);
    });
    return table;
}

StandingTable calculateChampionship(Database& db, Category category, int bestOf) {
    // Per bird its season points of the category: the sum of its results' points (female
    // points in the female category), NULL when it has none but NULLs.
    std::map<std::optional<int64_t>, std::vector<OrderedNumber>> birdsByFancier;
    {
        const auto pigeons =
            valuesByPigeon(db, category, category == Category::Female ? "pointsduivin" : "points");
        std::unordered_map<int64_t, std::optional<int64_t>> fancierOf;
        auto st = db.prepare("SELECT id, fancier FROM PigeonTable");
        while (st.executeStep()) {
            const auto fancier = st.getColumn(1);
            fancierOf.emplace(st.getColumn(0).getInt64(),
                              fancier.isNull() ? std::nullopt
                                               : std::optional<int64_t>(fancier.getInt64()));
        }
        for (const auto& [pigeon, results] : pigeons) {
            const auto fancier = fancierOf.find(pigeon);
            if (fancier == fancierOf.end()) {
                continue; // a result without its register row counts for no one
            }
            OrderedNumber sum;
            for (const auto& points : results) {
                if (points.present) {
                    sum.present = true;
                    sum.value += points.value;
                }
            }
            birdsByFancier[fancier->second].push_back(sum);
        }
    }
    StandingTable table;
    for (auto& [fancier, birds] : birdsByFancier) {
        // Each fancier's best bird first.
        std::stable_sort(birds.begin(), birds.end(),
                         [](const OrderedNumber& a, const OrderedNumber& b) { return b < a; });
        auto& entry = table.emplace_back();
        for (const auto& bird : birds) {
            if (entry.count >= bestOf) {
                break;
            }
            entry.fancier = fancier.value_or(0);
            entry.total = addToTotal(entry.total, bird.value);
            ++entry.count;
        }
    }
    if (table.empty()) {
        throw UserError(translate("Processing", noPigeons));
    }
    // More counted birds first; among equal counts the higher total; full ties keep
    // ascending fancier order.
    std::stable_sort(table.begin(), table.end(), [](const StandingRow& a, const StandingRow& b) {
        return a.count > b.count || (a.count == b.count && a.total > b.total);
    });
    return table;
}

std::vector<StandingLine> acePigeonLines(Database& db, const StandingTable& table) {
    auto st = db.prepare("SELECT PigeonTable.id, PigeonTable.Fed_band, Fancier.Name, "
                         "Fancier.Licence FROM PigeonTable INNER JOIN Fancier ON "
                         "PigeonTable.fancier = Fancier.Id WHERE PigeonTable.id = ?");
    std::vector<StandingLine> lines;
    lines.reserve(table.size());
    for (const auto& entry : table) {
        bindAll(st, entry.pigeon);
        if (!st.executeStep()) {
            throw UserError(translate("Processing", registerError));
        }
        StandingLine line;
        line.position = static_cast<int>(lines.size()) + 1;
        line.bird = text(st.getColumn(1));
        line.name = text(st.getColumn(2));
        line.licence = text(st.getColumn(3));
        line.count = entry.count;
        line.total = entry.total;
        lines.push_back(std::move(line));
        st.reset();
    }
    return lines;
}

std::vector<StandingLine> championshipLines(Database& db, const StandingTable& table) {
    auto st = db.prepare("SELECT name, licence FROM Fancier WHERE id = ?");
    std::vector<StandingLine> lines;
    lines.reserve(table.size());
    for (const auto& entry : table) {
        bindAll(st, entry.fancier);
        if (!st.executeStep()) {
            throw UserError(translate("Processing", registerError));
        }
        StandingLine line;
        line.position = static_cast<int>(lines.size()) + 1;
        line.name = text(st.getColumn(0));
        line.licence = text(st.getColumn(1));
        line.count = entry.count;
        line.total = entry.total;
        lines.push_back(std::move(line));
        st.reset();
    }
    return lines;
}

namespace {

// A column of a standing: its title and values start or end at x as the alignment says
// and keep within `width` millimetres; names are elided, licences and rings set smaller,
// numbers kept whole.
struct StandingColumn {
    double x;
    double width;
    report::Align align;
    bool bold;
    report::Fit fit;
};

report::Cell titleCell(const StandingColumn& c, std::string title) {
    return {c.x, std::move(title), c.align, c.bold, c.width, report::Fit::Title};
}

report::Cell valueCell(const StandingColumn& c, std::string value) {
    return {c.x, std::move(value), c.align, c.bold, c.width, c.fit};
}

// A column of a standing with its title.
struct TitledColumn {
    StandingColumn column;
    std::string title;
};

// The frame header of a standing: the settings row's title lines, the subtitles and the
// column titles.
report::FrameHeader standingHeader(Database& db, std::string subtitleLeft,
                                   std::string subtitleRight,
                                   const std::vector<TitledColumn>& columns) {
    report::FrameHeader header;
    std::tie(header.line1, header.line2) = report::reportTitleLines(db);
    header.subtitleLeft = std::move(subtitleLeft);
    header.subtitleRight = std::move(subtitleRight);
    for (const auto& c : columns) {
        header.columns.push_back(titleCell(c.column, c.title));
    }
    return header;
}

// The body lines of a standing: each line's values in the order of the columns.
std::vector<report::BodyLine> standingBody(const std::vector<TitledColumn>& columns,
                                           const std::vector<std::vector<std::string>>& lines) {
    std::vector<report::BodyLine> body;
    body.reserve(lines.size());
    for (const auto& values : lines) {
        report::BodyLine cells;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells.push_back(valueCell(columns[i].column, values.at(i)));
        }
        body.push_back(std::move(cells));
    }
    return body;
}

} // namespace

report::Report printAcePigeons(Database& db, Category category, const StandingTable& table,
                               double width, double height) {
    using report::Align;
    const std::vector<TitledColumn> columns = {
        {{20, 10, Align::Right, false, report::Fit::Whole}, translate("Reports", "Pos")},
        {{22, 45, Align::Left, false, report::Fit::Elide}, translate("Reports", "Breeder")},
        {{68, 31, Align::Left, false, report::Fit::Shrink}, translate("Reports", "ID-Fancier")},
        {{100, 27, Align::Left, true, report::Fit::Shrink}, translate("Reports", "Bird")},
        {{140, 12, Align::Right, false, report::Fit::Whole}, translate("Reports", "Price")},
        {{170, 29.5, Align::Right, true, report::Fit::Whole}, translate("Reports", "Coëfficient")}};
    const auto header = standingHeader(
        db, translate("Reports", "Ace - Pigeon Calculation : %1").arg(categoryTitle(category)),
        translate("Reports", "Total Birds : %1").arg(std::to_string(table.size())), columns);
    std::vector<std::vector<std::string>> lines;
    for (const auto& line : acePigeonLines(db, table)) {
        lines.push_back({std::to_string(line.position), line.name, line.licence, line.bird,
                         std::to_string(line.count), formatSingle(line.total, "0.00")});
    }
    return report::framedReport(translate("Reports", "Ace Pigeons"), header,
                                standingBody(columns, lines), width, height);
}

report::Report printChampionship(Database& db, Category category, const StandingTable& table,
                                 double width, double height) {
    using report::Align;
    const std::vector<TitledColumn> columns = {
        {{20, 10, Align::Right, false, report::Fit::Whole}, translate("Reports", "Pos")},
        {{22, 45, Align::Left, false, report::Fit::Elide}, translate("Reports", "Breeder")},
        {{68, 29, Align::Left, false, report::Fit::Shrink}, translate("Reports", "ID-Fancier")},
        {{110, 12, Align::Right, false, report::Fit::Whole}, translate("Reports", "Birds")},
        {{140, 29.5, Align::Right, true, report::Fit::Whole}, translate("Reports", "Points")}};
    const auto header = standingHeader(
        db, translate("Reports", "Championship - Calculation : %1").arg(categoryTitle(category)),
        translate("Reports", "Total Fanciers : %1").arg(std::to_string(table.size())), columns);
    std::vector<std::vector<std::string>> lines;
    for (const auto& line : championshipLines(db, table)) {
        lines.push_back({std::to_string(line.position), line.name, line.licence,
                         std::to_string(line.count), formatSingle(line.total, "0.00")});
    }
    return report::framedReport(translate("Reports", "Championship"), header,
                                standingBody(columns, lines), width, height);
}

} // namespace zephra::processing
