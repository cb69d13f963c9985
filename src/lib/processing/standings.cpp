#include "processing/standings.h"

#include "core/database.h"
#include "core/errors.h"
#include "core/format.h"
#include "report/page_frame.h"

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

StandingTable CalculateAcePigeons(Database& db, Category category, int bestOf) {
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

StandingTable CalculateChampionship(Database& db, Category category, int bestOf) {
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

report::Report PrintAcePigeons(Database& db, Category category, const StandingTable& table,
                               double width, double height) {
    using report::Align;
    report::FrameHeader header;
    std::tie(header.line1, header.line2) = report::reportTitleLines(db);
    header.subtitleLeft = "Ace - Pigeon Calculation : " + categoryTitle(category);
    header.subtitleRight = "Total Birds : " + std::to_string(table.size());
    header.columns = {{20, "Pos", Align::Right},       {22, "Breeder", Align::Left},
                      {68, "ID-Fancier", Align::Left}, {100, "Bird", Align::Left, true},
                      {140, "Price", Align::Right},    {170, "Coëfficient", Align::Right, true}};
    std::vector<report::BodyLine> body;
    for (const auto& line : acePigeonLines(db, table)) {
        body.push_back({{20, std::to_string(line.position), Align::Right},
                        {22, line.name, Align::Left},
                        {68, line.licence, Align::Left},
                        {100, line.bird, Align::Left, true},
                        {140, std::to_string(line.count), Align::Right},
                        {170, formatSingle(line.total, "0.00"), Align::Right, true}});
    }
    return report::framedReport("Ace Pigeons", header, body, width, height);
}

report::Report PrintChampionship(Database& db, Category category, const StandingTable& table,
                                 double width, double height) {
    using report::Align;
    report::FrameHeader header;
    std::tie(header.line1, header.line2) = report::reportTitleLines(db);
    header.subtitleLeft = "Championship - Calculation : " + categoryTitle(category);
    header.subtitleRight = "Total Fanciers : " + std::to_string(table.size());
    header.columns = {{20, "Pos", Align::Right},
                      {22, "Breeder", Align::Left},
                      {68, "ID-Fancier", Align::Left},
                      {110, "Birds", Align::Right},
                      {140, "Points", Align::Right, true}};
    std::vector<report::BodyLine> body;
    for (const auto& line : championshipLines(db, table)) {
        body.push_back({{20, std::to_string(line.position), Align::Right},
                        {22, line.name, Align::Left},
                        {68, line.licence, Align::Left},
                        {110, std::to_string(line.count), Align::Right},
                        {140, formatSingle(line.total, "0.00"), Align::Right, true}});
    }
    return report::framedReport("Championship", header, body, width, height);
}

} // namespace zephra::processing
