#pragma once

#include "lib/calc/velocity.h"
#include "lib/db/database.h"
#include "lib/db/database_location.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zephra::cli {

// What every command needs: the database (opened on first use, at the path the
// options and environment name) and the streams to write to.
class Context {
public:
    Context(std::ostream& out, std::ostream& err, std::istream& in);

    std::optional<std::string> databaseOption;
    std::ostream& out;
    std::ostream& err;
    std::istream& in;

    // The file the options and environment name, else zephra.mdb beside the program
    // or in the user's data folder.
    DatabaseLocation databaseLocation() const;
    std::filesystem::path databasePath() const { return databaseLocation().path; }
    // Opens the database on first use. A named file that does not exist is refused
    // unless createIfMissing (init) is set.
    Database& db(bool createIfMissing = false);
    // Opens the database only to read it, on first use, leaving nothing beside the file
    // (see Database::ReadOnly); the connection db() opened when there is one. A file of an
    // older release is opened by db(), which brings it up to date.
    Database& readDb();
    // True when the command's reading connection read the file alone and a program that
    // writes opened the file meanwhile (Database::writerStartedSinceOpened); the read
    // is then made again through the writer's log, after reopenReader().
    bool readMayMix() const;
    void reopenReader();
    // Folds what the command wrote into the file itself, so that a copy of the file alone
    // holds it, even while other programs have it open. Waits a moment for readers that
    // still need the older state, never for longer than `patience`.
    void foldLog(std::chrono::milliseconds patience);

    // The action of the chosen command, set by its callback; run after parsing.
    std::function<void()> action;

private:
    std::unique_ptr<Database> db_;
    std::unique_ptr<Database> reader_;
};

// The clockings a run could not compute and those without a distance, every one named
// on the error stream; the command still succeeds.
void warnAboutClockings(Context& context, const calc::ClockingWarnings& warnings);

// A command's callback that leaves `action` as the work to run: CLI11 calls it once the
// command's options are read, and the work runs after the whole command line is parsed
// and checked. `action` owns what it captures, the values the options are bound to too.
std::function<void()> afterParsing(Context& context, std::function<void()> action);

// The same for a command that only reads the database through readDb(): what it writes to
// the output is held back until its read is known to be whole, and the work is done once
// more when a writer started on the file during a read of the file alone.
std::function<void()> afterParsingReader(Context& context, std::function<void()> action);

// A command whose options fill one struct, with the struct to bind them to. The struct
// lives as long as the command; `run(context, options)` is the command's work, left in
// context.action once its options are read (see afterParsing).
template <class Options> struct OptionsCommand {
    CLI::App& command;
    Options& options;
};
template <class Options, class Run>
OptionsCommand<Options>
addOptionsCommand(CLI::App& parent, Context& context, const std::string& name,
                  const std::string& description, Run run,
                  std::function<void()> (*after)(Context&, std::function<void()>) = afterParsing) {
    auto options = std::make_shared<Options>();
    auto* command = parent.add_subcommand(name, description);
    command->callback(after(context, [&context, options, run] { run(context, *options); }));
    return {*command, *options};
}
// The same for a command that only reads the database (see afterParsingReader).
template <class Options, class Run>
OptionsCommand<Options> addOptionsReaderCommand(CLI::App& parent, Context& context,
                                                const std::string& name,
                                                const std::string& description, Run run) {
    return addOptionsCommand<Options>(parent, context, name, description, run, afterParsingReader);
}

// Exit codes of every command.
enum ExitCode { Done = 0, Refused = 1, WrongUsage = 2 };

// Each subsystem adds its commands to the application. A command's callback stores
// its work in context.action (see afterParsing); UserError thrown there becomes exit
// code 1.
void addCoreCommands(CLI::App& app, Context& context);
void addCalcCommands(CLI::App& app, Context& context);
void addMasterDataCommands(CLI::App& app, Context& context);
void addClockingCommands(CLI::App& app, Context& context);
void addReadoutCommands(CLI::App& app, Context& context);
void addProcessingCommands(CLI::App& app, Context& context);
void addExchangeCommands(CLI::App& app, Context& context);
void addSnapshotCommands(CLI::App& app, Context& context);
void addLiveCommands(CLI::App& app, Context& context);
void addPublishCommands(CLI::App& app, Context& context);

// Parses and runs one command line; returns the exit code.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::istream& in);

} // namespace zephra::cli
