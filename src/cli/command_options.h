#pragma once

// Options that several commands take alike, declared once with their help text.

#include <CLI/CLI.hpp>
#include <cstdint>

namespace zephra::cli {

// The RACE argument of a command on one race: the race's id, required.
CLI::Option* addRaceArgument(CLI::App& command, int64_t& race);

// --category: the category code of a clocking or of a printed list, its default shown.
CLI::Option* addCategoryOption(CLI::App& command, int& category);

} // namespace zephra::cli
