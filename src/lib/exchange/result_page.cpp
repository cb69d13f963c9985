#include "lib/exchange/result_page.h"

#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/escape.h"
#include "lib/core/format.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/text_table.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/categories.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/race_result.h"

#include <ctime>
#include <fmt/format.h>
#include <unordered_map>

namespace zephra::exchange {

namespace {

// The category a page lists; nothing for a page of the whole race.
const masterdata::RaceCategory* categoryOf(PageCategory category) {
    switch (category) {
    case PageCategory::Young:
        return masterdata::findCategory(3);
    case PageCategory::Yearling:
        return masterdata::findCategory(2);
    case PageCategory::Old:
        return masterdata::findCategory(1);
    case PageCategory::AllBirds:
        return masterdata::findCategory(5);
    case PageCategory::None:
        break;
    }
    return nullptr;
}

// Text for the page with &, < and > escaped, so nothing a fancier's name or a title
// holds can become markup.
std::string escaped(std::string_view text) {
    return htmlText(text, HtmlQuotes::Kept);
}

// A stored text, null or blank as " ". The page is built in UTF-8 and written in its
// character set at the end (latin1WithCharacterReferences).
std::string pageText(const std::optional<std::string>& stored) {
    return validUtf8(textOr(stored, " "));
}

// The value followed by spaces, cut to its first n columns of the fixed-width font.
std::string left(std::string_view text, std::size_t n) {
    return fitted(text, n, ColumnAlign::Left);
}

// Spaces followed by the value, cut to its last n columns.
std::string right(std::string_view text, std::size_t n) {
    return fitted(text, n, ColumnAlign::Right);
}

// The page's space rule: every space is written as "&nbsp" (no semicolon), so the
// browser keeps the fixed-width columns.
void appendSpaced(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == ' ') {
            out += "&nbsp";
        } else {
            out += c;
        }
    }
}

// A line closed with a carriage return and then the line end, and a plain line.
void appendCrLine(std::string& out, std::string_view text) {
    out.append(text);
    out += "\r\r\n";
}
void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out += "\r\n";
}

std::string storedNumberText(const SQLite::Column& column) {
    if (column.isNull()) {
        return "";
    }
    if (column.isInteger()) {
        return std::to_string(column.getInt64());
    }
    if (column.isFloat()) {
        return fmt::format("{}", column.getDouble());
    }
    return validUtf8(column.getString());
}

} // namespace

std::optional<PageCategory> pageCategoryFromName(std::string_view name) {
    const std::string n = upperAscii(name);
    if (n == "YOUNG") {
        return PageCategory::Young;
    }
    if (n == "YEARLING") {
        return PageCategory::Yearling;
    }
    if (n == "OLD") {
        return PageCategory::Old;
    }
    if (n == "ALL") {
        return PageCategory::AllBirds;
    }
    return std::nullopt;
}

std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const char separator = displayStyle().dateSeparator;
    return fmt::format("{:02}{}{:02}{}{:04}", local.tm_mday, separator, local.tm_mon + 1, separator,
                       local.tm_year + 1900);
}

std::string buildResultPage(Database& db, int64_t raceId, PageCategory category,
                            std::string_view today, const Progress& progress) {
    const auto* listed = categoryOf(category);
    // The Brd column counts only young birds on the young page.
    const bool youngOnly = listed != nullptr && listed->code == 3;

    const auto race = masterdata::readRace(db, raceId);
    if (!race) {
        throw UserError(translate("Exchange", "No Race selected"));
    }
    const std::string raceLabel = validUtf8(race->label());
    const std::string raceTime = validUtf8(race->racetime.value_or(std::string()));
    const int64_t entries = listed ? ((*race).*(listed->entries)).value_or(0) : 0;

    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Exchange", "No Settings in the database !"),
                        translate("Exchange", "Settings"));
    }
    const int64_t clockings =
        db.queryInt("SELECT count(*) FROM Fancier INNER JOIN Clocks ON Fancier.ID = "
                    "Clocks.Liefhebber WHERE Clocks.vlucht = ?",
                    raceId)
            .value_or(0);
    if (clockings == 0) {
        throw UserError(translate("Exchange", "No pigeons in the result !"));
    }
    if (listed == nullptr) {
        throw UserError(translate("Reports", report::noCategoryChosen));
    }
    if (entries < 1) {
        throw UserError(translate("Exchange", "The number of participants isn't entered !"));
    }

    // Entered pigeons per fancier for the Brd column, young birds only on the young page.
    std::unordered_map<int64_t, int64_t> entered;
    {
        auto st =
            db.prepare(youngOnly ? "SELECT Liefhebber, count(*) FROM Pigeons WHERE vlucht = ? "
                                   "AND kategorie = ? GROUP BY Liefhebber"
                                 : "SELECT Liefhebber, count(*) FROM Pigeons WHERE vlucht = ? "
                                   "GROUP BY Liefhebber");
        if (youngOnly) {
            bindAll(st, raceId, "3");
        } else {
            bindAll(st, raceId);
        }
        while (st.executeStep()) {
            entered[st.getColumn(0).getInt64()] = st.getColumn(1).getInt64();
        }
    }

    std::string page;
    for (const char* line :
         {"<html>", "<head>", "<meta http-equiv='Content-Type'",
          "content='text/html; charset=iso-8859-1'>", "<meta name='GENERATOR' content='Zephra'>"}) {
        appendCrLine(page, line);
    }
    appendCrLine(page, "<title>" + escaped(translate("Reports", "Result").str()) + "</title>");
    for (const char* line :
         {"</head>", "<body bgcolor='#FFFFFF' topmargin='10' leftmargin='10'>"}) {
        appendCrLine(page, line);
    }
    appendLine(page, "<p><font color='#0000FF' size ='5' face='Arial'><u>" +
                         escaped(pageText(settings->line1)) +
                         "</u><font color='#0000FF' size ='4'></p>");
    appendLine(page, "<p> " + escaped(pageText(settings->line2)) + " <font color='#000000'></p>");
    appendLine(page, "<p> ");

    appendSpaced(
        page,
        escaped(translate("Reports", "%1 %2 %3 pigeons entered in the race, last update : %4")
                    .arg(raceLabel,
                         listed ? translate("Masterdata", listed->pageSuffix).str() : std::string(),
                         std::to_string(entries), validUtf8(today))
                    .str()) +
            "<br>");
    appendSpaced(page, escaped(translate("Reports", "Freed at : %1:%2")
                                   .arg(raceTime.substr(0, 2),
                                        raceTime.substr(raceTime.size() -
                                                        std::min<std::size_t>(2, raceTime.size())))
                                   .str()));
    appendCrLine(page, "</p>");
    appendLine(page, "<p><font color='#000000' size ='2' face='Courier New'>");
    appendLine(page, " <font color='#000000'></p>");
    //: The captions over the page's fixed-width columns: each keeps its column's width.
    appendSpaced(page, escaped(translate("Reports", "Pl. Fancier              Fan.ID   Club Prov "
                                                    "Ring            Distance Brd Coef.Day A. F. "
                                                    "T.    Speed")
                                   .str()) +
                           "<br>");

    auto rows = db.prepare(
        "SELECT Clocks.Liefhebber, Fancier.name, Fancier.Licence, Clocks.club, "
        "Clocks.province, Clocks.ring, Clocks.afstand, Clocks.cdatum, Clocks.wuur, "
        "Clocks.snelheid FROM Fancier INNER JOIN Clocks ON Fancier.ID = Clocks.Liefhebber "
        "WHERE Clocks.vlucht = ? ORDER BY Clocks.snelheid DESC, Clocks.ID");
    bindAll(rows, raceId);
    ProgressSteps steps(progress, clockings);
    int64_t counter = 0;
    int64_t place = 0;
    float coefficient = 0;
    double previous = 0;
    std::string row;
    while (rows.executeStep()) {
        ++counter;
        steps.at(counter);
        const auto velocityColumn = rows.getColumn(9);
        const double velocity = velocityColumn.isNull() ? 0.0 : velocityColumn.getDouble();
        // A clocking as fast as the one before shares its place and coefficient; the
        // first clocking always opens place 1, whatever its velocity.
        if (counter == 1 || !calc::sameVelocity(velocity, previous)) {
            place = counter;
            coefficient = static_cast<float>(static_cast<double>(counter) /
                                             static_cast<double>(entries) * 100);
            previous = velocity;
        }
        const std::string arrivalDate = pageText(optText(rows.getColumn(7)));
        std::string flyingTime = formatText(pageText(optText(rows.getColumn(8))), "&&\\ &&\\ &&");
        if (flyingTime.size() < 8) {
            flyingTime.append(8 - flyingTime.size(), ' ');
        }
        const auto fancier = rows.getColumn(0).getInt64();
        const auto brd = entered.find(fancier);

        row.clear();
        row += right(std::to_string(place) + " ", 4);
        row += escaped(left(pageText(optText(rows.getColumn(1))), 20)) + " ";
        row += escaped(left(pageText(optText(rows.getColumn(2))), 8)) + " ";
        row += escaped(left(pageText(optText(rows.getColumn(3))), 4)) + " ";
        row += escaped(left(pageText(optText(rows.getColumn(4))), 4)) + " ";
        row += escaped(left(pageText(optText(rows.getColumn(5))), 14)) + " ";
        row += escaped(right(storedNumberText(rows.getColumn(6)), 9)) + " ";
        row += right(std::to_string(brd == entered.end() ? 0 : brd->second), 3) + " ";
        row += right(formatSingle(coefficient, "0.00"), 5) + " ";
        row += escaped(left(arrivalDate.substr(0, 2), 2)) + " ";
        row += escaped(flyingTime) + " ";
        row += right(showVelocity(velocity), 8) + "<br>";
        appendSpaced(page, row);
    }

    appendCrLine(page, "</p>");
    appendCrLine(page, "</body>");
    appendCrLine(page, "</html>");
    // In the page's character set; every other character as a reference, so every name
    // shows as typed.
    return latin1WithCharacterReferences(page);
}

void writeResultPage(const std::filesystem::path& file, std::string_view page,
                     const std::filesystem::path& database) {
    writeOutputFile(file, database, [&](std::ostream& out) {
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
    });
}

} // namespace zephra::exchange
