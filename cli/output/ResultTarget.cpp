/*
 * Sends a result either to the file of -o or to the shared writer of standard output. A null File
 * selects standard output in each method, so Finish has to be the last call on a file. Callers use
 * Write, or Reserve followed by Commit.
 */
#include "cli/output/ResultTarget.h"

#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ErrorReasons.h"
#include "cli/output/MessageText.h"
#include "cli/output/StdoutWriter.h"

#include <algorithm>
#include <cerrno>

namespace letterstat::cli {

ResultTarget::ResultTarget(const CommandContext& context) : Context(context) {
    if (context.options.outputFile) {
        File = std::fopen(context.options.outputFile->c_str(), "wb");
        if (File == nullptr) {
            // The destructor does not run after a throw here, and there is no open file to close.
            Fail(errno);
        }
    }
}

// Closes the file when an exception skipped Finish; a failed close goes unreported, as a
// destructor must not throw.
ResultTarget::~ResultTarget() {
    if (File != nullptr) {
        std::fclose(File);
    }
}

void ResultTarget::Write(std::string_view bytes) {
    if (File == nullptr) {
        Context.output.Write(bytes);
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), File) != bytes.size()) {
        Fail(errno);
    }
}

char* ResultTarget::Reserve(std::size_t n) {
    if (File == nullptr) {
        return Context.output.Reserve(n);
    }
    Room.resize(std::max(Room.size(), n));
    return Room.data();
}

void ResultTarget::Commit(std::size_t n) {
    if (File == nullptr) {
        Context.output.Commit(n);
    } else {
        Write(std::string_view(Room.data(), n));
    }
}

void ResultTarget::Finish() {
    if (File != nullptr) {
        std::FILE* file = File;
        // Cleared before fclose, whose stream is gone even on failure, so that the destructor does
        // not close it again.
        File = nullptr;
        // Buffered bytes may reach the disk only now, so a full disk can first show here.
        if (std::fclose(file) != 0) {
            Fail(errno);
        }
    }
}

void ResultTarget::Fail(int errorNumber) {
    throw CliFailure("Kann " + QuotedName(*Context.options.outputFile) +
                     " nicht schreiben: " + ReasonOf(errorNumber));
}

} // namespace letterstat::cli
