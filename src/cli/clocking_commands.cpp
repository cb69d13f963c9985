/*
 * Adds the print-result and clocking add commands, mirroring the clocking screen. print-result
 * fills a RaceResultRequest from its options and writes text lines to the output, a PDF file, or
 * both. clocking add checks the settings row, every typed date and time, the race and the
 * fancier's distance before it adds anything. It then fills a ScreenEntry, taking each clock field
 * that was left out from the release or the arrival, and hands that to clocking::addPigeon. Both
 * commands bind their options to a struct held by a shared pointer, which lives as long as the
 * command's callback.
 */
#include "cli/cli_context.h"
#include "cli/command_options.h"
#include "cli/pdf_output.h"
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/clocking/clocking_entry.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/race_result.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace zephra::cli {

namespace {

// Bound to print-result's options; category 5 is the "all birds" code listed by --category.
struct PrintResultOptions {
    int64_t race = 0;
    std::optional<int64_t> fancier;
    int category = 5;
    bool females = false;
    std::string club;
    std::string province;
    // Without a value no PDF is written; either this or format "text" is demanded by the command's
    // callback.
    std::optional<std::string> pdf;
    std::string format = "pdf";
};

// Text and PDF are independent: with --format text and --pdf both given, the lines are printed and
// the PDF is written too.
void printResult(Context& context, const PrintResultOptions& options) {
    report::RaceResultRequest request;
    request.raceId = options.race;
    request.categoryCode = options.category;
    request.fancierId = options.fancier;
    request.females = options.females;
    request.club = options.club;
    request.province = options.province;

    if (options.format == "text") {
        // The 190 is passed to raceResultLines as its third argument.
        const auto lines = report::raceResultLines(context.db(), request, 190);
        context.out << report::bodyText(lines.lines);
    }
    // Reached with format "text" alone when no PDF was asked for, so the text is then the whole
    // output.
    if (!options.pdf) {
        return;
    }
    const auto area = pdfArea();
    // An empty result means the request matched no clockings; that case is only reported on the
    // error stream and does not make the command fail.
    const auto result = report::printRaceResult(context.db(), request, area.width, area.height);
    if (!result) {
        context.err << translate("Command line", "No clockings to print: no PDF written.").str()
                    << '\n';
        return;
    }
    // The database's path goes along with the result and the PDF's file name to writeReportPdf.
    writeReportPdf(*result, *options.pdf, context.db().path());
}

// Bound to clocking add's options. Category 8 is the "none" code, unlike print-result's default of
// 5.
struct AddClockingOptions {
    int64_t race = 0;
    int64_t fancier = 0;
    std::string ring;
    std::optional<std::string> arrivalDate;
    // Marked required on the command line, so the parser refuses a run without it and the value
    // can be read unchecked in addClocking.
    std::optional<std::string> arrivalTime; // required
    int category = 8;
    bool female = false;
    std::optional<std::string> setDate;
    std::optional<std::string> setTime;
    std::optional<std::string> controlDate;
    std::optional<std::string> controlTime;
    std::optional<std::string> clockTime;
    std::string clockId;
};

// The refusal of a typed date or time, in the words of the clocking screen, then the
// option and what it held.
[[noreturn]] void refuseDateOrTime(const char* option, const std::string& value, bool time) {
    // Picks the hint by kind, so one helper serves all seven date and time options.
    const auto detail = time
                            ? translate("Command line", "%1 \"%2\": a time is six digits, HHMMSS.")
                            : translate("Command line", "%1 \"%2\": a date is six digits, DDMMYY.");
    // The first line is the clocking screen's message; the second names the option and the quoted
    // value, as in --set-date "3112": a date is six digits, DDMMYY.
    throw UserError(translate("Command line", "No valid clocking Date/Time, check it !").str() +
                    '\n' + detail.arg(option, quotedValue(value)).str());
}

// "Add Pigeon" of the clocking screen. Clock fields left out describe a clock without
// gain or loss: set at the release, checked at the arrival, showing the true time.
void addClocking(Context& context, const AddClockingOptions& options) {
    // Opens the database through the context, which opens it on first use.
    auto& db = context.db();
    // The clocking screen does not open without a settings row, which gives every
    // clocking its club and province.
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Command line", "No Settings available !"),
                        translate("Command line", "Club - Province"));
    }
    // Each entry refers to the option's std::optional itself, so options left out are skipped and
    // only typed values are checked.
    const struct {
        const char* option;
        const std::optional<std::string>& value;
        bool time;
    } typed[] = {
        {"--time", options.arrivalTime, true},
        {"--date", options.arrivalDate, false},
        {"--set-date", options.setDate, false},
        {"--set-time", options.setTime, true},
        {"--control-date", options.controlDate, false},
        {"--control-time", options.controlTime, true},
        {"--clock-time", options.clockTime, true},
    };
    for (const auto& field : typed) {
        if (field.value &&
            !(field.time ? isValidHhmmss(*field.value) : isValidDdmmyy(*field.value))) {
            // Throws, so the first bad field in this order stops the command before any database
            // lookup.
            refuseDateOrTime(field.option, *field.value, field.time);
        }
    }
    const auto race = clocking::loadRace(db, options.race);
    if (!race) {
        throw UserError(
            translate("Command line", "There is no race with id %1.").arg(options.race));
    }
    // A result below 1 (zero or negative) counts as no stored distance, so the clocking is refused
    // rather than computed.
    const long long distance = calc::findDistance(db, options.fancier, race->racepoint);
    if (distance < 1) {
        throw UserError(translate("Command line",
                                  "No distance is stored for this fancier from the race's "
                                  "racepoint: store it with 'distance set' first."));
    }
    clocking::ScreenEntry screen;
    screen.raceId = race->id;
    screen.fancierId = options.fancier;
    // The distance travels as text, the caption the screen would show, and is checked again by
    // entryFieldsValid below.
    screen.distanceCaption = std::to_string(distance);
    screen.race.hasRace = true;
    screen.race.releaseDate = race->releaseDate;
    screen.race.releaseTime = race->releaseTime;
    // The participant count comes from the race's counts for the chosen category code.
    screen.race.participants =
        std::to_string(clocking::participantsOf(race->counts, options.category));
    screen.entry.ring = options.ring;
    // With --date left out, the arrival is taken to fall on the release date.
    screen.entry.arrivalDate = options.arrivalDate.value_or(race->releaseDate);
    // Safe to dereference: --time is required by the parser.
    screen.entry.arrivalTime = *options.arrivalTime;
    screen.clock.setDate = options.setDate.value_or(race->releaseDate);
    // The release time with "00" appended as seconds, e.g. "0730" becomes "073000", so that it has
    // the six digits of an HHMMSS field.
    screen.clock.setTime = options.setTime.value_or(race->releaseTime + "00");
    // These defaults read fields filled just above, so the order matters. The control date is the
    // arrival date after its own default, the control time is the arrival time, and the clock time
    // is the control time. Leaving all three out describes a clock that showed the true time at
    // the arrival.
    screen.clock.controlDate = options.controlDate.value_or(screen.entry.arrivalDate);
    screen.clock.controlTime = options.controlTime.value_or(screen.entry.arrivalTime);
    screen.clock.clockTime = options.clockTime.value_or(screen.clock.controlTime);
    screen.clock.clockId = options.clockId;
    screen.settingsClub = settings->club;
    screen.settingsProvince = settings->province;
    screen.category = options.category;
    screen.female = options.female;
    // The ring itself is checked here, together with the filled-in defaults; until now only the
    // typed values had been checked.
    if (!clocking::entryFieldsValid(screen.entry, screen.distanceCaption)) {
        throw UserError(translate("Command line",
                                  "The clocking is not complete: dates are DDMMYY, times "
                                  "HHMMSS, and a ring is needed."));
    }
    int64_t id = 0;
    calc::ClockingWarnings warnings;
    // What is left to refuse comes from the race: a release that is no date or time, an
    // arrival before it.
    if (clocking::addPigeon(db, screen, &id, &warnings) != clocking::AddOutcome::Added) {
        throw UserError(translate("Command line", "No valid clocking Date/Time, check it !"));
    }
    // Only the new id goes to the output, so a script can read it; the warnings go to the error
    // stream after it and do not change the exit code.
    context.out << id << '\n';
    warnAboutClockings(context, warnings);
}

} // namespace

void addClockingCommands(CLI::App& app, Context& context) {
    // Shared with the callback and its action, which keep the bound values alive as long as the
    // command.
    auto options = std::make_shared<PrintResultOptions>();
    auto* print = app.add_subcommand(
        "print-result",
        translate("Command line",
                  "Print a race's result, fastest first, as a PDF or as text lines"));
    addRaceArgument(*print, options->race);
    print->add_option(
        "--fancier", options->fancier,
        translate("Command line", "Only this fancier's birds (without it: the whole race)"));
    addCategoryOption(*print, options->category);
    print->add_flag(
        "--females", options->females,
        translate("Command line", "Female list: titled (Females), every entered pigeon counted"));
    print->add_option("--club", options->club,
                      translate("Command line", "Only clubs starting with this text"));
    print->add_option("--province", options->province,
                      translate("Command line", "Only provinces starting with this text"));
    print->add_option("--pdf", options->pdf,
                      translate("Command line", "Write the printed result to this PDF file"));
    print
        ->add_option(
            "--format", options->format,
            translate("Command line", "text: print the body lines, cells separated by a tab"))
        ->check(CLI::IsMember({"pdf", "text"}))
        ->capture_default_str();
    // A hand-written callback rather than afterParsing. It checks that --pdf or --format text was
    // given and throws CLI::ValidationError, so the run counts as wrong usage before any work is
    // stored in context.action.
    print->callback([&context, options] {
        if (!options->pdf && options->format != "text") {
            throw CLI::ValidationError(
                "print-result",
                translate("Command line", "--pdf FILE or --format text is required"));
        }
        context.action = [&context, options] { printResult(context, *options); };
    });

    auto* clockingCommand =
        addCommandGroup(app, "clocking", translate("Command line", "Clockings of a race"));
    // addCommand is the new subcommand and add the options struct owned by its callback; the
    // options below bind to that struct's fields.
    auto [addCommand, add] = addOptionsCommand<AddClockingOptions>(
        *clockingCommand, context, "add",
        translate("Command line",
                  "Add a clocking and recompute the race, as \"Add Pigeon\" does; prints its id"),
        addClocking);
    addRaceArgument(addCommand, add.race);
    addCommand.add_option("--fancier", add.fancier, translate("Command line", "Id of the fancier"))
        ->required();
    addCommand
        .add_option("--ring", add.ring, translate("Command line", "Ring number of the pigeon"))
        ->required();
    addCommand
        .add_option("--time", add.arrivalTime, translate("Command line", "Arrival time HHMMSS"))
        ->required();
    addCommand.add_option(
        "--date", add.arrivalDate,
        translate("Command line", "Arrival date DDMMYY (default: the release date)"));
    // Unlike print-result, the default here is 8 (none).
    addCategoryOption(addCommand, add.category);
    addCommand.add_flag("--female", add.female,
                        translate("Command line", "Mark the pigeon as a female"));
    // The clock's fields: each left out takes its value from the release or the arrival.
    const struct {
        // Pointers to members let one loop bind each option to its field in the options struct.
        const char* name;
        std::optional<std::string> AddClockingOptions::*field;
        // Only marked for translation in the table; translated when the option is added below.
        const char* help;
    } clockFields[] = {
        {"--set-date", &AddClockingOptions::setDate,
         ZEPHRA_TRANSLATE_NOOP("Command line", "Date the clock was set, DDMMYY")},
        {"--set-time", &AddClockingOptions::setTime,
         ZEPHRA_TRANSLATE_NOOP("Command line", "Time the clock was set, HHMMSS")},
        {"--control-date", &AddClockingOptions::controlDate,
         ZEPHRA_TRANSLATE_NOOP("Command line", "Date of the control, DDMMYY")},
        {"--control-time", &AddClockingOptions::controlTime,
         ZEPHRA_TRANSLATE_NOOP("Command line", "True time at the control, HHMMSS")},
        {"--clock-time", &AddClockingOptions::clockTime,
         ZEPHRA_TRANSLATE_NOOP("Command line", "Time the clock showed at the control, HHMMSS")},
    };
    for (const auto& clockField : clockFields) {
        addCommand.add_option(clockField.name, add.*clockField.field,
                              translate("Command line", clockField.help));
    }
    // Left out, the clock id stays an empty string.
    addCommand.add_option("--clock-id", add.clockId,
                          translate("Command line", "Identification of the clock"));
}

} // namespace zephra::cli
