#include "cli_context.h"

#include <ostream>

namespace zephra::cli {

void addCoreCommands(CLI::App& app, Context& context) {
    auto* init = app.add_subcommand("init", "Create or upgrade the database and print its path");
    init->callback([&context] {
        context.action = [&context] {
            context.db();
            context.out << context.databasePath().string() << '\n';
        };
    });
}

} // namespace zephra::cli
