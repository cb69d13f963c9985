/*
 * Runs one command line, and the Context type carries its streams and database handles between the
 * commands and run(). run() takes --lang out first and serves the catalogues, then builds the
 * CLI11 app and parses. After a successful parse it calls the single action that afterParsing
 * stored, and maps each failure to Refused and each usage error to WrongUsage. db() opens the
 * writable database once. readDb() prefers that handle when it is open; otherwise it opens a
 * read-only one, falling back to db() for a missing file or an older schema. afterParsingReader
 * buffers a reading command's output and runs it a second time if a writer started during the
 * first run. On the way out, foldLog checkpoints the writable database's log.
 */
#include "cli/cli_context.h"

#include "cli/command_options.h"
#include "gui/i18n/catalogues.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/language.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database_error.h"
#include "lib/db/engine_errors.h"
#include "lib/db/upgrade.h"
#include "lib/snapshots/snapshots.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <sstream>
#include <thread>

namespace zephra::cli {

Context::Context(std::ostream& out_, std::ostream& err_, std::istream& in_)
    : out(out_), err(err_), in(in_) {}

DatabaseLocation Context::databaseLocation() const {
    // Passes the three sources that the --database help names: the option, ZEPHRA_DB and the
    // default path.
    return locateDatabase(databaseOption, std::getenv("ZEPHRA_DB"),
                          defaultDatabasePath(programDirectory(), userDataFolder()));
}

Database& Context::db(bool createIfMissing) {
    // Opened on the first call and cached; createIfMissing matters only on that first call.
    if (!db_) {
        db_ = openDatabase(databaseLocation(), createIfMissing);
    }
    return *db_;
}

Database& Context::readDb() {
    // Once the writable handle is open, reads go through it too, so a command sees its own writes.
    if (db_) {
        return *db_;
    }
    if (!reader_) {
        const auto location = databaseLocation();
        std::error_code ec;
        // Only a file known to be missing goes to db(). If existence cannot be checked (ec is
        // set), the read-only open is tried instead.
        if (!std::filesystem::exists(location.path, ec) && !ec) {
            // As db() does: a named file is refused, the default one made on first use.
            return db();
        }
        reader_ = std::make_unique<Database>(location.path, Database::ReadOnly{});
        // A file whose schema is older than the current one is not read as it is; the writable
        // path is taken instead.
        if (schemaVersion(reader_->sql()) < currentSchemaVersion) {
            reader_.reset();
            return db();
        }
    }
    return *reader_;
}

bool Context::readMayMix() const {
    // True only when a read-only handle is open and its database reports a writer started after
    // the handle was opened; afterParsingReader uses this to decide on a second run.
    return reader_ && reader_->writerStartedSinceOpened();
}

void Context::reopenReader() {
    if (reader_) {
        reader_->reopen();
    }
}

void Context::foldLog(std::chrono::milliseconds patience) {
    if (!db_) {
        return;
    }
    const auto until = std::chrono::steady_clock::now() + patience;
    try {
        // checkpoint() is called before the clock is looked at, so at least one attempt is always
        // made. With 10 ms pauses, one second of patience allows about a hundred attempts.
        while (!db_->checkpoint() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } catch (const std::exception&) {
        // The changes are committed in the log; the next program to fold it finds them.
    }
}

namespace {

// --lang is read before anything else, so that the help and every message of the
// command come in the chosen language. It may stand anywhere before a "--".
struct LanguageOption {
    std::optional<std::string> value;
    bool missingValue = false;
};

// Scans up to the first "--" and removes each --lang found, in either the "--lang X" or the
// "--lang=X" form, so a later one overrides an earlier one. For {"--lang", "nl", "calc"} the value
// is "nl" and {"calc"} remains. A trailing "--lang" sets missingValue instead.
LanguageOption takeLanguageOption(std::vector<std::string>& args) {
    LanguageOption option;
    for (auto arg = args.begin(); arg != args.end() && *arg != "--";) {
        if (*arg == "--lang") {
            if (std::next(arg) == args.end()) {
                option.missingValue = true;
                args.erase(arg);
                break;
            }
            option.value = *std::next(arg);
            arg = args.erase(arg, std::next(arg, 2));
        } else if (arg->starts_with("--lang=")) {
            option.value = arg->substr(7);
            arg = args.erase(arg);
        } else {
            ++arg;
        }
    }
    return option;
}

// The labels CLI11 prints around the help, in the operator's language.
struct HelpLabel {
    const char* key;
    const char* text;
};
// The keys are the label names CLI11's formatter looks up; each text is translated when the
// formatter is built.
constexpr HelpLabel helpLabels[] = {
    {"Usage", ZEPHRA_TRANSLATE_NOOP("Command line", "Usage")},
    {"OPTIONS", ZEPHRA_TRANSLATE_NOOP("Command line", "OPTIONS")},
    {"SUBCOMMAND", ZEPHRA_TRANSLATE_NOOP("Command line", "SUBCOMMAND")},
    {"SUBCOMMANDS", ZEPHRA_TRANSLATE_NOOP("Command line", "SUBCOMMANDS")},
    {"Positionals", ZEPHRA_TRANSLATE_NOOP("Command line", "Positionals")},
    {"REQUIRED", ZEPHRA_TRANSLATE_NOOP("Command line", "REQUIRED")},
    {"Env", ZEPHRA_TRANSLATE_NOOP("Command line", "Env")},
    {"Needs", ZEPHRA_TRANSLATE_NOOP("Command line", "Needs")},
    {"Excludes", ZEPHRA_TRANSLATE_NOOP("Command line", "Excludes")},
    {"TEXT", ZEPHRA_TRANSLATE_NOOP("Command line", "TEXT")},
    {"INT", ZEPHRA_TRANSLATE_NOOP("Command line", "INT")},
    {"UINT", ZEPHRA_TRANSLATE_NOOP("Command line", "UINT")},
    {"FLOAT", ZEPHRA_TRANSLATE_NOOP("Command line", "FLOAT")},
};

std::shared_ptr<CLI::Formatter> translatedFormatter() {
    auto formatter = std::make_shared<CLI::Formatter>();
    for (const auto& label : helpLabels) {
        formatter->label(label.key, translate("Command line", label.text));
    }
    return formatter;
}

// The option and command groups carry the names CLI11 gives them; they are put in the
// operator's language once every command is added.
void translateGroups(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        // Only the default group name is relabelled; options placed in a named group keep it.
        if (option->get_group() == "Options") {
            option->group(translate("Command line", "Options"));
        }
    }
    // The predicate that accepts everything returns every subcommand, and the recursion reaches
    // nested commands too.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        if (command->get_group() == "Subcommands") {
            command->group(translate("Command line", "Subcommands"));
        }
        translateGroups(*command);
    }
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::istream& in) {
    std::vector<std::string> remaining = args;
    const LanguageOption languageOption = takeLanguageOption(remaining);
    // The refusal of a language comes in the environment's.
    const Language environmentLanguage = languageFromEnvironment(std::getenv);
    // A --lang value that names no available language gives an empty optional, which is refused
    // below; without --lang the environment decides.
    const auto language = languageOption.value ? languageOfLocale(*languageOption.value)
                                               : std::optional<Language>(environmentLanguage);
    // Falling back to the environment's language makes a catalogue available even for the refusal
    // of an unknown language.
    const i18n::Catalogues catalogues(language.value_or(environmentLanguage));
    catalogues.serveLibrary();
    // Both refusals come after serveLibrary() so that they are printed translated.
    if (languageOption.missingValue) {
        err << translate("Command line", "--lang needs a language: en, nl, fr or de.").str()
            << '\n';
        return WrongUsage;
    }
    if (!language) {
        err << translate("Command line",
                         "The language %1 is not available; choose en, nl, fr or de.")
                   .arg(*languageOption.value)
                   .str()
            << '\n';
        return WrongUsage;
    }

    // Text output shows numbers and dates as the chosen language writes them; JSON and CSV
    // output never follow it.
    setDisplayStyle(displayLocale(languageCode(*language), std::getenv));

    Context context(out, err, in);
    CLI::App app{
        translate("Command line",
                  "Zephra race calculator: the race operations for scripts and batch use."),
        "zephra-cli"};
    app.formatter(translatedFormatter());
    app.set_help_flag("-h,--help", translate("Command line", "Print this help message and exit"));
    bool showVersion = false;
    app.add_flag("--version", showVersion, translate("Command line", "Print the version and exit"));
    // Read before the parser sees the rest (takeLanguageOption); listed here for the help.
    std::string languageShown;
    app.add_option("--lang", languageShown,
                   translate("Command line", "Language of the messages and help: en, nl, fr or "
                                             "de (default: from LANGUAGE, LC_ALL, LC_MESSAGES "
                                             "and LANG)"));
    app.add_option("--database", context.databaseOption,
                   translate("Command line",
                             "Database file (default: $ZEPHRA_DB, else zephra.mdb beside the "
                             "program when its folder is writable, else in "
                             "~/.local/share/Zephra); a named file must exist, except for init"))
        ->check([](const std::string& value) {
            // An empty --database value is refused at parse time with the database's own message.
            return value.empty() ? translate("Database", emptyDatabaseOptionMessage).str()
                                 : std::string();
        });
    // No command or one, never two; the missing-command case is reported after parsing, with the
    // help.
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
    addPublishCommands(app, context);
    refuseOtherThanWholeNumbers(app);
    translateGroups(app);

    // A NUL byte cannot come from a command line, but a caller of run() could pass one; the
    // value would end at it wherever it is read as a C string.
    for (const auto& arg : remaining) {
        if (arg.find('\0') != std::string::npos) {
            err << translate("Command line", "The argument \"%1\" holds a NUL byte: it is refused.")
                       .arg(quotedValue(arg))
                       .str()
                << '\n';
            return WrongUsage;
        }
    }
    // CLI11's parse of a vector takes the arguments last-first, so the list is reversed before it
    // is handed over.
    std::vector<std::string> reversed(remaining.rbegin(), remaining.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e, out, err);
        // app.exit returns 0 for requests such as --help that end the parse without error; those
        // count as Done.
        return code == 0 ? Done : WrongUsage;
    }
    if (showVersion) {
        out << "zephra-cli " << ZEPHRA_VERSION << '\n';
        return Done;
    }
    if (app.get_subcommands().empty()) {
        err << translate("Command line", "A command is required.").str() << '\n' << app.help();
        return WrongUsage;
    }
    // Snapshots dropped for size are told on the error stream, beside the command's work.
    struct NoticeListener {
        // Installs the note printer for the length of the command and puts the previous one back
        // in the destructor, also when the command throws.
        explicit NoticeListener(std::ostream& err)
            : previous(setSnapshotNotice([&err](const std::string& note) {
                  err << translate("Command line", "Note: %1").arg(note).str() << '\n';
              })) {}
        ~NoticeListener() { setSnapshotNotice(std::move(previous)); }
        SnapshotNotice previous;
    } notices(err);
    // Whatever the command wrote is in the file itself before it ends, even when it fails
    // half way or another program holds the file open.
    struct LogFolder {
        Context& context;
        // The destructor runs on every return below, including the refusals, and before the notice
        // listener is restored.
        ~LogFolder() { context.foldLog(std::chrono::seconds(1)); }
    } folder{context};
    try {
        // Holds the work that the parsed command's callback stored. The version and
        // missing-command checks above return before it runs.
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
        err << translate("Command line", "Error: %1").arg(e.what()).str() << '\n';
        return Refused;
    }
    return Done;
}

std::function<void()> afterParsing(Context& context, std::function<void()> action) {
    // The returned callback only records the action, so nothing runs when parsing fails or stops
    // for help; run() calls the stored action afterwards.
    return [&context, action = std::move(action)] { context.action = action; };
}

std::function<void()> afterParsingReader(Context& context, std::function<void()> action) {
    return afterParsing(context, [&context, action = std::move(action)] {
        // At most two runs. The first run's output and any failure are held until the read is
        // known not to mix; if it may, the reader is reopened and the command runs again. The
        // second run's output and failure are passed on as they are.
        for (int attempt = 0;; ++attempt) {
            std::ostringstream held;
            std::exception_ptr failure;
            {
                struct HeldOutput {
                    std::ostream& out;
                    std::streambuf* previous;
                    ~HeldOutput() { out.rdbuf(previous); }
                } holding{context.out, context.out.rdbuf(held.rdbuf())};
                try {
                    action();
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            if (attempt == 0 && context.readMayMix()) {
                context.reopenReader();
                continue;
            }
            context.out << held.str();
            if (failure) {
                std::rethrow_exception(failure);
            }
            return;
        }
    });
}

void warnAboutClockings(Context& context, const calc::ClockingWarnings& warnings) {
    if (!warnings.empty()) {
        // The message is given the larger of the two list sizes as its count.
        const auto all = std::max(warnings.notComputed.size(), warnings.noDistance.size());
        context.err << translate("Command line", "Warning: %1")
                           .arg(calc::clockingWarning(warnings, all))
                           .str()
                    << '\n';
    }
}

} // namespace zephra::cli
