/*
 * Maps errno values through ReasonOf and compares the result with fixed expectations. Listed I/O
 * errors need a specific reason, and other numbers get a general sentence that carries the number.
 */
#include "cli/output/ErrorReasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

namespace letterstat::cli {
namespace {

// The C library's reasons are English; each of these must have its own German one.
TEST(ErrorReasonsTest, EveryErrorOfReadingAndWritingHasAGermanReason) {
    // Pins strerror to its untranslated texts, so the comparison below doesn't depend on the
    // locale of the machine.
    std::setlocale(LC_ALL, "C");
    for (const int number :
         {ENOENT,     EACCES,     EPERM,    EISDIR,    ENOTDIR,      ENAMETOOLONG, ELOOP,
          EIO,        ENOSPC,     EDQUOT,   EFBIG,     EPIPE,        ENOMEM,       ENOBUFS,
          EBADF,      ENXIO,      ENODEV,   EAGAIN,    EINTR,        EINVAL,       EFAULT,
          ESPIPE,     EOVERFLOW,  EROFS,    ETXTBSY,   EMFILE,       ENFILE,       EBUSY,
          ESTALE,     ECONNRESET, ENOTCONN, ESHUTDOWN, EDESTADDRREQ, ETIMEDOUT,    EHOSTDOWN,
          EOPNOTSUPP, ENOLCK,     EDEADLK}) {
        const std::string reason = ReasonOf(number);
        // Passing the library's text through unchanged would fail here.
        EXPECT_NE(reason, std::strerror(number)) << number;
        // The fallback also differs from strerror, so it must be ruled out separately.
        EXPECT_EQ(reason.find("Systemfehler"), std::string::npos) << number << reason;
    }
}

TEST(ErrorReasonsTest, AnyOtherNumberGivesTheGeneralFormWithTheNumber) {
    EXPECT_EQ(ReasonOf(ECHILD), "Systemfehler Nummer " + std::to_string(ECHILD));
    EXPECT_EQ(ReasonOf(4000), "Systemfehler Nummer 4000");
    EXPECT_EQ(ReasonOf(-1), "Systemfehler Nummer -1");
}

} // namespace
} // namespace letterstat::cli
