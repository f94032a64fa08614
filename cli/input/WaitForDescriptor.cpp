/*
 * Blocks in poll without a time limit until the descriptor is ready, starting again whenever a
 * signal interrupts the wait.
 */
#include "cli/input/WaitForDescriptor.h"

#include <cerrno>
#include <poll.h>

namespace letterstat::cli {

int WaitForDescriptor(int descriptor, bool forWriting) {
    pollfd watched{descriptor, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    while (::poll(&watched, 1, -1) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    // A hang-up or an error on the descriptor also ends the wait with 0; the caller meets it at
    // its next read or write.
    return 0;
}

} // namespace letterstat::cli
