#include "CommandOutput.h"

#include "CliFailure.h"
#include "DecimalSeparator.h"
#include "Encoding.h"
#include "ErrorReasons.h"
#include "Options.h"
#include "OutputWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr mode_t NewFileMode = 0666;

[[noreturn]] void FailOn(const std::string& file, int errorNumber) {
    throw CliFailure("Kann \"" + file + "\" nicht schreiben: " + ReasonOf(errorNumber));
}

void WriteFile(const std::string& file, std::string_view bytes) {
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode);
    if (descriptor < 0) {
        FailOn(file, errno);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            const int errorNumber = errno;
            ::close(descriptor);
            FailOn(file, errorNumber);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(descriptor) != 0) {
        FailOn(file, errno);
    }
}

} // namespace

void WriteCommandOutput(const CommandContext& context, std::string_view bytes) {
    if (context.options.outputFile) {
        WriteFile(*context.options.outputFile, bytes);
    } else {
        context.output.Write(bytes);
    }
}

std::string InOutputEncoding(const CommandContext& context, const std::string& utf8) {
    if (context.options.encoding == Encoding::Utf8) {
        return utf8;
    }
    return DecodeUtf8(utf8).text;
}

char DecimalSeparatorOf(const CommandContext& context) {
    return context.options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
}

} // namespace letterstat::cli
