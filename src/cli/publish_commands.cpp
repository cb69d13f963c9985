/*
 * Registers the publish command, which sends the live-results static site either to a local folder
 * or to a remote host, once or continuously. publishSite checks the option combination and then
 * takes one of three paths: writeSiteFolder for a folder, a single SitePublisher run for a host,
 * or watch, which runs LivePublishing until SIGINT or SIGTERM. The password comes from the first
 * line of standard input or from the ZEPHRA_PUBLISH_PASSWORD variable. Progress lines carry the
 * local time of day and end with std::endl, so each one is flushed as soon as it is written during
 * a long watch.
 */
#include "cli/cli_context.h"
#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/publish/live_publishing.h"
#include "lib/publish/static_site.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <istream>
#include <ostream>
#include <pthread.h>
#include <string>

namespace zephra::cli {

namespace {

// The variable the password is read from when it does not come on standard input.
constexpr const char* passwordVariable = "ZEPHRA_PUBLISH_PASSWORD";

// CLI11 does not keep --to and --folder apart; publishSite requires exactly one of them and
// rejects --watch and --resend where they do not apply.
struct PublishOptions {
    std::string to;
    std::string folder;
    std::string user;
    bool passwordStdin = false;
    std::string knownHosts;
    std::string caFile;
    std::string acceptHostKey;
    bool watch = false;
    bool insecureFtp = false;
    bool resend = false;
};

// Only the first line of standard input is consumed. A trailing carriage return is removed so that
// a CRLF line gives the same password, and an unset variable yields an empty password.
std::string passwordOf(Context& context, const PublishOptions& options) {
    if (options.passwordStdin) {
        std::string line;
        std::getline(context.in, line);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }
    const char* value = std::getenv(passwordVariable);
    return value != nullptr ? value : "";
}

// localtime_r writes into a local struct instead of shared static storage; 16 bytes hold
// "HH:MM:SS" and its terminating zero.
std::string timeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

void tellPublished(Context& context, const publish::PublishReport& report,
                   const std::string& address) {
    // Zero files sent means the host already holds the current site, and that is reported instead
    // of a transfer.
    if (report.filesSent == 0) {
        context.out << translate("Command line", "%1: the site at %2 is up to date.")
                           .arg(timeOfDay(), address)
                           .str()
                    << std::endl;
        return;
    }
    // The numbers are converted to strings before being handed to arg.
    context.out << translate("Command line", "%1: published %2 of %3 files (%4 bytes) to %5.")
                       .arg(timeOfDay(), std::to_string(report.filesSent),
                            std::to_string(report.siteFiles), std::to_string(report.bytesSent),
                            address)
                       .str()
                << std::endl;
}

// Publishes after each change until SIGINT or SIGTERM. They are blocked on this thread and
// taken while it waits, so that a publication in progress ends at its next wait.
void watch(Context& context, publish::PublishTarget target, publish::UploadOptions upload) {
    // Blocking SIGINT and SIGTERM keeps them from ending the process: they stay pending until
    // sigtimedwait takes them. The previous mask is restored by RestoreSignals on every exit,
    // including the UserError thrown below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    struct RestoreSignals {
        const sigset_t& previous;
        ~RestoreSignals() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    } restore{previous};

    // A signal that came during a transfer ends it; the wait below then takes the signal.
    upload.stopping = [] {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
    };
    const auto address = target.address();
    // The address and the state folder are taken from target before it is moved into
    // LivePublishing.
    const auto state = publish::publishStateFolder(target, upload.user);
    publish::LivePublishingOptions options;
    // With stopWhenRefused, a refusal ends the run and run returns false; the refusal message then
    // becomes the error.
    options.stopWhenRefused = true;
    publish::LivePublishing publishing(context.databasePath(), std::move(target), std::move(upload),
                                       state, options);
    context.out << translate("Command line",
                             "Publishing the live results to %1 after each change. Press Ctrl+C "
                             "to stop.")
                       .arg(address)
                       .str()
                << std::endl;
    std::string refusal;
    const bool finished = publishing.run(
        [&](std::chrono::milliseconds time) {
            // Splits the wait into whole seconds and nanoseconds: 10500 ms gives 10 s and 500 ms,
            // that is 500000000 ns. sigtimedwait returns a negative value when the time runs out,
            // so true means no stop signal was taken.
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
            const timespec timeout{static_cast<time_t>(seconds.count()),
                                   static_cast<long>((time - seconds).count() * 1000000)};
            return sigtimedwait(&stopSignals, nullptr, &timeout) < 0;
        },
        [&](const publish::PublishEvent& event) {
            if (event.kind == publish::PublishEvent::Kind::Published) {
                if (event.recovered) {
                    context.out << translate("Command line", "%1: the host answers again.")
                                       .arg(timeOfDay())
                                       .str()
                                << std::endl;
                }
                tellPublished(context, event.report, address);
            } else if (event.refused) {
                // The message is only kept here; it is thrown as a UserError once run has
                // returned.
                refusal = event.message;
            } else {
                // A failure that is not a refusal is written to the error stream and publishing
                // goes on.
                context.err << translate("Command line",
                                         "%1: publishing failed: %2 (trying again; told once)")
                                   .arg(timeOfDay(), event.message)
                                   .str()
                            << std::endl;
            }
        });
    if (!finished) {
        throw UserError(refusal);
    }
    context.out << translate("Command line", "Stopped.").str() << std::endl;
}

void publishSite(Context& context, const PublishOptions& options) {
    // Exactly one of --to and --folder is required: both empty and both given have equal
    // emptiness, and both are refused.
    if (options.to.empty() == options.folder.empty()) {
        throw UserError(
            translate("Command line", "Name either --to ADDRESS or --folder FOLDER.").str());
    }
    if (!options.folder.empty()) {
        if (options.watch) {
            throw UserError(translate("Command line", "--watch publishes to --to only.").str());
        }
        const auto written =
            publish::writeSiteFolder(publish::liveSiteFiles(context.readDb()), options.folder);
        context.out << translate("Command line", "Wrote %1 files of the live site to %2.")
                           .arg(std::to_string(written.size()), options.folder)
                           .str()
                    << '\n';
        return;
    }
    auto target = publish::parsePublishTarget(options.to, options.insecureFtp);
    publish::UploadOptions upload;
    // An explicit --user takes precedence over the user parsed from the --to address.
    upload.user = options.user.empty() ? target.user : options.user;
    upload.password = passwordOf(context, options);
    upload.knownHosts = options.knownHosts;
    upload.caFile = options.caFile;
    upload.acceptHostKey = options.acceptHostKey;
    if (options.watch) {
        // --resend with --watch is refused before the watch starts.
        if (options.resend) {
            throw UserError(
                translate("Command line", "--resend publishes once; run it without --watch.")
                    .str());
        }
        watch(context, std::move(target), std::move(upload));
        return;
    }
    const auto address = target.address();
    // Computed before target and upload are moved into the publisher.
    const auto state = publish::publishStateFolder(target, upload.user);
    publish::SitePublisher publisher(std::move(target), std::move(upload), state);
    if (options.resend) {
        // Forgetting what the host is known to hold makes this publication send every file again.
        publisher.forgetHost();
    }
    tellPublished(context, publisher.publish(publish::liveSiteFiles(context.readDb())), address);
}

} // namespace

// addOptionsCommand binds the options to the new command and runs publishSite with them after
// parsing.
void addPublishCommands(CLI::App& app, Context& context) {
    auto [command, options] = addOptionsCommand<PublishOptions>(
        app, context, "publish",
        translate("Command line",
                  "Publish the live results as a static site to the club's web host, sending "
                  "only what changed"),
        publishSite);
    command.add_option("--to", options.to,
                       translate("Command line",
                                 "Address of the published folder: sftp://host[:port]/path, "
                                 "ftps://..., ftp://... (with --insecure-ftp) or https://... "
                                 "(WebDAV)"));
    command.add_option(
        "--folder", options.folder,
        translate("Command line", "Write the site into this local folder instead of a host"));
    command.add_option("--user", options.user, translate("Command line", "User name on the host"));
    command.add_flag(
        "--password-stdin", options.passwordStdin,
        translate("Command line",
                  "Read the password from the first line of standard input; without it the "
                  "password is read from the environment variable ZEPHRA_PUBLISH_PASSWORD"));
    command.add_option("--known-hosts", options.knownHosts,
                       translate("Command line",
                                 "OpenSSH known-hosts file the SFTP host's key must be in (default "
                                 "~/.ssh/known_hosts)"));
    command.add_option(
        "--accept-host-key", options.acceptHostKey,
        translate("Command line",
                  "Accept the unknown SFTP host key with this fingerprint (SHA256:...) once, "
                  "adding it to the known-hosts file"));
    command.add_option(
        "--ca-file", options.caFile,
        translate("Command line", "Certificate authority (PEM) to trust besides the system's"));
    command.add_flag("--watch", options.watch,
                     translate("Command line",
                               "Keep publishing after each change of results, at most once "
                               "every 10 s, until Ctrl+C or SIGTERM"));
    command.add_flag("--resend", options.resend,
                     translate("Command line",
                               "Send every file again, whatever the host is known to hold (for a "
                               "folder emptied or changed by other hands)"));
    command.add_flag(
        "--insecure-ftp", options.insecureFtp,
        translate("Command line", "Allow ftp://, which sends the password unencrypted"));
}

} // namespace zephra::cli
