/*
 * Adds the commands that move race data between files and the database. These are export-rdt and
 * import-rdt for race data files, rdt-info for a file's header and counts, and html for a race's
 * result page. Both transfer commands read their password with readPassword from the context's
 * input stream, only when the action runs. html is the one command here that goes through
 * afterParsingReader and readDb, so its work may run twice. The other three use afterParsing.
 */
#include "cli/cli_context.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_import.h"
#include "lib/exchange/rdt_file.h"
#include "lib/exchange/result_page.h"

#include <fmt/format.h>
#include <istream>
#include <ostream>

namespace zephra::cli {

namespace {

// The password is the first line of standard input: never an argument, where other
// users could read it in the process list, and never written anywhere.
std::string readPassword(std::istream& in) {
    std::string line;
    // No line at all (empty input) yields an empty password, which is left to the checks of the
    // calling command.
    if (!std::getline(in, line)) {
        return {};
    }
    // Strips any trailing CR and LF, so a line ended Windows-style gives the same password.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    // A NUL byte would end the password early wherever it is read as a C string.
    if (line.find('\0') != std::string::npos) {
        throw UserError(
            translate("Command line", "Line 1 of standard input holds a NUL byte: it is refused."));
    }
    // Other characters are kept as they are, including leading and trailing spaces.
    return line;
}

} // namespace

void addExchangeCommands(CLI::App& app, Context& context) {
    {
        auto* cmd = app.add_subcommand(
            "export-rdt",
            translate("Command line",
                      "Write the entered pigeons and clockings of a race to its race data "
                      "file (.rdt); prints the path written"));
        auto raceId = std::make_shared<int64_t>(0);
        auto folder = std::make_shared<std::string>(".");
        // Required, so the command line has to state that the password comes from standard input.
        auto fromStdin = std::make_shared<bool>(false);
        cmd->add_option("RACE", *raceId, translate("Command line", "Race ID"))->required();
        cmd->add_option("--folder", *folder,
                        translate("Command line", "Folder to write the file in (default: here)"));
        cmd->add_flag("--password-stdin", *fromStdin,
                      translate("Command line", "Read the password (exactly 8 characters) from "
                                                "the first line of standard input"))
            ->required();
        // The callback keeps every bound value alive as long as the command exists.
        cmd->callback(afterParsing(context, [&context, raceId, folder, fromStdin] {
            const std::string password = readPassword(context.in);
            // Checked before the database is opened or any file is written.
            exchange::checkExportPassword(password);
            // Written all the same; what the file cannot hold is listed.
            const auto losses = exchange::exportTextLosses(context.db(), *raceId);
            const auto result = exchange::exportRace(context.db(), *raceId, *folder, password);
            if (!losses.empty()) {
                context.err << translate("Command line", "Warning: %1")
                                   .arg(exchange::textLossesText(losses))
                                   .str();
            }
            // The path of the file actually written goes to the output, on one line.
            context.out << result.file.string() << '\n';
        }));
    }
    {
        auto* cmd = app.add_subcommand(
            "rdt-info",
            translate("Command line",
                      "Print the header characters and the record counts of a race data file"));
        auto file = std::make_shared<std::string>();
        cmd->add_option("FILE", *file, translate("Command line", "Race data file"))->required();
        cmd->callback(afterParsing(context, [&context, file] {
            // Reads only the file's layout; this command never opens the database.
            const auto layout = exchange::readRdtLayout(*file);
            context.out
                << translate("Command line", "Header: %1")
                       .arg(windows1252ToUtf8(blankControlCharacters(layout.header.text())))
                       .str()
                << '\n'
                << translate("Command line", "Entered pigeons: %1").arg(layout.pigeonCount).str()
                << '\n'
                << translate("Command line", "Clockings: %1").arg(layout.clockCount).str() << '\n';
        }));
    }
    {
        auto* cmd = app.add_subcommand(
            "import-rdt",
            translate("Command line",
                      "Add the entered pigeons and clockings of a race data file to a race"));
        auto file = std::make_shared<std::string>();
        auto raceId = std::make_shared<int64_t>(0);
        auto fromStdin = std::make_shared<bool>(false);
        cmd->add_option("FILE", *file, translate("Command line", "Race data file"))->required();
        cmd->add_option("--race", *raceId,
                        translate("Command line", "ID of the race that receives the data"))
            ->required();
        cmd->add_flag(
               "--password-stdin", *fromStdin,
               translate("Command line",
                         "Read the password given at export from the first line of standard input"))
            ->required();
        cmd->callback(afterParsing(context, [&context, file, raceId, fromStdin] {
            const std::string password = readPassword(context.in);
            // The password is read and passed as it is; importRace receives it along with the file
            // and target race.
            const auto result = exchange::importRace(context.db(), *file, *raceId, password);
            context.out << translate("Command line",
                                     "Imported from %1: %2 fanciers, %3 distances, %4 "
                                     "entered pigeons and %5 clockings added")
                               .arg(result.header, result.fanciers, result.distances,
                                    result.pigeons, result.clockings)
                               .str()
                        << '\n';
        }));
    }
    {
        auto* cmd = app.add_subcommand(
            "html", translate("Command line", "Write the result of a race as an HTML page"));
        auto raceId = std::make_shared<int64_t>(0);
        auto category = std::make_shared<std::string>();
        auto out = std::make_shared<std::string>();
        cmd->add_option("RACE", *raceId, translate("Command line", "Race ID"))->required();
        // IsMember restricts the value to these four names before the action runs.
        cmd->add_option("--category", *category,
                        translate("Command line", "The list: young, yearling, old or all"))
            ->required()
            ->check(CLI::IsMember({"young", "yearling", "old", "all"}));
        cmd->add_option("--out", *out, translate("Command line", "The page file to write"))
            ->required();
        // Held back and possibly run again by afterParsingReader, so this work must give the same
        // result when repeated.
        cmd->callback(afterParsingReader(context, [&context, raceId, category, out] {
            const auto page = exchange::buildResultPage(context.readDb(), *raceId,
                                                        *exchange::pageCategoryFromName(*category),
                                                        exchange::todayText());
            // Takes the database's path too, which readDb opened.
            exchange::writeResultPage(*out, page, context.readDb().path());
            // Echoes the --out value as it was typed, not a resolved path.
            context.out << *out << '\n';
        }));
    }
}

} // namespace zephra::cli
