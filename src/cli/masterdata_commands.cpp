/*
 * Registers the command-line subcommands that maintain master data: fanciers, racepoints, loft
 * distances, races and the settings row. Each group is built by its own add function. That
 * function declares options bound to an options struct and a callback that checks ids and names
 * against the database, then calls the masterdata functions to read or write. Options that may be
 * left out are std::optional, so an update changes only what was given and keeps every other
 * stored value. Existence checks and confirmations run before the write they guard, so a refusal
 * throws UserError before anything is stored. addMasterDataCommands wires all five groups into the
 * app.
 */
#include "cli/cli_context.h"
#include "cli/command_options.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/input_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/masterdata/computed_distances.h"
#include "lib/masterdata/coordinate_import.h"
#include "lib/masterdata/coordinates.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>

namespace zephra::cli {

namespace {

// One line of tab-separated fields.
void printRow(std::ostream& out, std::initializer_list<std::string> fields) {
    // Fields are written as given, so an empty field still keeps its place: {"1", "", "x"} prints
    // 1, two tabs, then x.
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            out << '\t';
        }
        out << field;
        first = false;
    }
    out << '\n';
}

// A stored text as shown: null or blank as empty.
std::string shown(const std::string& value) {
    return textOr(value);
}

// Throws before the caller reaches its delete, so without --yes nothing is removed and the user
// sees the question followed by the hint to confirm.
void requireYes(bool yes, const std::string& question) {
    if (!yes) {
        throw UserError(translate("Command line", "%1 Confirm with --yes.").arg(question));
    }
}

masterdata::Fancier existingFancier(Database& db, int64_t id) {
    // fancierById reports a missing fancier as a Fancier whose id is 0, not as an empty optional,
    // so the id is what is tested.
    auto fancier = masterdata::fancierById(db, id);
    if (fancier.id == 0) {
        throw UserError(
            translate("Command line", "There is no fancier with the registration %1 !").arg(id));
    }
    return fancier;
}

// Returns the name so that callers such as racepoint delete can put it into their confirmation
// question without a second lookup.
std::string existingRacepoint(Database& db, int64_t id) {
    auto name = masterdata::racepointName(db, id);
    if (!name) {
        throw UserError(
            translate("Command line", "There is no racepoint with the id %1 !").arg(id));
    }
    return *name;
}

// A racepoint named by its id or by its name.
int64_t racepointArgument(Database& db, const std::string& text) {
    // Text made only of digits is always taken as an id, so a racepoint whose name is all digits
    // cannot be chosen by name. Example: " 42 " trims to "42", which must be an existing id, while
    // "Orleans" goes to the name lookup. Empty text is not all digits and goes to the name lookup.
    const auto t = trim(text);
    if (!t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos) {
        int64_t id = 0;
        // from_chars fails with result_out_of_range on a digit string too long for int64_t, for
        // example twenty nines, and that case reports an unknown id rather than wrapping.
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), id);
        if (error != std::errc() || end != t.data() + t.size()) {
            // Past any id the database gives out.
            throw UserError(
                translate("Command line", "There is no racepoint with the id %1 !").arg(t));
        }
        // Called only for its check; the name it returns is not needed here.
        existingRacepoint(db, id);
        return id;
    }
    if (auto id = masterdata::racepointByName(db, t)) {
        return *id;
    }
    throw UserError(
        translate("Command line", "There is no racepoint named [%1] !").arg(quotedValue(t)));
}

// --- fanciers

struct FancierOptions {
    // Only update reads id, which is bound to its positional ID argument; add leaves it at 0.
    int64_t id = 0;
    // Each optional stays empty unless its option was given, which lets an update tell "not given"
    // (keep the stored value) from "given empty" (store empty, or clear a coordinate).
    std::optional<std::string> licence, name, city, club, province, federation, nationality,
        country, latitude, longitude;
};

// --licence is not declared here because add makes it required and update makes it optional, so
// each command declares it itself.
void addFancierFields(CLI::App* command, FancierOptions& o) {
    command->add_option("--name", o.name, translate("Command line", "Name"));
    command->add_option("--city", o.city, translate("Command line", "City"));
    command->add_option("--club", o.club, translate("Command line", "Club"));
    command->add_option("--province", o.province, translate("Command line", "Province"));
    command->add_option("--federation", o.federation, translate("Command line", "Federation"));
    command->add_option("--national-code", o.nationality,
                        translate("Command line", "National code"));
    command->add_option("--country", o.country, translate("Command line", "Country"));
    command->add_option(
        "--latitude", o.latitude,
        translate("Command line",
                  "Latitude of the loft: decimal degrees or degrees, minutes and seconds "
                  "with N or S; empty clears it"));
    command->add_option(
        "--longitude", o.longitude,
        translate("Command line",
                  "Longitude of the loft: decimal degrees or degrees, minutes and seconds "
                  "with E or W; empty clears it"));
}

void applyFancierFields(const FancierOptions& o, masterdata::Fancier& f) {
    // Pairs each text option with the Fancier field it overwrites, so one loop copies every given
    // option and leaves the fields of absent options as they were.
    const std::pair<const std::optional<std::string>*, std::string*> fields[] = {
        {&o.licence, &f.licence},
        {&o.name, &f.name},
        {&o.city, &f.city},
        {&o.club, &f.club},
        {&o.province, &f.province},
        {&o.federation, &f.federation},
        {&o.nationality, &f.nationality},
        {&o.country, &f.country}};
    for (const auto& [option, field] : fields) {
        if (*option) {
            *field = **option;
        }
    }
    // Coordinates are parsed after the text fields are copied. A parse that throws leaves f partly
    // changed, but the callers write f only after this returns, so nothing is stored.
    if (o.latitude) {
        f.latitude = masterdata::parseCoordinate(*o.latitude, masterdata::Axis::Latitude);
    }
    if (o.longitude) {
        f.longitude = masterdata::parseCoordinate(*o.longitude, masterdata::Axis::Longitude);
    }
}

// A coordinate file far longer than any club's register is refused before it is read.
constexpr std::size_t mostCoordinateFileBytes = 64 * 1024 * 1024;

void addFancierCommands(CLI::App& app, Context& context) {
    auto* fancier =
        addCommandGroup(app, "fancier", translate("Command line", "The register of fanciers"));

    fancier
        ->add_subcommand("list",
                         translate("Command line", "Every fancier in name order, tab-separated"))
        ->callback(afterParsing(context, [&context] {
            // Read before the header: a refusal leaves nothing on standard output.
            const auto fanciers = masterdata::openFanciers(context.db());
            printRow(context.out,
                     {"ID", "Licence", "Name", "City", "Club", "Province", "Federation",
                      "National Code", "Country", "Latitude", "Longitude"});
            for (const auto& f : fanciers) {
                printRow(context.out,
                         {std::to_string(f.id), shown(f.licence), shown(f.name), shown(f.city),
                          shown(f.club), shown(f.province), shown(f.federation),
                          shown(f.nationality), shown(f.country),
                          masterdata::formatCoordinate(f.latitude, masterdata::Axis::Latitude,
                                                       plainNumbers()),
                          masterdata::formatCoordinate(f.longitude, masterdata::Axis::Longitude,
                                                       plainNumbers())});
            }
        }));

    // The callback gets the filled FancierOptions; it starts from an empty Fancier, so every field
    // without an option keeps the Fancier default.
    auto [addCommand, add] = addOptionsCommand<FancierOptions>(
        *fancier, context, "add",
        translate("Command line", "Add a fancier; prints the registration"),
        [](Context& context, const FancierOptions& options) {
            masterdata::Fancier f;
            applyFancierFields(options, f);
            // writeFancier returns the registration, which is printed alone on its line so scripts
            // can capture it.
            context.out << masterdata::writeFancier(context.db(), f) << '\n';
        });
    addCommand
        .add_option("--licence", add.licence, translate("Command line", "Licence number (unique)"))
        ->required();
    addFancierFields(&addCommand, add);

    auto [updateCommand, update] = addOptionsCommand<FancierOptions>(
        *fancier, context, "update",
        translate("Command line", "Change the given fields of a fancier"),
        [](Context& context, const FancierOptions& options) {
            // Starts from the stored row so that only the options given change; an unknown
            // registration is refused before anything is written.
            auto f = existingFancier(context.db(), options.id);
            applyFancierFields(options, f);
            context.out << masterdata::writeFancier(context.db(), f) << '\n';
        });
    updateCommand
        .add_option("ID", update.id, translate("Command line", "Registration of the fancier"))
        ->required();
    updateCommand.add_option("--licence", update.licence,
                             translate("Command line", "Licence number (unique)"));
    addFancierFields(&updateCommand, update);

    // The file name lives in a shared_ptr because the option binds to the string and the callback
    // runs after this function has returned; the lambda keeps it alive by capturing the pointer.
    auto file = std::make_shared<std::string>();
    auto* coordinates = fancier->add_subcommand(
        "coordinates",
        translate("Command line",
                  "Set loft coordinates from a CSV file with the header %1, fanciers "
                  "found by licence; lists the licences not found")
            .arg(masterdata::coordinateFileHeader));
    coordinates->add_option("FILE", *file, translate("Command line", "The CSV file"))->required();
    coordinates->callback(afterParsing(context, [&context, file] {
        // The whole file is read into memory, up to mostCoordinateFileBytes, and the import works
        // on that text. Fanciers are matched by licence, and the licences it could not match come
        // back in the result.
        const auto result = masterdata::importFancierCoordinates(
            context.db(), readInputFile(*file, mostCoordinateFileBytes));
        context.out << translate("Command line", "Coordinates set for %1 fanciers.")
                           .arg(result.fanciersSet)
                           .str()
                    << '\n';
        // Each unmatched licence goes on its own line after the count, so the count line is always
        // first.
        for (const auto& licence : result.unknownLicences) {
            context.out << translate("Command line", "Licence not found: %1").arg(licence).str()
                        << '\n';
        }
    }));
}

// --- racepoints

struct RacepointOptions {
    // One RacepointOptions object is shared by add, rename, locate and delete below; each
    // subcommand binds only the fields it uses.
    int64_t id = 0;
    std::string name;
    bool yes = false;
    std::optional<std::string> latitude, longitude;
};

void addRacepointCommands(CLI::App& app, Context& context) {
    auto* racepoint = addCommandGroup(app, "racepoint",
                                      translate("Command line", "The racepoints (release sites)"));

    racepoint
        ->add_subcommand("list",
                         translate("Command line", "Every racepoint by name, tab-separated"))
        ->callback(afterParsing(context, [&context] {
            // Every location is fetched into a vector indexed like racepoints before the header is
            // printed, so a failing lookup leaves nothing on standard output.
            const auto racepoints = masterdata::loadRacepoints(context.db());
            std::vector<masterdata::Location> locations;
            for (const auto& r : racepoints) {
                locations.push_back(masterdata::racepointLocation(context.db(), r.id));
            }
            printRow(context.out, {"ID", "Racepoint", "Latitude", "Longitude"});
            for (std::size_t i = 0; i < racepoints.size(); ++i) {
                printRow(
                    context.out,
                    {std::to_string(racepoints[i].id), std::string(trim(racepoints[i].name)),
                     masterdata::formatCoordinate(locations[i].latitude, masterdata::Axis::Latitude,
                                                  plainNumbers()),
                     masterdata::formatCoordinate(locations[i].longitude,
                                                  masterdata::Axis::Longitude, plainNumbers())});
            }
        }));

    // Held by shared_ptr because the bound options and the callbacks that capture o must outlive
    // this function.
    auto o = std::make_shared<RacepointOptions>();
    auto* add = racepoint->add_subcommand(
        "add", translate("Command line", "Add a racepoint; prints its id"));
    add->add_option("NAME", o->name, translate("Command line", "Name"))->required();
    add->callback(afterParsing(context, [&context, o] {
        // Passes id 0 where rename passes an existing id; the value saveRacepoint returns is
        // printed as the new racepoint's id.
        context.out << masterdata::saveRacepoint(context.db(), 0, o->name) << '\n';
    }));

    auto* rename = racepoint->add_subcommand(
        "rename", translate("Command line", "Rename a racepoint, keeping its id"));
    rename->add_option("ID", o->id, translate("Command line", "Racepoint id"))->required();
    rename->add_option("NAME", o->name, translate("Command line", "New name"))->required();
    rename->callback(afterParsing(context, [&context, o] {
        // Refuses an unknown id with a UserError before saveRacepoint is called with it.
        existingRacepoint(context.db(), o->id);
        masterdata::saveRacepoint(context.db(), o->id, o->name);
    }));

    auto* locate = racepoint->add_subcommand(
        "locate", translate("Command line", "Set the position of a racepoint"));
    locate->add_option("ID", o->id, translate("Command line", "Racepoint id"))->required();
    locate->add_option(
        "--latitude", o->latitude,
        translate("Command line",
                  "Decimal degrees or degrees, minutes and seconds with N or S; empty "
                  "clears it"));
    locate->add_option(
        "--longitude", o->longitude,
        translate("Command line",
                  "Decimal degrees or degrees, minutes and seconds with E or W; empty "
                  "clears it"));
    // This callback sets context.action itself instead of going through afterParsing. That lets it
    // throw CLI::ValidationError while the command line is still being handled, before any
    // database work, when neither coordinate option was given.
    locate->callback([&context, o] {
        if (!o->latitude && !o->longitude) {
            throw CLI::ValidationError(
                "locate", translate("Command line", "give --latitude, --longitude or both"));
        }
        context.action = [&context, o] {
            existingRacepoint(context.db(), o->id);
            // Loads the stored position first so that an axis left out keeps its value. Example:
            // only --latitude given leaves the stored longitude as it was.
            auto location = masterdata::racepointLocation(context.db(), o->id);
            if (o->latitude) {
                location.latitude =
                    masterdata::parseCoordinate(*o->latitude, masterdata::Axis::Latitude);
            }
            if (o->longitude) {
                location.longitude =
                    masterdata::parseCoordinate(*o->longitude, masterdata::Axis::Longitude);
            }
            masterdata::locateRacepoint(context.db(), o->id, location);
        };
    });

    auto* remove = racepoint->add_subcommand(
        "delete", translate("Command line", "Remove a racepoint no race uses, together with its "
                                            "distances"));
    remove->add_option("ID", o->id, translate("Command line", "Racepoint id"))->required();
    remove->add_flag("--yes", o->yes, translate("Command line", "Confirm the removal"));
    // Order matters: existence, then the in-use check, then the confirmation. A racepoint that a
    // race uses is refused even without --yes, and the question only appears for a racepoint that
    // could be deleted.
    remove->callback(afterParsing(context, [&context, o] {
        const auto name = existingRacepoint(context.db(), o->id);
        masterdata::checkRacepointUnused(context.db(), o->id);
        // The question includes how many distances will go with the racepoint, counted before the
        // delete.
        requireYes(o->yes, masterdata::deleteRacepointQuestion(
                               name, masterdata::racepointDistanceCount(context.db(), o->id)));
        masterdata::deleteRacepoint(context.db(), o->id);
    }));
}

// --- distances

struct DistanceOptions {
    // fancier is the optional filter of list and compute, while fancierId is the required
    // positional of set; likewise racepoint is set's id and racepointChoice is compute's id or
    // name.
    std::optional<int64_t> fancier;
    int64_t fancierId = 0;
    int64_t racepoint = 0;
    int64_t metres = 0;
    std::optional<std::string> racepointChoice;
    bool replace = false;
};

void addDistanceCommands(CLI::App& app, Context& context) {
    auto* distance =
        addCommandGroup(app, "distance", translate("Command line", "Loft distances in metres"));

    // One DistanceOptions object serves list, set and compute, and list and compute both bind
    // --fancier to the same member.
    auto o = std::make_shared<DistanceOptions>();
    auto* list = distance->add_subcommand(
        "list",
        translate("Command line",
                  "Stored distances; with --fancier every racepoint with that fancier's distance"));
    list->add_option("--fancier", o->fancier,
                     translate("Command line", "Registration of the fancier"));
    list->callback(afterParsing(context, [&context, o] {
        auto& db = context.db();
        // Here the header comes before the lookups, so an unknown --fancier still leaves the
        // header line on standard output before the error.
        printRow(context.out, {"Fancier", "Racepoint ID", "Racepoint", "Distance"});
        std::vector<masterdata::FancierName> fanciers;
        if (o->fancier) {
            const auto f = existingFancier(db, *o->fancier);
            fanciers.push_back({f.id, f.name, f.licence});
        } else {
            fanciers = masterdata::fanciersByNameAndLicence(db);
        }
        for (const auto& f : fanciers) {
            for (const auto& row : masterdata::showDistances(db, f.id)) {
                // Without --fancier only stored distances are printed; with it every racepoint row
                // appears and a missing distance leaves the last column empty. Example: fancier 7
                // with 1234 m to A and nothing to B prints A and B with --fancier 7, but only A
                // without it.
                if (!row.distance && !o->fancier) {
                    continue;
                }
                printRow(context.out,
                         {std::to_string(f.id), std::to_string(row.racepointId), row.racepoint,
                          row.distance ? std::to_string(*row.distance) : std::string()});
            }
        }
    }));

    auto* set = distance->add_subcommand(
        "set", translate("Command line", "Store one distance; 0 removes it"));
    set->add_option("FANCIER", o->fancierId,
                    translate("Command line", "Registration of the fancier"))
        ->required();
    set->add_option("RACEPOINT", o->racepoint, translate("Command line", "Racepoint id"))
        ->required();
    set->add_option("METRES", o->metres, translate("Command line", "Distance in whole metres"))
        ->required()
        ->check(CLI::Range(int64_t{0}, int64_t{999999999}));
    set->callback(afterParsing(context, [&context, o] {
        // Both ids are checked so that an unknown fancier or racepoint is refused by name instead
        // of being stored; note the argument order of storeDistance is racepoint, metres, fancier.
        existingFancier(context.db(), o->fancierId);
        existingRacepoint(context.db(), o->racepoint);
        masterdata::storeDistance(context.db(), o->racepoint, o->metres, o->fancierId);
    }));

    auto* compute = distance->add_subcommand(
        "compute",
        translate("Command line",
                  "Compute distances from the coordinates of lofts and racepoints: adds the "
                  "missing ones, lists the stored ones that differ by more than 1 m"));
    compute->add_option("--fancier", o->fancier,
                        translate("Command line", "Only this fancier (registration)"));
    compute->add_option("--racepoint", o->racepointChoice,
                        translate("Command line", "Only this racepoint (id or name)"));
    compute->add_flag(
        "--replace", o->replace,
        translate("Command line", "Replace stored distances that differ from the computed ones"));
    compute->callback(afterParsing(context, [&context, o] {
        auto& db = context.db();
        // Fields of scope that no option sets keep their defaults from DistanceScope; an option
        // narrows the computation to one fancier, one racepoint or one pair.
        masterdata::DistanceScope scope;
        if (o->fancier) {
            scope.fancierId = existingFancier(db, *o->fancier).id;
        }
        if (o->racepointChoice) {
            // Accepts an id or a name, as racepointArgument explains, and refuses either when it
            // names no racepoint.
            scope.racepointId = racepointArgument(db, *o->racepointChoice);
        }
        const auto summary =
            masterdata::computeDistances(db, scope,
                                         o->replace ? masterdata::DistanceWrite::ReplaceDiffering
                                                    : masterdata::DistanceWrite::KeepDiffering);
        context.out << masterdata::distanceSummaryText(summary);
    }));
}

// --- races

struct RaceOptions {
    int64_t id = 0;
    // Dates and times stay text as typed; nothing in this file checks their DDMMYY or HHMM form.
    std::optional<std::string> racepoint, basketing, date, time, overnightStart, overnightEnd;
    bool yes = false;
};

// With required true, used by add, the racepoint, both dates and the time must be given; the
// overnight options are never required, and update passes false so every field is optional.
void addRaceFields(CLI::App* command, RaceOptions& o, bool required) {
    auto* racepoint = command->add_option("--racepoint", o.racepoint,
                                          translate("Command line", "Racepoint id or name"));
    auto* basketing = command->add_option("--basketing", o.basketing,
                                          translate("Command line", "Basketing date DDMMYY"));
    auto* date =
        command->add_option("--date", o.date, translate("Command line", "Race date DDMMYY"));
    auto* time =
        command->add_option("--time", o.time, translate("Command line", "Release time HHMM"));
    command->add_option(
        "--overnight-start", o.overnightStart,
        translate("Command line", "Start of the overnight neutralisation HHMMSS (000000: none)"));
    command->add_option(
        "--overnight-end", o.overnightEnd,
        translate("Command line", "End of the overnight neutralisation HHMMSS (000000: none)"));
    if (required) {
        racepoint->required();
        basketing->required();
        date->required();
        time->required();
    }
}

void applyRaceFields(Database& db, const RaceOptions& o, masterdata::Race& race) {
    // The racepoint is resolved before any field is copied, so an unknown racepoint throws while
    // race is still unchanged.
    if (o.racepoint) {
        race.racepointId = racepointArgument(db, *o.racepoint);
    }
    const std::pair<const std::optional<std::string>*, std::string*> fields[] = {
        {&o.basketing, &race.basketingDate},
        {&o.date, &race.raceDate},
        {&o.time, &race.raceTime},
        {&o.overnightStart, &race.neutralisationStart},
        {&o.overnightEnd, &race.neutralisationEnd}};
    for (const auto& [option, field] : fields) {
        if (*option) {
            *field = **option;
        }
    }
}

void addRaceCommands(CLI::App& app, Context& context) {
    auto* race = addCommandGroup(app, "race", translate("Command line", "The races"));

    race->add_subcommand("list",
                         translate("Command line", "Every race, the latest first, tab-separated"))
        ->callback(afterParsingReader(context, [&context] {
            // Uses readDb through afterParsingReader, unlike the other commands, which use db
            // through afterParsing.
            const auto races = masterdata::loadRaces(context.readDb());
            printRow(context.out, {"ID", "Racepoint", "Bask Date", "Race Date", "Race Time",
                                   "Over Night Start", "Over Night End"});
            for (const auto& r : races) {
                printRow(context.out, {std::to_string(r.id), shown(r.flight),
                                       shown(r.basketingDate), shown(r.raceDate), shown(r.raceTime),
                                       textOr(r.neutralisationStart, "000000"),
                                       textOr(r.neutralisationEnd, "000000")});
            }
        }));

    auto [addCommand, add] = addOptionsCommand<RaceOptions>(
        *race, context, "add", translate("Command line", "Add a race; prints its id"),
        [](Context& context, const RaceOptions& options) {
            masterdata::Race r;
            // Set before applyRaceFields so that a given --overnight-start or --overnight-end
            // overrides the 000000 default.
            r.neutralisationStart = r.neutralisationEnd = "000000";
            applyRaceFields(context.db(), options, r);
            context.out << masterdata::saveRace(context.db(), r) << '\n';
        });
    addRaceFields(&addCommand, add, true);

    auto [updateCommand, update] = addOptionsCommand<RaceOptions>(
        *race, context, "update", translate("Command line", "Change the given fields of a race"),
        [](Context& context, const RaceOptions& options) {
            // loadRace returns an empty optional for an unknown id; only after it is found are the
            // given fields applied and the race saved back.
            auto r = masterdata::loadRace(context.db(), options.id);
            if (!r) {
                throw UserError(
                    translate("Command line", "There is no race with the id %1 !").arg(options.id));
            }
            applyRaceFields(context.db(), options, *r);
            masterdata::saveRace(context.db(), *r);
        });
    updateCommand.add_option("ID", update.id, translate("Command line", "Race id"))->required();
    addRaceFields(&updateCommand, update, false);

    auto [removeCommand, remove] = addOptionsCommand<RaceOptions>(
        *race, context, "delete",
        translate("Command line",
                  "Remove a race with its entered pigeons, clockings, archive and results"),
        [](Context& context, const RaceOptions& options) {
            // Existence is checked before the confirmation, so an unknown id is reported even when
            // --yes is missing.
            if (!masterdata::loadRace(context.db(), options.id)) {
                throw UserError(
                    translate("Command line", "There is no race with the id %1 !").arg(options.id));
            }
            requireYes(options.yes,
                       translate("Command line",
                                 "Do you want to delete the selected race from the database ? "
                                 "(All pigeons entered will be removed as well !)"));
            masterdata::deleteRace(context.db(), options.id);
        });
    removeCommand.add_option("ID", remove.id, translate("Command line", "Race id"))->required();
    removeCommand.add_flag("--yes", remove.yes, translate("Command line", "Confirm the removal"));
}

// --- settings

struct SettingsOptions {
    // Each optional marks whether its option was given; set changes only those settings.
    std::optional<std::string> line1, line2, validation, club, province, com;
    // Filled by CLI11 only after the range checks declared in addSettingsCommands pass.
    std::optional<int> snapshotsKept, snapshotDays;
    std::optional<std::string> snapshotBudget;
};

void checkLength(const std::optional<std::string>& value, const char* label, std::size_t longest) {
    // Length is counted with characterCount, not std::string::size. Example: --club with five
    // characters gives 5 > 4 and is refused. The label is translated only when the error is
    // raised, which is why callers pass it through ZEPHRA_TRANSLATE_NOOP.
    if (value && characterCount(*value) > longest) {
        throw UserError(translate("Command line", "%1 takes at most %2 characters !")
                            .arg(translate("Command line", label).str(), longest));
    }
}

void addSettingsCommands(CLI::App& app, Context& context) {
    auto* settings = addCommandGroup(
        app, "settings", translate("Command line", "The settings row of the installation"));

    settings
        ->add_subcommand("show",
                         translate("Command line", "Print the settings, one name=value a line"))
        ->callback(afterParsing(context, [&context] {
            // A database with no settings row has nothing to show and is refused.
            const auto row = masterdata::loadSettings(context.db());
            if (!row) {
                throw UserError(translate("Command line", "No Settings in the database !"));
            }
            context.out << "line1=" << row->line1 << '\n'
                        << "line2=" << row->line2 << '\n'
                        << "validation=" << row->validatie << '\n'
                        << "club=" << row->club << '\n'
                        << "province=" << row->province << '\n'
                        << "com=" << row->com << '\n';
            const auto limits = loadSnapshotLimits(context.db());
            context.out << "snapshots-kept=" << limits.kept << '\n'
                        << "snapshot-days=" << limits.days << '\n'
                        << "snapshot-budget-mb="
                        << (limits.budgetMegabytes > 0 ? std::to_string(limits.budgetMegabytes)
                                                       : std::string("auto"))
                        << '\n';
        }));

    auto o = std::make_shared<SettingsOptions>();
    auto* set = settings->add_subcommand(
        "set", translate("Command line",
                         "Change the given settings; the first change creates the settings row"));
    set->add_option("--line1", o->line1,
                    translate("Command line", "First title line of reports (30 characters)"));
    set->add_option("--line2", o->line2,
                    translate("Command line", "Second title line (30 characters)"));
    set->add_option(
        "--validation", o->validation,
        translate("Command line", "Prize percentage: its first two characters (10 characters)"));
    set->add_option("--club", o->club, translate("Command line", "Club code (4 characters)"));
    set->add_option("--province", o->province,
                    translate("Command line", "Province code (4 characters)"));
    set->add_option("--com", o->com, translate("Command line", "Serial port of the clock driver"))
        ->check(CLI::IsMember({"1", "2", "3", "4"}));
    set->add_option("--snapshots-kept", o->snapshotsKept,
                    translate("Command line",
                              "How many of the newest automatic snapshots are kept (default 20)"))
        ->check(CLI::Range(1, mostSnapshotsKept));
    set->add_option(
           "--snapshot-days", o->snapshotDays,
           translate(
               "Command line",
               "Besides those, the last snapshot of each of the last N days with any (default 7)"))
        ->check(CLI::Range(0, mostSnapshotDays));
    // The budget is read as the settings window reads it; only the empty text, which
    // leaves the window's box at automatic, is no value for the option.
    const CLI::Validator snapshotBudget(
        [](std::string& value) -> std::string {
            // CLI11 treats a non-empty returned string as the failure message and an empty one as
            // success, so the UserError thrown for blank text, or by parseSnapshotBudget, becomes
            // that message instead of leaving the validator.
            try {
                if (trim(value).empty()) {
                    throw UserError(translate("Snapshots", "The size budget of the snapshots "
                                                           "must be 1 to %1 MB, or automatic !")
                                        .arg(mostSnapshotBudgetMegabytes));
                }
                parseSnapshotBudget(value);
            } catch (const UserError& e) {
                return e.what();
            }
            return {};
        },
        "MB|auto");
    set->add_option("--snapshot-budget-mb", o->snapshotBudget,
                    translate("Command line",
                              "How many megabytes the snapshots may take together, the newest "
                              "always kept: a whole number from 1 to %1, or 'auto' for twice "
                              "the database's size (the default)")
                        .arg(mostSnapshotBudgetMegabytes))
        ->check(snapshotBudget);
    set->callback(afterParsing(context, [&context, o] {
        // All lengths are checked before the row is loaded or saved, so one overlong value stores
        // nothing.
        checkLength(o->line1, ZEPHRA_TRANSLATE_NOOP("Command line", "Line 1"), 30);
        checkLength(o->line2, ZEPHRA_TRANSLATE_NOOP("Command line", "Line 2"), 30);
        checkLength(o->validation, ZEPHRA_TRANSLATE_NOOP("Command line", "Validation"), 10);
        checkLength(o->club, ZEPHRA_TRANSLATE_NOOP("Command line", "Club - ID"), 4);
        checkLength(o->province, ZEPHRA_TRANSLATE_NOOP("Command line", "Province"), 4);
        // With no stored row, the new row starts with a single space in each of the five text
        // fields and an empty com, and the given options are applied to it.
        auto row = masterdata::loadSettings(context.db())
                       .value_or(masterdata::SettingsRow{" ", " ", " ", " ", " ", ""});
        const std::pair<const std::optional<std::string>*, std::string*> fields[] = {
            {&o->line1, &row.line1},
            {&o->line2, &row.line2},
            {&o->validation, &row.validatie},
            {&o->club, &row.club},
            {&o->province, &row.province}};
        for (const auto& [option, field] : fields) {
            if (*option) {
                *field = textOr(**option, " ");
            }
        }
        if (o->com) {
            row.com = *o->com;
        }
        // saveSettings runs on every set, so even a change of the snapshot options alone creates
        // the settings row when none exists.
        masterdata::saveSettings(context.db(), row);
        // Snapshot limits are loaded and saved only when one of their options was given; each
        // limit not given keeps its stored value.
        if (o->snapshotsKept || o->snapshotDays || o->snapshotBudget) {
            auto limits = loadSnapshotLimits(context.db());
            limits.kept = o->snapshotsKept.value_or(limits.kept);
            limits.days = o->snapshotDays.value_or(limits.days);
            if (o->snapshotBudget) {
                // Parsed again here for its value; the validator has already rejected text it
                // cannot parse.
                limits.budgetMegabytes = parseSnapshotBudget(*o->snapshotBudget);
            }
            saveSnapshotLimits(context.db(), limits);
        }
    }));
}

} // namespace

// Each function adds its own command group to app; all of them share the one Context, whose
// database and streams the callbacks use.
void addMasterDataCommands(CLI::App& app, Context& context) {
    addFancierCommands(app, context);
    addRacepointCommands(app, context);
    addDistanceCommands(app, context);
    addRaceCommands(app, context);
    addSettingsCommands(app, context);
}

} // namespace zephra::cli
