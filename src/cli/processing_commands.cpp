/*
 * Registers the command-line subcommands for race processing, archiving, race and season
 * maintenance, standings, overnight neutralisation, pigeon counting and backup. Each subcommand
 * keeps its parsed values in objects held by shared_ptr and captured by its callback, so they
 * outlive this registration code; CLI11 fills them while parsing and the callback, wrapped in
 * afterParsing, reads them afterwards. The destructive commands are table-driven: arrays of
 * RaceAction and SeasonAction give each one's name, help text, confirmation question and action,
 * and a loop registers every entry with a --yes flag that confirm checks before any database work.
 * The ace and championship standings share StandingOptions and printStanding, which computes a
 * table once and then renders it as PDF, CSV or aligned text.
 */
#include "cli/cli_context.h"
#include "cli/command_options.h"
#include "cli/pdf_output.h"
#include "lib/core/errors.h"
#include "lib/core/escape.h"
#include "lib/core/format.h"
#include "lib/core/text_table.h"
#include "lib/core/translation.h"
#include "lib/masterdata/race_row.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/overnight.h"
#include "lib/processing/pigeon_count.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"

#include <QCoreApplication>
#include <cstdlib>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>

namespace zephra::cli {

namespace {

using namespace processing;

// A destructive command runs only when confirmed with --yes; otherwise it is refused
// with the question the Tools screen asks.
void confirm(bool yes, const char* question) {
    // Unconfirmed means refused: the stored question is translated here and put in front of the
    // hint, so the error reads as the question followed by "Confirm with --yes.".
    if (!yes) {
        throw UserError(translate("Command line", "%1 Confirm with --yes.")
                            .arg(translate("Command line", question).str()));
    }
}

// Filled by addStandingCommand's options. best left unset means every result counts, and pdf and
// format cannot both be given because --format excludes --pdf. The Old default is always
// overwritten, since --category is required.
struct StandingOptions {
    Category category = Category::Old;
    std::optional<int> best;
    std::optional<std::string> pdf;
    std::string format = "text";
};

void printStanding(Context& context, const StandingOptions& options, bool ace) {
    // Zero or a negative count is refused; only an absent --best falls back to everyResult.
    if (options.best && *options.best < 1) {
        throw UserError(translate("Command line", "Number of pigeons not entered !"));
    }
    const int bestOf = options.best.value_or(everyResult);
    auto& db = context.db();
    // The table is computed once and is shared by the PDF, CSV and text outputs below.
    const auto table = ace ? calculateAcePigeons(db, options.category, bestOf)
                           : calculateChampionship(db, options.category, bestOf);
    if (options.pdf) {
        // The report is laid out for the same printable area that writeReportPdf's page offers.
        const auto area = pdfArea();
        const auto report =
            ace ? printAcePigeons(db, options.category, table, area.width, area.height)
                : printChampionship(db, options.category, table, area.width, area.height);
        // The database path goes along so that the output file is never written over the open
        // database.
        writeReportPdf(report, *options.pdf, db.path());
        return;
    }
    const auto lines = ace ? acePigeonLines(db, table) : championshipLines(db, table);
    const auto plain = plainNumbers();
    auto& out = context.out;
    // The CSV header follows the column count: ace rows carry an extra Bird column, so they have
    // six fields, and championship rows have five.
    if (options.format == "csv") {
        out << (ace ? "Pos,Name,Licence,Bird,Count,Total\n" : "Pos,Name,Licence,Birds,Points\n");
        for (const auto& line : lines) {
            // Text fields pass through csvField, while position and count are written as bare
            // numbers; the total is formatted with the plainNumbers setting, whereas the text
            // table uses the default one.
            out << line.position << ',' << csvField(line.name) << ',' << csvField(line.licence)
                << ',';
            if (ace) {
                out << csvField(line.bird) << ',';
            }
            out << line.count << ',' << formatSingle(line.total, "0.00", plain) << '\n';
        }
        return;
    }
    const auto title = categoryTitle(options.category);
    // Columns at least as wide as the printed list's, wider for a longer name.
    const auto row = [ace](std::string position, std::string name, std::string licence,
                           std::string bird, std::string count, std::string total) {
        // The position column is followed by two blanks, the others by one.
        std::vector<std::string> cells = {padded(position, 4, ColumnAlign::Right) + " ",
                                          padded(name, 30, ColumnAlign::Left),
                                          padded(licence, 12, ColumnAlign::Left)};
        // Only ace rows get a bird cell, so a championship row ignores the bird argument it is
        // given, including the empty string in its header.
        if (ace) {
            cells.push_back(padded(bird, 20, ColumnAlign::Left));
        }
        cells.push_back(padded(count, 5, ColumnAlign::Right));
        cells.push_back(padded(total, 12, ColumnAlign::Right));
        return cells;
    };
    // The header row is pushed before any data row, so rows is never empty and rows.front() below
    // is valid even when the standing has no lines.
    std::vector<std::vector<std::string>> rows;
    if (ace) {
        out << translate("Command line", "Ace - Pigeon Calculation : %1    Total Birds : %2")
                   .arg(title, lines.size())
                   .str()
            << '\n';
        rows.push_back(row(translate("Command line", "Pos"), translate("Command line", "Breeder"),
                           translate("Command line", "ID-Fancier"),
                           translate("Command line", "Bird"), translate("Command line", "Price"),
                           translate("Command line", "Coëfficient")));
    } else {
        out << translate("Command line", "Championship - Calculation : %1    Total Fanciers : %2")
                   .arg(title, lines.size())
                   .str()
            << '\n';
        rows.push_back(row(translate("Command line", "Pos"), translate("Command line", "Breeder"),
                           translate("Command line", "ID-Fancier"), "",
                           translate("Command line", "Birds"),
                           translate("Command line", "Points")));
    }
    for (const auto& line : lines) {
        rows.push_back(row(std::to_string(line.position), line.name, line.licence, line.bird,
                           std::to_string(line.count), formatSingle(line.total, "0.00")));
    }
    // The first column and the last two columns are right-aligned and the rest left-aligned. A
    // championship row of 5 cells gives Right, Left, Left, Right, Right; an ace row of 6 cells
    // gives Right, Left, Left, Left, Right, Right.
    std::vector<ColumnAlign> aligns(rows.front().size(), ColumnAlign::Left);
    aligns.front() = ColumnAlign::Right;
    aligns[aligns.size() - 1] = aligns[aligns.size() - 2] = ColumnAlign::Right;
    // The cells are already padded to their minimum widths by row; alignedTable only widens a
    // column when a longer value needs it.
    out << alignedTable(rows, aligns, " ");
}

// Builds the ace or the championship command from a shared StandingOptions. Category names are
// matched case-insensitively, so "OLD" maps to Category::Old, and any other name is a parse error.
// The callback keeps a reference to context, which therefore has to outlive the app.
void addStandingCommand(CLI::App& app, Context& context, const char* name, const char* description,
                        bool ace) {
    auto options = std::make_shared<StandingOptions>();
    auto* command = app.add_subcommand(name, translate("Command line", description));
    const std::map<std::string, Category> categories = {{"old", Category::Old},
                                                        {"yearling", Category::Yearling},
                                                        {"young", Category::Young},
                                                        {"female", Category::Female}};
    command
        ->add_option("--category", options->category,
                     translate("Command line", "old, yearling, young or female"))
        ->required()
        ->transform(CLI::CheckedTransformer(categories, CLI::ignore_case));
    command->add_option("--best", options->best,
                        ace ? translate("Command line", "Count only each pigeon's N best results")
                            : translate("Command line", "Count only each fancier's N best birds"));
    auto* pdf = command->add_option("--pdf", options->pdf,
                                    translate("Command line", "Write the standing as a PDF file"));
    command
        ->add_option("--format", options->format,
                     translate("Command line", "text: aligned columns; csv: for a spreadsheet"))
        ->check(CLI::IsMember({"text", "csv"}))
        ->capture_default_str()
        ->excludes(pdf);
    command->callback(
        afterParsing(context, [&context, options, ace] { printStanding(context, *options, ace); }));
}

// A command on one race: RACE is the race's id.
CLI::App* raceCommand(CLI::App& app, const char* name, const char* description,
                      std::shared_ptr<int64_t> race) {
    auto* command = app.add_subcommand(name, translate("Command line", description));
    addRaceArgument(*command, *race);
    return command;
}

} // namespace

void addProcessingCommands(CLI::App& app, Context& context) {
    {
        // Each command block makes its own race id, so no two commands share parsed state.
        auto race = std::make_shared<int64_t>();
        raceCommand(app, "points",
                    ZEPHRA_TRANSLATE_NOOP("Command line",
                                          "Calculate points, coefficients and places of a race"),
                    race)
            ->callback(afterParsing(context, [&context, race] {
                auto& db = context.db();
                requireRace(db, *race);
                // The count reported afterwards comes from a separate query of Clocks rows for
                // this race (column vlucht); an empty answer prints as 0.
                calculatePoints(db, *race);
                context.out << translate("Command line",
                                         "Points calculated for %1 clockings of race %2.")
                                   .arg(db.queryInt("SELECT count(*) FROM Clocks WHERE "
                                                    "vlucht = ?",
                                                    *race)
                                            .value_or(0),
                                        *race)
                                   .str()
                            << '\n';
            }));
    }
    {
        auto race = std::make_shared<int64_t>();
        raceCommand(app, "process",
                    ZEPHRA_TRANSLATE_NOOP(
                        "Command line",
                        "Register a race's scoring pigeons and their results in the season"),
                    race)
            ->callback(afterParsing(context, [&context, race] {
                // The number printed is the row count that processResult returns.
                const int rows = processResult(context.db(), *race);
                context.out << translate("Command line", "Race %1 processed: %2 results.")
                                   .arg(*race, rows)
                                   .str()
                            << '\n';
            }));
    }
    {
        auto race = std::make_shared<int64_t>();
        raceCommand(
            app, "archive",
            ZEPHRA_TRANSLATE_NOOP("Command line",
                                  "Move a race's clockings and entered pigeons into the archive"),
            race)
            ->callback(afterParsing(context, [&context, race] {
                requireRace(context.db(), *race);
                // archiveRace reports the clockings and the entered pigeons separately, and both
                // counts are printed.
                const auto moved = archiveRace(context.db(), *race);
                context.out << translate("Command line",
                                         "Race %1 archived: %2 clockings, %3 entered pigeons.")
                                   .arg(*race, moved.clockings, moved.pigeons)
                                   .str()
                            << '\n';
            }));
    }

    // Destructive commands: each asks for --yes.
    struct RaceAction {
        const char* name;
        const char* description;
        const char* question;
        std::function<std::string(Database&, int64_t)> run;
    };
    // Every run returns the finished message to print, so each action can include its own counts,
    // as restore does.
    const RaceAction raceActions[] = {
        {"restore", ZEPHRA_TRANSLATE_NOOP("Command line", "Move a race's archived clockings back"),
         ZEPHRA_TRANSLATE_NOOP("Command line", "Do you want to Restore the race?"),
         [](Database& db, int64_t race) {
             return translate("Command line", "Race %1 restored: %2 clockings.")
                 .arg(race, restoreRace(db, race))
                 .str();
         }},
        {"unprocess",
         ZEPHRA_TRANSLATE_NOOP("Command line", "Remove a race's results and mark it unprocessed"),
         ZEPHRA_TRANSLATE_NOOP("Command line",
                               "Do you want to Unprocess the selected race result?"),
         [](Database& db, int64_t race) {
             undoProcessing(db, race);
             return translate("Command line", "Race %1 unprocessed.").arg(race).str();
         }},
        {"delete-race",
         ZEPHRA_TRANSLATE_NOOP(
             "Command line",
             "Delete a race with its clockings, archive, results and entered pigeons"),
         ZEPHRA_TRANSLATE_NOOP("Command line", "Do you want to delete the selected race ?"),
         [](Database& db, int64_t race) {
             deleteRace(db, race);
             return translate("Command line", "Race %1 deleted.").arg(race).str();
         }},
    };
    // The array is local to this function and is gone before any callback runs, so each callback
    // captures its action by value, including a copy of the std::function. Each command also gets
    // its own race id and its own --yes flag.
    for (const auto& action : raceActions) {
        auto race = std::make_shared<int64_t>();
        auto yes = std::make_shared<bool>(false);
        auto* command = raceCommand(app, action.name, action.description, race);
        command->add_flag("--yes", *yes, translate("Command line", "Confirm"));
        command->callback(afterParsing(context, [&context, race, yes, action] {
            // Confirmation comes first, so an unconfirmed command is refused before the race is
            // even looked up.
            confirm(*yes, action.question);
            requireRace(context.db(), *race);
            context.out << action.run(context.db(), *race) << '\n';
        }));
    }

    struct SeasonAction {
        const char* name;
        const char* description;
        const char* question;
        void (*run)(Database&);
        const char* done;
    };
    // Season actions take no race and report no count, so a plain function pointer and a fixed
    // message are enough. The done text is stored untranslated and translated when it is printed.
    const SeasonAction seasonActions[] = {
        {"unprocess-all",
         ZEPHRA_TRANSLATE_NOOP("Command line",
                               "Delete every result; the races stay marked processed"),
         ZEPHRA_TRANSLATE_NOOP("Command line", "Do you want to delete all results?"),
         undoAllProcessing, ZEPHRA_TRANSLATE_NOOP("Command line", "All results deleted.")},
        {"delete-register",
         ZEPHRA_TRANSLATE_NOOP("Command line",
                               "Delete the season's pigeon register and every result"),
         ZEPHRA_TRANSLATE_NOOP(
             "Command line",
             "Do you want to remove all pigeons from the Pigeon Table and resultslist ?"),
         deletePigeonTable,
         ZEPHRA_TRANSLATE_NOOP("Command line", "Pigeon register and results deleted.")},
        {"remove-all",
         ZEPHRA_TRANSLATE_NOOP("Command line",
                               "Delete every race with all its data, the results and the register"),
         ZEPHRA_TRANSLATE_NOOP("Command line", "Do you want to remove all race files?"),
         removeAllRaces, ZEPHRA_TRANSLATE_NOOP("Command line", "All race files removed.")},
    };
    for (const auto& action : seasonActions) {
        auto yes = std::make_shared<bool>(false);
        auto* command =
            app.add_subcommand(action.name, translate("Command line", action.description));
        command->add_flag("--yes", *yes, translate("Command line", "Confirm"));
        // As with the race actions, the entry is copied into the callback because the array does
        // not outlive this function.
        command->callback(afterParsing(context, [&context, yes, action] {
            confirm(*yes, action.question);
            action.run(context.db());
            context.out << translate("Command line", action.done).str() << '\n';
        }));
    }

    addStandingCommand(
        app, context, "ace",
        ZEPHRA_TRANSLATE_NOOP("Command line", "Print the ace-pigeon standing of a category"), true);
    addStandingCommand(
        app, context, "championship",
        ZEPHRA_TRANSLATE_NOOP("Command line", "Print the fanciers' championship of a category"),
        false);

    {
        auto race = std::make_shared<int64_t>();
        // All three fields are required options, so the correction is complete before
        // applyOvernightCorrection sees it.
        auto correction = std::make_shared<OvernightCorrection>();
        auto* command =
            raceCommand(app, "overnight",
                        ZEPHRA_TRANSLATE_NOOP(
                            "Command line",
                            "Set the overnight neutralisation of one club's clockings in a race"),
                        race);
        command
            ->add_option("--start", correction->start,
                         translate("Command line", "Start HHMMSS, 000000 for none"))
            ->required();
        command
            ->add_option("--end", correction->end,
                         translate("Command line", "End HHMMSS, 000000 for none"))
            ->required();
        command
            ->add_option("--club", correction->club,
                         translate("Command line", "Club code of the clockings"))
            ->required();
        command->callback(afterParsing(context, [&context, race, correction] {
            requireRace(context.db(), *race);
            // The count of changed clockings is printed together with the club and the race.
            const int changed = applyOvernightCorrection(context.db(), *race, *correction);
            context.out << translate("Command line",
                                     "Overnight neutralisation set on %1 clockings of club %2 in "
                                     "race %3.")
                               .arg(changed, correction->club, *race)
                               .str()
                        << '\n';
        }));
    }
    {
        auto race = std::make_shared<int64_t>();
        auto club = std::make_shared<std::string>();
        auto province = std::make_shared<std::string>();
        auto* command = raceCommand(
            app, "count-pigeons",
            ZEPHRA_TRANSLATE_NOOP("Command line",
                                  "Count a race's entered pigeons into its participant numbers"),
            race);
        // Both filters are optional and stay empty strings when not given; they are passed on to
        // countPigeons as they are.
        command->add_option("--club", *club,
                            translate("Command line", "Only clubs starting with this text"));
        command->add_option("--province", *province,
                            translate("Command line", "Only provinces starting with this text"));
        command->callback(afterParsing(context, [&context, race, club, province] {
            auto& db = context.db();
            requireRace(db, *race);
            // countPigeons gives an optional count per category, and an empty one means nothing
            // was found. The stored race row is read so that such a category can report the value
            // it keeps.
            const auto counts = countPigeons(db, *race, *club, *province);
            const auto stored = masterdata::readRace(db, *race);
            using StoredCount = std::optional<int64_t> masterdata::RaceRow::*;
            // Pairs each printed label with its counted value and its stored member. For example,
            // an old count of 12 prints "old: 12"; no young pigeons found with 40 stored prints
            // "young: none found, kept 40"; and when the race row or its field is empty the line
            // ends in "kept empty".
            const std::tuple<const char*, const std::optional<int>*, StoredCount> fields[] = {
                {"old", &counts.old, &masterdata::RaceRow::old},
                {"yearling", &counts.yearling, &masterdata::RaceRow::yearling},
                {"young", &counts.young, &masterdata::RaceRow::young},
                {"females", &counts.females, &masterdata::RaceRow::females}};
            for (const auto& [field, value, storedCount] : fields) {
                if (value->has_value()) {
                    context.out << field << ": " << **value << '\n';
                } else {
                    std::string kept = "empty";
                    if (stored && ((*stored).*storedCount).has_value()) {
                        kept = std::to_string(*((*stored).*storedCount));
                    }
                    context.out << field << ": none found, kept " << kept << '\n';
                }
            }
        }));
    }
    {
        auto file = std::make_shared<std::string>();
        auto* command = app.add_subcommand(
            "backup",
            translate("Command line", "Write a consistent copy of the database to a file"));
        command->add_option("FILE", *file, translate("Command line", "The copy to write"))
            ->required();
        // Unlike the other commands, backup is wrapped in afterParsingReader and works on
        // context.readDb().
        command->callback(afterParsingReader(context, [&context, file] {
            makeBackup(context.readDb(), *file);
            context.out << translate("Command line", "Backup written to %1").arg(*file).str()
                        << '\n';
        }));
    }
}

} // namespace zephra::cli
