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

} // namespace

report::Report printAcePigeons(Database& db, Category category, const StandingTable& table,
                               double width, double height) {
    using report::Align;
    const StandingColumn pos{20, 10, Align::Right, false, report::Fit::Whole};
    const StandingColumn breeder{22, 45, Align::Left, false, report::Fit::Elide};
    const StandingColumn licence{68, 31, Align::Left, false, report::Fit::Shrink};
    const StandingColumn bird{100, 27, Align::Left, true, report::Fit::Shrink};
    const StandingColumn price{140, 12, Align::Right, false, report::Fit::Whole};
    const StandingColumn coefficient{170, 29.5, Align::Right, true, report::Fit::Whole};
    report::FrameHeader header;
    std::tie(header.line1, header.line2) = report::reportTitleLines(db);
    header.subtitleLeft =
        translate("Reports", "Ace - Pigeon Calculation : %1").arg(categoryTitle(category));
    header.subtitleRight =
        translate("Reports", "Total Birds : %1").arg(std::to_string(table.size()));
    header.columns = {titleCell(pos, translate("Reports", "Pos")),
                      titleCell(breeder, translate("Reports", "Breeder")),
                      titleCell(licence, translate("Reports", "ID-Fancier")),
                      titleCell(bird, translate("Reports", "Bird")),
                      titleCell(price, translate("Reports", "Price")),
                      titleCell(coefficient, translate("Reports", "Coëfficient"))};
    std::vector<report::BodyLine> body;
    for (const auto& line : acePigeonLines(db, table)) {
        body.push_back({valueCell(pos, std::to_string(line.position)),
                        valueCell(breeder, line.name), valueCell(licence, line.licence),
                        valueCell(bird, line.bird), valueCell(price, std::to_string(line.count)),
                        valueCell(coefficient, formatSingle(line.total, "0.00"))});
    }
    return report::framedReport(translate("Reports", "Ace Pigeons"), header, body, width, height);
}

report::Report printChampionship(Database& db, Category category, const StandingTable& table,
                                 double width, double height) {
    using report::Align;
    const StandingColumn pos{20, 10, Align::Right, false, report::Fit::Whole};
    const StandingColumn breeder{22, 45, Align::Left, false, report::Fit::Elide};
    const StandingColumn licence{68, 29, Align::Left, false, report::Fit::Shrink};
    const StandingColumn birds{110, 12, Align::Right, false, report::Fit::Whole};
    const StandingColumn points{140, 29.5, Align::Right, true, report::Fit::Whole};
    report::FrameHeader header;
    std::tie(header.line1, header.line2) = report::reportTitleLines(db);
    header.subtitleLeft =
        translate("Reports", "Championship - Calculation : %1").arg(categoryTitle(category));
    header.subtitleRight =
        translate("Reports", "Total Fanciers : %1").arg(std::to_string(table.size()));
    header.columns = {titleCell(pos, translate("Reports", "Pos")),
                      titleCell(breeder, translate("Reports", "Breeder")),
                      titleCell(licence, translate("Reports", "ID-Fancier")),
                      titleCell(birds, translate("Reports", "Birds")),
                      titleCell(points, translate("Reports", "Points"))};
    std::vector<report::BodyLine> body;
    for (const auto& line : championshipLines(db, table)) {
        body.push_back({valueCell(pos, std::to_string(line.position)),
                        valueCell(breeder, line.name), valueCell(licence, line.licence),
                        valueCell(birds, std::to_string(line.count)),
                        valueCell(points, formatSingle(line.total, "0.00"))});
    }
    return report::framedReport(translate("Reports", "Championship"), header, body, width, height);
}

} // namespace zephra::processing
