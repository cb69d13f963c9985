#include "cli/command_options.h"

#include "lib/core/translation.h"

namespace zephra::cli {

CLI::App* addCommandGroup(CLI::App& app, const std::string& name, const std::string& description) {
    auto* group = app.add_subcommand(name, description);
    group->require_subcommand(1);
    return group;
}

CLI::Option* addRaceArgument(CLI::App& command, int64_t& race) {
    return command.add_option("RACE", race, translate("Command line", "Id of the race"))
        ->required();
}

CLI::Option* addCategoryOption(CLI::App& command, int& category) {
    return command
        .add_option("--category", category,
                    translate("Command line",
                              "Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none"))
        ->check(CLI::IsMember({1, 2, 3, 5, 8}))
        ->capture_default_str();
}

} // namespace zephra::cli
