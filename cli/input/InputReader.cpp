/*
 * Reads the inputs through POSIX descriptors in pieces and hands them to a consumer, decoding
 * UTF-8 on the way. Read first notes where standard input stands, which ReadAgain needs later, and
 * checks all files before the first is handed on if the consumer writes early. Checking and
 * reading share the piece buffers, so one reader works on one file at a time. Errors leave as
 * CliFailure with a German message.
 */
#include "cli/input/InputReader.h"

#include "cli/encoding/Utf8Decoder.h"
#include "cli/input/TextConsumer.h"
#include "cli/input/WaitForDescriptor.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ErrorReasons.h"
#include "cli/output/MessageText.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr int StandardInput = 0;
constexpr int StandardOutput = 1;

std::string NameOf(const std::string& file) {
    return file == "-" ? std::string("die Standardeingabe") : QuotedName(file);
}

CliFailure ReadFailure(const std::string& file, int errorNumber) {
    return CliFailure("Kann " + NameOf(file) + " nicht lesen: " + ReasonOf(errorNumber));
}

// An open input; standard input is left open at the end.
class OpenFile {
public:
    explicit OpenFile(const std::string& file)
        : Name(file),
          Descriptor(file == "-" ? StandardInput : ::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (Descriptor < 0) {
            throw ReadFailure(file, errno);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (Descriptor != StandardInput) {
            ::close(Descriptor);
        }
    }

    // Up to n bytes; 0 at the end. A non-blocking input is waited on.
    std::size_t ReadSome(char* into, std::size_t n) const {
        // An interrupted read is simply repeated. When a non-blocking input has nothing yet, the
        // wait replaces error with its own result: 0 leads to another read, anything else but
        // EINTR is the number reported.
        for (;;) {
            const ssize_t got = ::read(Descriptor, into, n);
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            int error = errno;
            if ((error == EAGAIN || error == EWOULDBLOCK) &&
                (error = WaitForDescriptor(Descriptor, false)) == 0) {
                continue;
            }
            if (error != EINTR) {
                throw ReadFailure(Name, error);
            }
        }
    }

    bool IsRegular() const {
        struct stat status {};
        return ::fstat(Descriptor, &status) == 0 && S_ISREG(status.st_mode);
    }

    int Handle() const { return Descriptor; }

private:
    // A reference, so the string must outlive this object; the reader passes elements of its own
    // list of files.
    const std::string& Name;
    int Descriptor;
};

} // namespace

InputReader::InputReader(std::vector<std::string> files, Encoding encoding)
    : Files(std::move(files)), InputEncoding(encoding),
      // Left uninitialised, as each read overwrites them.
      Bytes(new char[PieceBytes]), Decoded(new char[Utf8Decoder::Capacity(PieceBytes)]) {
    // With "-" as the only entry, the loops over the files need no special case for standard
    // input.
    if (Files.empty()) {
        Files.push_back("-");
    }
}

void InputReader::Read(TextConsumer& consumer) {
    // Gives -1 for a pipe, which tells ReadAgain that there is nothing to rewind.
    InputStart = ::lseek(StandardInput, 0, SEEK_CUR);
    // All files are checked before any is handed on, so an invalid second file also stops the
    // output of the first. In cp1252 the bytes are passed on as they are, and there is nothing to
    // check.
    if (InputEncoding == Encoding::Utf8 && consumer.WritesWhileReading()) {
        for (const std::string& file : Files) {
            Validate(file);
        }
    }
    for (const std::string& file : Files) {
        ReadFile(file, consumer);
    }
}

// Files are compared by device and inode, not by path, so that a link or another spelling of the
// same file is recognised. An output file that does not exist yet fails its stat and so matches no
// input.
bool InputReader::Rereadable(const std::string& outputFile) const {
    struct stat output {};
    struct stat named {};
    const bool hasOutput = ::fstat(StandardOutput, &output) == 0;
    const bool hasNamed = !outputFile.empty() && ::stat(outputFile.c_str(), &named) == 0;
    const auto same = [](const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    };
    for (const std::string& file : Files) {
        struct stat status {};
        const int result =
            file == "-" ? ::fstat(StandardInput, &status) : ::stat(file.c_str(), &status);
        if (result != 0 || !S_ISREG(status.st_mode) || (hasOutput && same(status, output)) ||
            (hasNamed && same(status, named))) {
            return false;
        }
        if (file == "-" && ::lseek(StandardInput, 0, SEEK_CUR) < 0) {
            return false;
        }
    }
    return true;
}

// Skips the check in advance, but ReadFile still stops at invalid UTF-8. It relies on Read having
// run before, which sets InputStart.
void InputReader::ReadAgain(TextConsumer& consumer) {
    if (InputStart >= 0 && ::lseek(StandardInput, InputStart, SEEK_SET) < 0) {
        throw ReadFailure("-", errno);
    }
    for (const std::string& file : Files) {
        ReadFile(file, consumer);
    }
}

// The first pass over a regular file, before anything of the input is handed on; a redirected
// standard input is put back where it stood.
void InputReader::Validate(const std::string& file) {
    const OpenFile input(file);
    // A pipe can be read only once; checking it here would use up what ReadFile is to hand on.
    if (!input.IsRegular()) {
        return;
    }
    // Standard input need not stand at 0, for instance when a command before this one has read
    // part of it, so the place is noted and not assumed.
    const off_t start = ::lseek(input.Handle(), 0, SEEK_CUR);
    if (start < 0) {
        return;
    }
    Utf8Decoder decoder;
    while (const std::size_t got = input.ReadSome(Bytes.get(), PieceBytes)) {
        decoder.Check(std::string_view(Bytes.get(), got));
        if (decoder.InvalidOffset()) {
            break;
        }
    }
    decoder.Finish();
    // Asked again after Finish, so that an error recorded only at the end of the input is reported
    // too.
    if (const auto offset = decoder.InvalidOffset()) {
        throw CliFailure(InvalidUtf8Message(file, *offset));
    }
    if (::lseek(input.Handle(), start, SEEK_SET) < 0) {
        throw ReadFailure(file, errno);
    }
}

void InputReader::ReadFile(const std::string& file, TextConsumer& consumer) {
    const OpenFile input(file);
    // One decoder serves the whole file, as a read may end in the middle of a character of several
    // bytes.
    Utf8Decoder decoder;
    while (const std::size_t got = input.ReadSome(Bytes.get(), PieceBytes)) {
        const std::string_view bytes(Bytes.get(), got);
        if (InputEncoding == Encoding::Cp1252) {
            consumer.OnPiece(bytes);
            continue;
        }
        // What was decoded before an invalid sequence is still handed on. A piece that decodes to
        // nothing is held back, because OnPiece is promised text that is not empty.
        if (const std::size_t decoded = decoder.Decode(bytes, Decoded.get()); decoded > 0) {
            consumer.OnPiece(std::string_view(Decoded.get(), decoded));
        }
        if (decoder.InvalidOffset()) {
            break;
        }
    }
    decoder.Finish();
    if (const auto offset = decoder.InvalidOffset()) {
        throw CliFailure(InvalidUtf8Message(file, *offset));
    }
    // Reached only when the file was read to its end without an error; otherwise the exception
    // leaves first and the consumer hears no end for that file.
    consumer.OnFileEnd(file);
}

std::string InputReader::InvalidUtf8Message(const std::string& file, std::size_t offset) const {
    const std::string input = Files.size() > 1 ? "Die Eingabe " + NameOf(file) : "Die Eingabe";
    return input + " ist kein gültiges UTF-8: ungültige Bytefolge bei Byte-Offset " +
           std::to_string(offset) +
           " (ab 0 gezählt). Für einen Text in Windows-1252 --encoding cp1252 angeben.";
}

} // namespace letterstat::cli
