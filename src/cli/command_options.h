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

// Every whole-number option of the command and its subcommands takes nothing but such a
// number; anything else is refused, naming it, before the parser could read it otherwise
// (the parser reads "0x10" as 16, "010" as 8, a value past the range as the largest, and
// an empty value as 0).
void refuseOtherThanWholeNumbers(CLI::App& app);

} // namespace zephra::cli
