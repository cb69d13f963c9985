#pragma once

// Options that several commands take alike, declared once with their help text.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace zephra::cli {

// A command that only groups subcommands: one of them must be given.
CLI::App* addCommandGroup(CLI::App& app, const std::string& name, const std::string& description);

// The RACE argument of a command on one race: the race's id, required.
CLI::Option* addRaceArgument(CLI::App& command, int64_t& race);

// --category: the category code of a clocking or of a printed list, its default shown.
CLI::Option* addCategoryOption(CLI::App& command, int& category);

} // namespace zephra::cli
