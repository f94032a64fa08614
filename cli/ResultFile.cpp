#include "ResultFile.h"

#include "CliFailure.h"
#include "ErrorReasons.h"
#include "Options.h"
#include "OutputWriter.h"

#include <cerrno>
#include <cstdio>

namespace letterstat::cli {

void WriteResult(const CommandContext& context, std::string_view bytes) {
    if (!context.options.outputFile) {
        context.output.Write(bytes);
        return;
    }
    const std::string& path = *context.options.outputFile;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw CliFailure(path + ": " + ReasonOf(errno));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        throw CliFailure(path + ": " + ReasonOf(written ? errno : writeError));
    }
}

} // namespace letterstat::cli
