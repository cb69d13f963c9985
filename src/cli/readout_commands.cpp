/*
 * Registers the readout command, which reads a clock file for a race and either lists the clock
 * races it holds or, with --clock-race, adds one clock race's pigeons as entered pigeons and
 * clockings. runReadout reads the head of the file and calls readClock with hooks that send
 * warnings to the error stream and answer distance questions from --distance. In the adding path
 * it needs the stored settings for club and province; it then checks the clock race, calls
 * addPigeons, warns when no distance is known and, in clocking mode, prints the fancier's results
 * as tab-separated rows.
 */
#include "cli/cli_context.h"
#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/settings_row.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_file.h"
#include "lib/readout/clock_read.h"
#include "lib/readout/readout_lists.h"

#include <fstream>
#include <memory>
#include <ostream>

namespace zephra::cli {

namespace {

// An unset clockRace selects the listing mode. race starts at 0 but is always replaced, because
// --race is required.
struct ReadoutOptions {
    std::string file;
    int64_t race = 0;
    std::optional<int> clockRace;
    std::string mode = "clocking";
    std::optional<int64_t> distance;
};

// The bytes the layout can describe; what follows them is never read.
std::string fileBytes(const std::string& path) {
    return readInputFile(path, readout::maxClockFileSize, LongerFile::ReadHead);
}

// Only spaces are stripped; tabs and other whitespace at the end stay.
std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

void printResults(Context& context, int64_t raceId, int64_t fancierId) {
    const auto rows = readout::clockResults(context.db(), raceId, fancierId);
    context.out << "Pos\tCat\tCompetitor\tID\tClub\tBird\tDistance\tA\tF\tT\tVelocity\n";
    // Positions number the rows from 1 in the order that clockResults returns them.
    int position = 0;
    for (const auto& r : rows) {
        context.out << ++position << '\t' << r.category << '\t' << trim(r.competitor) << '\t'
                    << r.licence << '\t' << r.club << '\t' << r.bird << '\t' << r.distanceText
                    << '\t' << r.hours << '\t' << r.minutes << '\t' << r.seconds << '\t'
                    << r.velocityText << '\n';
    }
}

void runReadout(Context& context, const ReadoutOptions& options) {
    auto& db = context.db();
    // Any mode other than "basketting" counts as clocking; the option check allows only these two
    // values.
    const auto mode = options.mode == "basketting" ? readout::ReadoutMode::Basketting
                                                   : readout::ReadoutMode::Clocking;
    std::optional<masterdata::SettingsRow> settings;
    // Settings are needed only when pigeons are added, since club and province come from them, so
    // listing works without any. This throw also guarantees that settings holds a value where it
    // is dereferenced later.
    if (options.clockRace) {
        settings = masterdata::loadSettings(db);
        if (!settings) {
            throw UserError(translate("Command line", "No Settings available !"),
                            translate("Command line", "Club - Province"));
        }
    }

    readout::ReadHooks hooks;
    hooks.warn = [&context](const std::string& message) { context.err << message << '\n'; };
    // Without --distance the question goes unanswered; with it, the distance is stored for this
    // fancier and racepoint and then returned.
    hooks.askDistance = [&](int64_t fancierId, int64_t racepointId) -> std::optional<long long> {
        if (!options.distance) {
            return std::nullopt;
        }
        masterdata::insertDistance(db, fancierId, racepointId, *options.distance);
        return *options.distance;
    };
    const auto read = readout::readClock(db, options.race, fileBytes(options.file), mode, hooks);
    // A non-empty failure ends the command; the code below relies on clock being set whenever
    // failure is empty.
    if (!read.failure.empty()) {
        throw UserError(read.failure);
    }
    const auto& clock = *read.clock;

    if (!options.clockRace) {
        context.out << translate("Command line", "Clock id: %1").arg(clock.clockId).str() << '\n';
        context.out << translate("Command line", "Owner: %1").arg(trim(clock.ownerName)).str()
                    << '\n';
        context.out << translate("Command line", "Distance: %1")
                           .arg(read.distance ? std::to_string(*read.distance)
                                              : translate("Command line", "none").str())
                           .str()
                    << '\n';
        // The list is numbered from 1, the numbering that --clock-race expects.
        for (std::size_t i = 0; i < read.raceLines.size(); ++i) {
            context.out << (i + 1) << '\t' << withoutTrailingBlanks(read.raceLines[i]) << '\n';
        }
        return;
    }

    if (auto warning = readout::checkClockRace(db, options.race, clock, *options.clockRace, mode)) {
        context.err << *warning << '\n';
    }
    readout::AddPigeonsHooks addHooks;
    addHooks.message = [&context](const std::string& message) {
        context.err << withoutTrailingBlanks(message) << '\n';
    };
    const auto result = readout::addPigeons(db, clock, options.race, *options.clockRace, mode,
                                            settings->club, settings->province, addHooks);
    context.out << translate("Command line",
                             "Pigeons of clock race %1: %2; entered pigeons added: %3; "
                             "clockings added: %4")
                       .arg(*options.clockRace, result.pigeonsInRace, result.enteredAdded,
                            result.clockingsAdded)
                       .str()
                << '\n';
    // A missing distance is warned about only in clocking mode, because basketting records no
    // clockings.
    if (!read.distance && mode == readout::ReadoutMode::Clocking) {
        // As the window does when its distance dialog is closed without one: the clockings
        // go in without a distance, so without a velocity.
        const auto licence =
            db.queryText("SELECT Licence FROM Fancier WHERE ID = ?", clock.fancierId);
        context.err << translate("Command line",
                                 "Warning: no distance is known from the race's racepoint to "
                                 "the loft of %1 (licence %2): the clockings get distance "
                                 "0 and velocity 0. Store one with --distance or "
                                 "\"distance set\".")
                           .arg(trim(clock.ownerName), trim(licence.value_or("")))
                           .str()
                    << '\n';
    }
    warnAboutClockings(context, result.warnings);
    // Results are printed only in clocking mode.
    if (mode == readout::ReadoutMode::Clocking) {
        printResults(context, options.race, clock.fancierId);
    }
}

} // namespace

void addReadoutCommands(CLI::App& app, Context& context) {
    auto [readout, options] = addOptionsCommand<ReadoutOptions>(
        app, context, "readout",
        translate("Command line",
                  "Read a clock file (*.clk) for a race: list its clock races, or add the "
                  "pigeons of one of them as entered pigeons and clockings"),
        runReadout);
    readout.add_option("FILE", options.file, translate("Command line", "The clock file"))
        ->required();
    readout.add_option("--race", options.race, translate("Command line", "The race's ID"))
        ->required();
    auto* clockRace = readout.add_option(
        "--clock-race", options.clockRace,
        translate("Command line",
                  "Add the pigeons of this clock race (1 for the first line of the list)"));
    auto* mode =
        readout
            .add_option("--mode", options.mode,
                        translate("Command line",
                                  "clocking: enter and clock the pigeons; basketting: enter "
                                  "them and count the race's birds"))
            ->check(CLI::IsMember({"clocking", "basketting"}));
    // --clock-race requires --mode to be given explicitly alongside it.
    clockRace->needs(mode);
    // A stored distance must be from 1 to 99999999 metres; other values are a parse error.
    readout
        .add_option("--distance", options.distance,
                    translate("Command line",
                              "The owner's loft distance in metres, stored when none is known"))
        ->check(CLI::Range(int64_t{1}, int64_t{99999999}));
}

} // namespace zephra::cli
