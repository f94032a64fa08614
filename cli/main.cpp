/*
 * Passes the arguments after the program name to RunCli and returns its result as the exit status.
 */
#include "cli/Application.h"

#include <algorithm>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // With argc 0 there is no name to skip, so both ends are argv and the list is empty.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return letterstat::cli::RunCli(arguments);
}
