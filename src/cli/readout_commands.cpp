#include "cli_context.h"

namespace zephra::cli {

void addReadoutCommands(CLI::App& app, Context& context) {
    (void)app;
    (void)context;
}

} // namespace zephra::cli
