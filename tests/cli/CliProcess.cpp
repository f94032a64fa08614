/*
 * Starts the command-line program as a child process, plays the other end of its three standard
 * streams and reports output, exit code or signal. RunCli makes the pipes, describes the child's
 * descriptors as spawn file actions, closes its own copies of the child's ends and hands the rest
 * to Exchange, which pumps data until its descriptors are closed. Only then is the child waited
 * for. Temporary files and directories lie below one scratch root per test process.
 */
#include "tests/cli/CliProcess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace cli_test {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

// O_CLOEXEC on both ends leaves the child only the copies that dup2 places on 0, 1 and 2. If it
// inherited the write end of its own input pipe, it would never see end of file.
Pipe MakePipe() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    return Pipe{ends[0], ends[1]};
}

// Setting the descriptor to -1 makes a second call harmless and lets poll skip the entry, since
// poll ignores negative descriptors.
void CloseIfOpen(int& descriptor) {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

bool IsLocaleVariable(const std::string& entry) {
    // The equals sign belongs to the comparison: LANGUAGE=de does not match LANG=.
    for (const char* name : {"LC_ALL=", "LC_NUMERIC=", "LANG="}) {
        if (entry.rfind(name, 0) == 0) {
            return true;
        }
    }
    return false;
}

bool IsSetByCall(const std::string& entry, const CliCall& call) {
    for (const auto& [name, value] : call.environment) {
        if (entry.rfind(name + "=", 0) == 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ChildEnvironment(const CliCall& call) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Overridden names are dropped before the call's own are added, because with two entries
        // of one name it is open which of them the child would see.
        if (!IsLocaleVariable(*entry) && !IsSetByCall(*entry, call)) {
            entries.emplace_back(*entry);
        }
    }
    for (const auto& [name, value] : call.environment) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The result points into the given strings, so they must outlive it unchanged. The closing null
// marks the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Feeds the input and drains both outputs at the same time, so that no side blocks the other.
void Exchange(int& toChild, int& fromOut, int& fromErr, const CliCall& call, CliResult& result) {
    const std::string& input = call.input;
    std::size_t written = 0;
    // Closing at once gives the child its end of file. The loop below closes this pipe only after
    // a write of more than zero bytes or an error, so empty input would never end there.
    if (input.empty()) {
        CloseIfOpen(toChild);
    }
    std::array<char, 1 << 16> buffer{};
    while (toChild >= 0 || fromOut >= 0 || fromErr >= 0) {
        std::array<pollfd, 3> watched{
            {{toChild, POLLOUT, 0}, {fromOut, POLLIN, 0}, {fromErr, POLLIN, 0}}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        // Any event counts, not just POLLOUT: when the reader has gone, poll reports an error, and
        // the write then fails and closes the pipe.
        if (toChild >= 0 && watched[0].revents != 0) {
            const ssize_t n = ::write(toChild, input.data() + written, input.size() - written);
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                CloseIfOpen(toChild); // the child stopped reading
            } else if (n > 0 && (written += static_cast<std::size_t>(n)) == input.size()) {
                CloseIfOpen(toChild);
            }
        }
        for (auto [index, target] : {std::pair{1, &result.out}, std::pair{2, &result.err}}) {
            int& descriptor = index == 1 ? fromOut : fromErr;
            // A hang-up without POLLIN must also lead to a read, since the returned 0 is what
            // closes the descriptor and lets the loop end.
            if (descriptor >= 0 && watched[index].revents != 0) {
                const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
                if (n > 0) {
                    target->append(buffer.data(), static_cast<std::size_t>(n));
                    // The reader leaves after the first chunk, at most 65536 bytes; later writes
                    // of the child then find no reader.
                    if (index == 1 && call.sink == OutputSink::ReaderLeaves) {
                        CloseIfOpen(descriptor);
                    }
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    CloseIfOpen(descriptor);
                }
            }
        }
    }
}

// Made once and removed when the test program ends.
const std::filesystem::path& ScratchRoot() {
    // The path object is never deleted, so it is still valid when the exit handler reads it.
    static const std::filesystem::path* root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "letterstat-cli-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return new std::filesystem::path(pattern);
    }();
    static const bool removedAtExit = std::atexit([] { std::filesystem::remove_all(*root); }) == 0;
    (void)removedAtExit;
    return *root;
}

} // namespace

CliResult RunCli(const CliCall& call) {
    // Writing to a child that has gone then returns EPIPE instead of killing the test program. An
    // ignored signal stays ignored across exec, so the child also starts this way.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe input = MakePipe();
    Pipe output = MakePipe();
    Pipe errors = MakePipe();
    int deviceFull = -1;

    if (call.sink == OutputSink::ClosedPipe) {
        CloseIfOpen(output.read); // before the child starts, so that its first write fails
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_NONBLOCK belongs to the open file description, which the child's duplicate shares, so
    // setting it here reaches the child.
    if (call.source == InputSource::NonBlockingPipe) {
        ::fcntl(input.read, F_SETFL, ::fcntl(input.read, F_GETFL) | O_NONBLOCK);
    }
    if (call.source == InputSource::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    } else if (call.inputFile.empty()) {
        posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, call.inputFile.c_str(), O_RDONLY,
                                         0);
    }
    if (call.sink == OutputSink::NonBlockingPipe) {
        ::fcntl(output.write, F_SETFL, ::fcntl(output.write, F_GETFL) | O_NONBLOCK);
    }
    if (call.sink == OutputSink::DeviceFull) {
        deviceFull = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        posix_spawn_file_actions_adddup2(&actions, deviceFull, STDOUT_FILENO);
    } else if (call.sink == OutputSink::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);

    std::vector<std::string> arguments{LETTERSTAT_CLI_PATH};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(call);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, LETTERSTAT_CLI_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up the child's ends: while it held output.write or errors.write, the
    // reads in Exchange would never reach end of file.
    CloseIfOpen(input.read);
    CloseIfOpen(output.write);
    CloseIfOpen(errors.write);
    CloseIfOpen(deviceFull);
    if (spawned != 0) {
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
    }
    if (call.sink == OutputSink::DeviceFull || call.sink == OutputSink::Closed) {
        CloseIfOpen(output.read);
    }
    if (call.source == InputSource::Closed) {
        CloseIfOpen(input.write);
    }
    // Without O_NONBLOCK a large write could block although poll reported room, while the child in
    // turn waits for its output to be read.
    for (int descriptor : {input.write, output.read, errors.read}) {
        if (descriptor >= 0) {
            ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        }
    }

    CliResult result;
    std::this_thread::sleep_for(std::chrono::milliseconds(call.pauseMilliseconds));
    Exchange(input.write, output.read, errors.read, call, result);
    int status = 0;
    // Waiting comes after the exchange, because a child with a full output pipe could not exit
    // before being read.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.termSignal = WTERMSIG(status);
    }
    return result;
}

CliResult RunCli(std::vector<std::string> arguments, std::string input) {
    CliCall call;
    call.arguments = std::move(arguments);
    call.input = std::move(input);
    return RunCli(call);
}

std::string TemporaryFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = TemporaryDirectory() + "/" + name;
    // The unnamed stream is closed at the end of the statement, so the bytes are written out
    // before a child opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string TemporaryDirectory() {
    static int made = 0;
    const std::filesystem::path path = ScratchRoot() / ("d" + std::to_string(++made));
    std::filesystem::create_directory(path);
    return path.string();
}

} // namespace cli_test
