#include "cli/cli_context.h"
#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/live/background_program.h"
#include "lib/live/live_server.h"
#include "lib/live/network_addresses.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zephra::cli {

namespace {

struct ServeOptions {
    std::string listen = "127.0.0.1";
    int port = 8080;
};

// Serves until one of `stopSignals` comes. They are blocked before the server's
// threads start, so every thread inherits the mask and this one alone takes them.
void serveUntilStopped(Context& context, const ServeOptions& options, const sigset_t& stopSignals) {
    live::LiveServerOptions serverOptions;
    serverOptions.host = options.listen;
    serverOptions.port = options.port;
    // The browser test shortens the heartbeat so that a lost connection shows in seconds.
    if (const char* heartbeat = std::getenv("ZEPHRA_LIVE_HEARTBEAT_MS")) {
        if (const int milliseconds = std::atoi(heartbeat); milliseconds > 0) {
            serverOptions.heartbeat = std::chrono::milliseconds(milliseconds);
        }
    }
    live::LiveServer server(context.databasePath(), serverOptions);
    for (const auto& address : live::reachableAddresses(options.listen)) {
        context.out << translate("Command line", "Serving live results on %1")
                           .arg(live::serverUrl(address, server.port()))
                           .str()
                    << '\n';
    }
    context.out << translate("Command line", "Press Ctrl+C to stop.").str() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    context.out << translate("Command line", "Stopped.").str() << std::endl;
}

std::string readAll(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// The server runs as a program of its own in the background, a child process, so that
// on a busy processor the window and the commands writing the database come first. This
// process stays in the foreground: it passes Ctrl+C and SIGTERM on, and ends when the
// server ends, with the server's refusal when it refused to start.
void serve(Context& context, const ServeOptions& options) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t watched = stopSignals;
    sigaddset(&watched, SIGCHLD);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &watched, &previous);
    struct RestoreSignals {
        const sigset_t& previous;
        ~RestoreSignals() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    } restore{previous};

    int refusal[2];
    if (pipe2(refusal, O_CLOEXEC) != 0) {
        serveUntilStopped(context, options, stopSignals);
        return;
    }
    context.out.flush();
    context.err.flush();
    const pid_t parent = getpid();
    const pid_t server = fork();
    if (server == -1) {
        close(refusal[0]);
        close(refusal[1]);
        serveUntilStopped(context, options, stopSignals);
        return;
    }
    if (server == 0) {
        close(refusal[0]);
        // The server ends with the process that started it, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(Done);
        }
        live::becomeBackgroundProgram();
        int code = Done;
        try {
            serveUntilStopped(context, options, stopSignals);
        } catch (const std::exception& e) {
            const std::string message = e.what();
            (void)!::write(refusal[1], message.data(), message.size());
            code = Refused;
        }
        context.out.flush();
        _exit(code);
    }
    close(refusal[1]);
    int status = 0;
    for (;;) {
        int signal = 0;
        sigwait(&watched, &signal);
        if (signal != SIGCHLD) {
            kill(server, signal);
        } else if (waitpid(server, &status, WNOHANG) == server) {
            break;
        }
    }
    const std::string message = readAll(refusal[0]);
    close(refusal[0]);
    if (!message.empty()) {
        throw UserError(message);
    }
    if (WIFSIGNALED(status)) {
        throw std::runtime_error(strsignal(WTERMSIG(status)));
    }
}

} // namespace

void addLiveCommands(CLI::App& app, Context& context) {
    auto [command, options] = addOptionsCommand<ServeOptions>(
        app, context, "serve",
        translate("Command line", "Serve the live results read-only on the network until Ctrl+C"),
        serve);
    command
        .add_option(
            "--listen", options.listen,
            translate("Command line",
                      "Address to listen on; 0.0.0.0 publishes on every network of this machine"))
        ->capture_default_str();
    command.add_option("--port", options.port, translate("Command line", "Port to listen on"))
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
}

} // namespace zephra::cli
