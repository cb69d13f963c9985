#pragma once

#include "cli/cli_context.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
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

// Sets the variables that choose the language for as long as it lives (nullopt: unset),
// and puts back what was there.
class LanguageEnvironment {
public:
    LanguageEnvironment(std::optional<std::string> language, std::optional<std::string> all) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        set("LANGUAGE", language);
        set("LC_ALL", all);
        set("LC_MESSAGES", std::nullopt);
    }
    ~LanguageEnvironment() {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            set(names[i], saved_[i]);
        }
    }
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::optional<std::string>> saved_;
};

} // namespace zephra::test
