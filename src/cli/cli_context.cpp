#include "cli_context.h"

#include "core/errors.h"

#include <cstdlib>
#include <iostream>

namespace zephra::cli {

Context::Context(std::ostream& out_, std::ostream& err_, std::istream& in_)
    : out(out_), err(err_), in(in_) {}

std::filesystem::path Context::databasePath() const {
    return resolveDatabasePath(databaseOption, std::getenv("ZEPHRA_DB"), programDirectory());
}

Database& Context::db() {
    if (!db_) {
        db_ = std::make_unique<Database>(databasePath());
    }
    return *db_;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::istream& in) {
    Context context(out, err, in);
    CLI::App app{"Zephra race calculator: the race operations for scripts and batch use.",
                 "zephra-cli"};
    bool showVersion = false;
    app.add_flag("--version", showVersion, "Print the version and exit");
    app.add_option("--database", context.databaseOption,
                   "Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program)");
    app.require_subcommand(0, 1);

    addCoreCommands(app, context);
    addCalcCommands(app, context);
    addMasterDataCommands(app, context);
    addClockingCommands(app, context);
    addReadoutCommands(app, context);
    addProcessingCommands(app, context);
    addExchangeCommands(app, context);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e, out, err);
        return code == 0 ? Done : WrongUsage;
    }
    if (showVersion) {
        out << "zephra-cli " << ZEPHRA_VERSION << '\n';
        return Done;
    }
    if (app.get_subcommands().empty()) {
        err << "A command is required.\n" << app.help();
        return WrongUsage;
    }
    try {
        if (context.action) {
            context.action();
        }
    } catch (const UserError& e) {
        err << e.what() << '\n';
        return Refused;
    } catch (const DatabaseError& e) {
        err << e.what() << '\n';
        return Refused;
    } catch (const std::exception& e) {
        err << "Error: " << e.what() << '\n';
        return Refused;
    }
    return Done;
}

} // namespace zephra::cli
