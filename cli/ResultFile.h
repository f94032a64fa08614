#pragma once

#include "CommandContext.h"

#include <cstdio>
#include <string_view>

namespace letterstat::cli {

// Where a command's result goes: the file of -o, or standard output without it. A file that
// cannot be opened or written throws CliFailure with the reason.
class ResultFile {
public:
    explicit ResultFile(const CommandContext& context);
    ~ResultFile();
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    void Write(std::string_view bytes);

    // Ends the result: closes the file and reports a failed write.
    void Finish();

private:
    [[noreturn]] void Fail(int errorNumber);

    const CommandContext& Context;
    std::FILE* File = nullptr;
};

} // namespace letterstat::cli
