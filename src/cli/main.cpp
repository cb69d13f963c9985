/*
 * Passes the arguments after the program name and the standard streams to the command runner.
 */
#include "cli/cli_context.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return zephra::cli::run(args, std::cout, std::cerr, std::cin);
}
