/*
 * Adds the "calc", "recalc" and "result" commands to the command-line app. The callbacks of calc
 * and recalc pass through afterParsing, so parsing only stores the work in the context and run()
 * performs it later. "result" hands its own function to addOptionsReaderCommand. It reads through
 * readDb, turns each result row into twelve plain fields in the order of the columns array, and
 * writes them as CSV, JSON or an aligned table. "recalc" draws a progress bar only when the error
 * stream is a terminal, and it finishes the bar's line before any error is reported.
 */
#include "cli/cli_context.h"
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/clocking/result_list.h"
#include "lib/core/errors.h"
#include "lib/core/escape.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/text_table.h"
#include "lib/core/translation.h"
#include "lib/masterdata/race_row.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <ostream>
#include <unistd.h>

namespace zephra::cli {

namespace {

// The values the --category options accept, checked by CLI::IsMember on both commands.
const std::vector<int> categoryCodes = {1, 2, 3, 5, 8};

// A UserError here makes run() print the message and return Refused instead of listing nothing.
void checkRaceExists(Database& db, int64_t raceId) {
    if (!masterdata::raceExists(db, raceId)) {
        throw UserError(translate("Command line", "No Race selected"));
    }
}

// A progress bar redrawn in place on a terminal.
class ProgressBar {
public:
    explicit ProgressBar(std::ostream& out) : out_(out) {}
    // The percent is taken as 0 to 100 and scaled to 40 cells with integer division: 37 gives
    // 37*40/100 = 14 '#' and 26 '.'. The leading '\r' puts each drawing over the last one.
    void show(int percent) {
        constexpr int width = 40;
        const int filled = percent * width / 100;
        out_ << "\rRecalculating [" << std::string(filled, '#') << std::string(width - filled, '.')
             << "] " << fmt::format("{:3}", percent) << '%' << std::flush;
        shown_ = true;
    }
    // Draws 100% and ends the line only if a bar was ever drawn, so a run that reported no
    // progress leaves the stream untouched.
    void finish() {
        if (shown_) {
            show(100);
            out_ << '\n';
        }
    }

private:
    std::ostream& out_;
    bool shown_ = false;
};

// Any stream other than std::cerr counts as not a terminal, whatever it writes to.
bool isTerminal(const std::ostream& stream) {
    return &stream == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

// The columns of the list, in order, as plain texts; numbers without grouping and
// with a point. CSV and JSON name them in English always; the text table in the
// operator's language.
constexpr std::array<const char*, 12> columns = {
    ZEPHRA_TRANSLATE_NOOP("Command line", "ID"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Pos"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Cat"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Competitor"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Licence"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Club"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Bird"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Distance"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "A"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "F"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "T"),
    ZEPHRA_TRANSLATE_NOOP("Command line", "Velocity")};

// Returns the fields in the order of columns. A missing distance or velocity becomes an empty
// string, which writeJson turns into null. The numbers use plainNumbers, without grouping.
std::array<std::string, 12> plainFields(const clocking::ResultListRow& row) {
    const auto plain = plainNumbers();
    return {std::to_string(row.clockingId),
            std::to_string(row.position),
            row.category,
            row.competitor,
            row.licence,
            row.club,
            row.bird,
            row.distance ? std::to_string(*row.distance) : std::string(),
            row.hours,
            row.minutes,
            row.seconds,
            row.velocity ? showVelocity(*row.velocity, plain) : std::string()};
}

// The heading row prints the untranslated English names, while each data field passes through
// csvField.
void writeCsv(std::ostream& out, const std::vector<clocking::ResultListRow>& rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
        out << (i ? "," : "") << columns[i];
    }
    out << '\n';
    for (const auto& row : rows) {
        const auto fields = plainFields(row);
        for (size_t i = 0; i < fields.size(); ++i) {
            out << (i ? "," : "") << csvField(fields[i]);
        }
        out << '\n';
    }
}

void writeJson(std::ostream& out, const std::vector<clocking::ResultListRow>& rows) {
    // Numbers as numbers; a missing distance or velocity as null, and so a velocity that
    // is not a finite number, which JSON cannot write.
    constexpr std::array<bool, 12> numeric = {true,  true, false, false, false, false,
                                              false, true, false, false, false, true};
    out << '[';
    for (size_t r = 0; r < rows.size(); ++r) {
        auto fields = plainFields(rows[r]);
        // Emptying the field sends an infinite or NaN velocity down the null branch below.
        if (rows[r].velocity && !std::isfinite(*rows[r].velocity)) {
            fields[11].clear();
        }
        out << (r ? ",\n " : "\n ") << '{';
        for (size_t i = 0; i < fields.size(); ++i) {
            out << (i ? ", " : "") << jsonString(columns[i], JsonPlace::Document) << ": ";
            if (!numeric[i]) {
                out << jsonString(fields[i], JsonPlace::Document);
            } else {
                out << (fields[i].empty() ? "null" : fields[i]);
            }
        }
        out << '}';
    }
    out << (rows.empty() ? "]\n" : "\n]\n");
}

// The grouped display texts replace the distance (index 7) and velocity (index 11) in each row.
void writeText(std::ostream& out, const std::vector<clocking::ResultListRow>& rows) {
    // As on screen: distances grouped, columns aligned, numbers to the right.
    constexpr auto L = ColumnAlign::Left;
    constexpr auto R = ColumnAlign::Right;
    std::vector<std::vector<std::string>> table;
    table.reserve(rows.size() + 1);
    auto& headings = table.emplace_back();
    for (const char* column : columns) {
        // The headings are translated here only, at print time; the array holds untranslated keys.
        headings.push_back(translate("Command line", column).str());
    }
    for (const auto& row : rows) {
        auto fields = plainFields(row);
        fields[7] = row.distanceText;
        fields[11] = row.velocityText;
        table.emplace_back(fields.begin(), fields.end());
    }
    // Twelve alignments, one for each entry of columns.
    out << alignedTable(table, {R, R, L, L, L, R, L, R, R, R, R, R});
}

// Every option of calc is required, so these defaults are always overwritten before the action
// runs.
struct CalcOptions {
    int64_t race = 0;
    std::string date;
    std::string time;
    long long birds = 0;
    int category = 8;
};

// An empty fancier means the whole race. The category and format keep these defaults when their
// options are not given.
struct ResultOptions {
    int64_t race = 0;
    std::optional<int64_t> fancier;
    int category = 8;
    bool females = false;
    std::string format = "text";
};

// "result": the race's clockings, fastest first, as text, CSV or JSON.
void printResultList(Context& context, const ResultOptions& result) {
    // The race is checked first so that an unknown ID is refused instead of giving an empty list.
    checkRaceExists(context.readDb(), result.race);
    clocking::ResultListQuery query;
    query.raceId = result.race;
    query.category = result.category;
    query.wholeRace = !result.fancier;
    // Without --fancier, wholeRace is set and the fancier ID passes as 0.
    query.fancierId = result.fancier.value_or(0);
    query.females = result.females;
    const auto rows = clocking::resultList(context.readDb(), query);
    // Any format other than csv or json gets the text table; the option's check admits only these
    // three.
    if (result.format == "csv") {
        writeCsv(context.out, rows);
    } else if (result.format == "json") {
        writeJson(context.out, rows);
    } else {
        writeText(context.out, rows);
    }
}

} // namespace

void addCalcCommands(CLI::App& app, Context& context) {
    const CLI::Validator ddmmyy(
        [](std::string& value) {
            // CLI11 treats an empty returned string as acceptance and any other string as the
            // refusal message.
            return isValidDdmmyy(value)
                       ? std::string()
                       : translate("Command line",
                                   "Invalid Race Date entered (6 digits required) !")
                             .str();
        },
        "DDMMYY");
    const CLI::Validator hhmm(
        [](std::string& value) {
            // The four-character check comes first, so the value is refused when its length
            // differs from four.
            return value.size() == 4 && isValidHhmm(value)
                       ? std::string()
                       : translate("Command line", "Invalid racetime entered (4 digits required) !")
                             .str();
        },
        "HHMM");

    auto [calcCommand, calc] = addOptionsCommand<CalcOptions>(
        app, context, "calc",
        translate("Command line",
                  "Store a race's release and bird count, then compute every clocking of it"),
        [](Context& context, const CalcOptions& options) {
            // This uses the writable database, because the release data and the results are
            // stored.
            const auto run =
                calc::calculateRaceClockings(context.db(), options.race, options.date, options.time,
                                             options.birds, options.category);
            warnAboutClockings(context, run);
        });
    calcCommand.add_option("RACE", calc.race, translate("Command line", "Race ID"))->required();
    calcCommand.add_option("--date", calc.date, translate("Command line", "Release date"))
        ->required()
        ->check(ddmmyy);
    calcCommand.add_option("--time", calc.time, translate("Command line", "Release time"))
        ->required()
        ->check(hhmm);
    calcCommand
        .add_option("--birds", calc.birds,
                    translate("Command line", "Number of birds basketed in the category"))
        ->required()
        ->check(CLI::Range(0LL, calc::maxBirdCount));
    calcCommand
        .add_option(
            "--category", calc.category,
            translate("Command line",
                      "1 old, 2 yearlings, 3 young, 5 all birds, 8 none (counts as all birds)"))
        ->required()
        ->check(CLI::IsMember(categoryCodes));

    // The race ID lives on the heap and is shared by the option and the callback. A local variable
    // would be gone when this function returns, before the parser fills it or the action reads it.
    auto recalcRace = std::make_shared<int64_t>(0);
    auto* recalc = app.add_subcommand(
        "recalc", translate("Command line",
                            "Compute every clocking of a race again from its stored release data"));
    recalc->add_option("RACE", *recalcRace, translate("Command line", "Race ID"))->required();
    // The bar is created inside the action, so it lives only for that run. The progress function
    // stays empty when the error stream is not a terminal.
    recalc->callback(afterParsing(context, [&context, recalcRace] {
        ProgressBar bar(context.err);
        const bool terminal = isTerminal(context.err);
        std::function<void(int)> progress;
        if (terminal) {
            progress = [&bar](int percent) { bar.show(percent); };
        }
        calc::ClockingWarnings warnings;
        try {
            warnings = calc::recalculateRace(context.db(), *recalcRace, progress);
        } catch (...) {
            if (terminal) {
                context.err << '\n';
            }
            throw;
        }
        // Reached only on success; finish() does nothing if no progress was drawn.
        bar.finish();
        warnAboutClockings(context, warnings);
    }));

    auto [resultCommand, result] = addOptionsReaderCommand<ResultOptions>(
        app, context, "result",
        translate("Command line", "List a race's clockings fastest first, as on screen"),
        printResultList);
    resultCommand.add_option("RACE", result.race, translate("Command line", "Race ID"))->required();
    // The value is optional, so leaving the option out keeps it empty and selects the whole race.
    resultCommand.add_option(
        "--fancier", result.fancier,
        translate("Command line",
                  "Only this fancier's clockings (the category does not narrow them)"));
    resultCommand
        .add_option(
            "--category", result.category,
            translate("Command line",
                      "Whole race: 3 young birds only, 2 rings ending in F, others every bird"))
        ->check(CLI::IsMember(categoryCodes));
    resultCommand.add_flag("--females", result.females,
                           translate("Command line", "Label every row FE"));
    resultCommand.add_option("--format", result.format, translate("Command line", "Output format"))
        ->check(CLI::IsMember({"text", "csv", "json"}));
}

} // namespace zephra::cli
