#pragma once

#include "cli/cli_context.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zephra::test {

// What one command line gave: its exit code and what it wrote.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// Runs one command line in-process, input as its standard input.
inline CliRun runCli(std::vector<std::string> args, const std::string& input = {}) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    const int code = cli::run(args, out, err, in);
    return {code, out.str(), err.str()};
}

// The same against a database file.
inline CliRun runCli(const std::filesystem::path& database, std::vector<std::string> args,
                     const std::string& input = {}) {
    args.insert(args.begin(), {"--database", database.string()});
    return runCli(std::move(args), input);
}

} // namespace zephra::test
