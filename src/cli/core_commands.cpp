/*
 * Adds the init and convert-jet commands, each running its work through afterParsing after the
 * whole command line is parsed. init opens the database while allowing it to be created, then
 * prints its path. convert-jet converts a Jet file into a new database file and prints the
 * conversion's summary.
 */
#include "cli/cli_context.h"
#include "lib/core/translation.h"
#include "lib/jet/jet_conversion.h"

#include <memory>
#include <ostream>

namespace zephra::cli {

void addCoreCommands(CLI::App& app, Context& context) {
    auto* init = app.add_subcommand(
        "init", translate("Command line", "Create or upgrade the database and print its path"));
    // Passing true is what lets init create a missing file; other commands refuse it.
    init->callback(afterParsing(
        context, [&context] { context.out << context.db(true).path().string() << '\n'; }));

    auto* convert = app.add_subcommand(
        "convert-jet",
        translate("Command line",
                  "Convert a Jet (Access) database into a new database of this program"));
    // Held by shared pointers that the callback captures, so the bound strings outlive this
    // function.
    auto jetFile = std::make_shared<std::string>();
    auto target = std::make_shared<std::string>();
    convert
        ->add_option("JETFILE", *jetFile,
                     translate("Command line", "The Jet database (.mdb) to convert"))
        ->required();
    convert
        ->add_option("--out", *target,
                     translate("Command line", "The new database to write; it must not exist yet"))
        ->required();
    convert->callback(afterParsing(context, [&context, jetFile, target] {
        const auto summary = convertJetDatabase(*jetFile, *target);
        // Every line of the summary; a file of some other program is said on both.
        context.out << describeConversion(summary);
        // The summary's flag turns into one extra warning line on the error stream; the conversion
        // still succeeds.
        if (!summary.holdsClubTables) {
            context.err << translate("Command line", "Warning: %1.")
                               .arg(translate("Jet", noClubTables).str())
                               .str()
                        << '\n';
        }
    }));
}

} // namespace zephra::cli
