/*
 * Sends a command's result either to the file named in the options or to the shared output, with a
 * null File meaning the latter. Finish must come last: it clears File, so a later Write would land
 * in the shared output.
 */
#include "ResultFile.h"

#include "CliFailure.h"
#include "ErrorReasons.h"
#include "MessageText.h"
#include "Options.h"
#include "OutputWriter.h"

#include <algorithm>
#include <cerrno>

namespace letterstat::cli {

ResultFile::ResultFile(const CommandContext& context) : Context(context) {
    if (context.options.outputFile) {
        File = std::fopen(context.options.outputFile->c_str(), "wb");
        if (File == nullptr) {
            Fail(errno);
        }
    }
}

ResultFile::~ResultFile() {
    // Reached with an open file only if Finish did not run, as after an exception; a failed close
    // goes unreported here because a destructor should not throw.
    if (File != nullptr) {
        std::fclose(File);
    }
}

void ResultFile::Write(std::string_view bytes) {
    if (File == nullptr) {
        Context.output.Write(bytes);
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), File) != bytes.size()) {
        Fail(errno);
    }
}

char* ResultFile::Reserve(std::size_t n) {
    if (File == nullptr) {
        return Context.output.Reserve(n);
    }
    Room.resize(std::max(Room.size(), n));
    return Room.data();
}

void ResultFile::Commit(std::size_t n) {
    if (File == nullptr) {
        Context.output.Commit(n);
    } else {
        Write(std::string_view(Room.data(), n));
    }
}

void ResultFile::Finish() {
    if (File != nullptr) {
        std::FILE* file = File;
        // Cleared before closing, so that the destructor does not close the file again when Fail
        // throws.
        File = nullptr;
        // Buffered bytes may reach the disk only now, so a full disk can first show up here.
        if (std::fclose(file) != 0) {
            Fail(errno);
        }
    }
}

void ResultFile::Fail(int errorNumber) {
    // Dereferencing the name is valid because each caller has either opened that file or just
    // failed to.
    throw CliFailure("Kann " + QuotedName(*Context.options.outputFile) +
                     " nicht schreiben: " + ReasonOf(errorNumber));
}

} // namespace letterstat::cli
