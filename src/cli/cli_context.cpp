#include "cli/cli_context.h"

#include "lib/core/errors.h"
#include "lib/db/database_error.h"
#include "lib/db/engine_errors.h"
#include "lib/snapshots/snapshots.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>

namespace zephra::cli {

Context::Context(std::ostream& out_, std::ostream& err_, std::istream& in_)
    : out(out_), err(err_), in(in_) {}

DatabaseLocation Context::databaseLocation() const {
    return locateDatabase(databaseOption, std::getenv("ZEPHRA_DB"),
                          defaultDatabasePath(programDirectory(), userDataFolder()));
}

Database& Context::db(bool createIfMissing) {
    if (!db_) {
        db_ = openDatabase(databaseLocation(), createIfMissing);
    }
    return *db_;
}

namespace {

// The parser reads a whole number past the range of its option as the largest value it
// can hold, so a mistyped id or count would quietly become another one. Every whole
// number option refuses such a value instead, naming it.
const CLI::Validator wholeNumberInRange(
    [](std::string& value) -> std::string {
        std::string_view digits = value;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return {}; // not a decimal number: the parser judges it
        }
        int64_t number = 0;
        const char* first = value.data() + (value.front() == '+' ? 1 : 0);
        const auto result = std::from_chars(first, value.data() + value.size(), number);
        if (result.ec == std::errc::result_out_of_range) {
            return fmt::format("{} is too large a number", value);
        }
        return {};
    },
    "", "whole number in range");

void refuseNumbersOutOfRange(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        const std::string type = option->get_type_name();
        if (type == "INT" || type == "UINT") {
            option->check(wholeNumberInRange);
        }
    }
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        refuseNumbersOutOfRange(*command);
    }
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::istream& in) {
    Context context(out, err, in);
    CLI::App app{"Zephra race calculator: the race operations for scripts and batch use.",
                 "zephra-cli"};
    bool showVersion = false;
    app.add_flag("--version", showVersion, "Print the version and exit");
    app.add_option("--database", context.databaseOption,
                   "Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when "
                   "its folder is writable, else in ~/.local/share/Zephra); a named file must "
                   "exist, except for init")
        ->check([](const std::string& value) {
            return value.empty() ? std::string(emptyDatabaseOptionMessage) : std::string();
        });
    app.require_subcommand(0, 1);

    addCoreCommands(app, context);
    addCalcCommands(app, context);
    addMasterDataCommands(app, context);
    addClockingCommands(app, context);
    addReadoutCommands(app, context);
    addProcessingCommands(app, context);
    addExchangeCommands(app, context);
    addSnapshotCommands(app, context);
    addLiveCommands(app, context);
    refuseNumbersOutOfRange(app);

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
    // Snapshots dropped for size are told on the error stream, beside the command's work.
    struct NoticeListener {
        explicit NoticeListener(std::ostream& err)
            : previous(setSnapshotNotice(
                  [&err](const std::string& note) { err << "Note: " << note << '\n'; })) {}
        ~NoticeListener() { setSnapshotNotice(std::move(previous)); }
        SnapshotNotice previous;
    } notices(err);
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
    } catch (const SQLite::Exception& e) {
        err << failureMessage(e, context.databasePath()) << '\n';
        return Refused;
    } catch (const std::exception& e) {
        err << "Error: " << e.what() << '\n';
        return Refused;
    }
    return Done;
}

void warnAboutClockings(Context& context, const calc::ClockingWarnings& warnings) {
    if (!warnings.empty()) {
        const auto all = std::max(warnings.notComputed.size(), warnings.noDistance.size());
        context.err << "Warning: " << calc::clockingWarning(warnings, all) << '\n';
    }
}

} // namespace zephra::cli
