/*
 * Turns error numbers into German reasons for messages, by searching a small constant table.
 */
#include "ErrorReasons.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace letterstat::cli {

std::string ReasonOf(int errorNumber) {
    // The size must follow the rows: spare entries would be {0, nullptr} and would match error
    // number 0.
    static constexpr std::array<std::pair<int, const char*>, 11> Reasons{{
        {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Vorgang nicht zulässig"},
        {EISDIR, "Ist ein Verzeichnis"},
        {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {ELOOP, "Zu viele symbolische Verknüpfungen"},
        {EIO, "Ein- oder Ausgabefehler"},
        {ENOSPC, "Kein Platz mehr auf dem Gerät"},
        {EPIPE, "Die Gegenseite der Pipe ist geschlossen"},
        {ENOMEM, "Nicht genug Speicher"},
    }};
    for (const auto& [number, reason] : Reasons) {
        if (number == errorNumber) {
            return reason;
        }
    }
    // Numbers outside the table get the C library's own text, whose language depends on the
    // locale.
    return std::strerror(errorNumber);
}

} // namespace letterstat::cli
