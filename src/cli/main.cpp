#include "cli/cli_context.h"
#include "lib/core/format.h"

#include <cstdlib>
#include <iostream>

namespace {

// The locale the environment sets for numbers, as the C library reads it: LC_ALL, then
// LC_NUMERIC, then LANG; "" when none is set.
std::string numbersLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    // Text output shows numbers and dates as the operator's language writes them; JSON and
    // CSV output never follow it.
    zephra::setDisplayStyle(numbersLocale());
    std::vector<std::string> args(argv + 1, argv + argc);
    return zephra::cli::run(args, std::cout, std::cerr, std::cin);
}
