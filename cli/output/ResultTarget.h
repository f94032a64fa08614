#pragma once

#include "cli/commands/CommandContext.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace letterstat::cli {

// Where a command's result goes: the file of -o, or standard output without it. A file that
// cannot be opened or written throws CliFailure with the reason.
class ResultTarget {
public:
    explicit ResultTarget(const CommandContext& context);
    ~ResultTarget();
    ResultTarget(const ResultTarget&) = delete;
    ResultTarget& operator=(const ResultTarget&) = delete;

    void Write(std::string_view bytes);

    // Room for n bytes of the result, written by Commit: in the output's own buffer for
    // standard output, so that nothing is copied there.
    char* Reserve(std::size_t n);
    void Commit(std::size_t n);

    // Ends the result: closes the file and reports a failed write.
    void Finish();

private:
    [[noreturn]] void Fail(int errorNumber);

    const CommandContext& Context;
    std::FILE* File = nullptr;
    std::vector<char> Room; // what Reserve gives for a file
};

} // namespace letterstat::cli
