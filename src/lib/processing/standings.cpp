#include "lib/processing/standings.h"

#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/db/database.h"
#include "lib/report/page_frame.h"

#include <algorithm>
#include <optional>

namespace zephra::processing {

namespace {

constexpr const char* noPigeons = "No Pigeons for this category !";
constexpr const char* registerError = "General error in the Pigeon-Table !!";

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
    switch (category) {
    case Category::Old:
        return "Old Birds";
    case Category::Yearling:
        return "Yearling birds";
    case Category::Young:
        return "Youngsters";
    case Category::Female:
        return "Female Birds";
    }
    return "Female Birds";
}

StandingTable calculateAcePigeons(Database& db, Category category, int bestOf) {
    // Each pigeon's coefficients in ascending order, its best first.
    auto st = db.prepare("SELECT pigeon, coef FROM Results WHERE kat = ? ORDER BY pigeon, coef");
    bindAll(st, categoryCode(category));
    StandingTable table;
    std::optional<int64_t> previous;
    while (st.executeStep()) {
        const int64_t pigeon = st.getColumn(0).getInt64();
        if (!previous || pigeon != *previous) {
            table.emplace_back();
            previous = pigeon;
        }
        auto& entry = table.back();
        if (entry.count < bestOf) {
            entry.pigeon = pigeon;
            entry.total = addToTotal(entry.total, st.getColumn(1).getDouble());
            ++entry.count;
        }
    }
    if (table.empty()) {
        throw UserError(noPigeons);
    }
    // More counted results first; among equal counts the lower total. The sort is
    // stable, so full ties keep ascending register order.
    std::stable_sort(table.begin(), table.end(), [](const StandingRow& a, const StandingRow& b) {
        return a.count > b.count || (a.count == b.count && a.total < b.total);
    });
    return table;
}

StandingTable calculateChampionship(Database& db, Category category, int bestOf) {
    // Per bird its season points of the category, each fancier's best bird first.
    const std::string sum =
        category == Category::Female ? "Sum(Results.pointsduivin)" : "Sum(Results.points)";
    auto st = db.prepare("SELECT PigeonTable.fancier, Results.pigeon, " + sum +
                         " AS SomVanPoints FROM PigeonTable INNER JOIN Results ON "
                         "PigeonTable.id = Results.pigeon WHERE Results.kat = ? GROUP BY "
                         "PigeonTable.fancier, Results.pigeon ORDER BY PigeonTable.fancier, " +
                         sum + " DESC");
    bindAll(st, categoryCode(category));
    StandingTable table;
    std::optional<int64_t> previous;
    while (st.executeStep()) {
        const int64_t fancier = st.getColumn(0).getInt64();
        if (!previous || fancier != *previous) {
            table.emplace_back();
            previous = fancier;
        }
        auto& entry = table.back();
        if (entry.count < bestOf) {
            entry.fancier = fancier;
            entry.total = addToTotal(entry.total, st.getColumn(2).getDouble());
            ++entry.count;
        }
    }
    if (table.empty()) {
        throw UserError(noPigeons);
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
            throw UserError(registerError);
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
            throw UserError(registerError);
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
    return {c.x, std::move(title), c.align, c.bold, c.width, report::Fit::Whole};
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
    header.subtitleLeft = "Ace - Pigeon Calculation : " + categoryTitle(category);
    header.subtitleRight = "Total Birds : " + std::to_string(table.size());
    header.columns = {titleCell(pos, "Pos"),
                      titleCell(breeder, "Breeder"),
                      titleCell(licence, "ID-Fancier"),
                      titleCell(bird, "Bird"),
                      titleCell(price, "Price"),
                      titleCell(coefficient, "Coëfficient")};
    std::vector<report::BodyLine> body;
    for (const auto& line : acePigeonLines(db, table)) {
        body.push_back({valueCell(pos, std::to_string(line.position)),
                        valueCell(breeder, line.name), valueCell(licence, line.licence),
                        valueCell(bird, line.bird), valueCell(price, std::to_string(line.count)),
                        valueCell(coefficient, formatSingle(line.total, "0.00"))});
    }
    return report::framedReport("Ace Pigeons", header, body, width, height);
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
    header.subtitleLeft = "Championship - Calculation : " + categoryTitle(category);
    header.subtitleRight = "Total Fanciers : " + std::to_string(table.size());
    header.columns = {titleCell(pos, "Pos"), titleCell(breeder, "Breeder"),
                      titleCell(licence, "ID-Fancier"), titleCell(birds, "Birds"),
                      titleCell(points, "Points")};
    std::vector<report::BodyLine> body;
    for (const auto& line : championshipLines(db, table)) {
        body.push_back({valueCell(pos, std::to_string(line.position)),
                        valueCell(breeder, line.name), valueCell(licence, line.licence),
                        valueCell(birds, std::to_string(line.count)),
                        valueCell(points, formatSingle(line.total, "0.00"))});
    }
    return report::framedReport("Championship", header, body, width, height);
}

} // namespace zephra::processing
