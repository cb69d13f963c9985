#include "cli/cli_context.h"
#include "lib/core/translation.h"
#include "lib/live/live_server.h"
#include "lib/live/network_addresses.h"

#include <csignal>
#include <memory>
#include <ostream>
#include <pthread.h>

namespace zephra::cli {

namespace {

struct ServeOptions {
    std::string listen = "127.0.0.1";
    int port = 8080;
};

// Serves until SIGINT or SIGTERM. The signals are blocked before the server's threads
// start, so every thread inherits the mask and this one alone takes them.
void serve(Context& context, const ServeOptions& options) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &signals, &previous);
    {
        live::LiveServerOptions serverOptions;
        serverOptions.host = options.listen;
        serverOptions.port = options.port;
        live::LiveServer server(context.databasePath(), serverOptions);
        for (const auto& address : live::reachableAddresses(options.listen)) {
            context.out << translate("Command line", "Serving live results on %1")
                               .arg(live::serverUrl(address, server.port()))
                               .str()
                        << '\n';
        }
        context.out << translate("Command line", "Press Ctrl+C to stop.").str() << std::endl;
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    context.out << translate("Command line", "Stopped.").str() << std::endl;
}

} // namespace

void addLiveCommands(CLI::App& app, Context& context) {
    auto options = std::make_shared<ServeOptions>();
    auto* command = app.add_subcommand(
        "serve",
        translate("Command line", "Serve the live results read-only on the network until Ctrl+C"));
    command
        ->add_option(
            "--listen", options->listen,
            translate("Command line",
                      "Address to listen on; 0.0.0.0 publishes on every network of this machine"))
        ->capture_default_str();
    command->add_option("--port", options->port, translate("Command line", "Port to listen on"))
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    command->callback(afterParsing(context, [&context, options] { serve(context, *options); }));
}

} // namespace zephra::cli
