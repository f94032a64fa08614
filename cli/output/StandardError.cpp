/*
 * Writes messages straight to the descriptor without a buffer, repeating after partial writes and
 * signals.
 */
#include "cli/output/StandardError.h"

#include <cerrno>
#include <unistd.h>

namespace letterstat::cli {

void WriteStandardError(std::string_view bytes) {
    constexpr int StandardError = 2;
    while (!bytes.empty()) {
        const ssize_t written = ::write(StandardError, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Gives up silently: there is no other place to report a failure of standard error.
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace letterstat::cli
