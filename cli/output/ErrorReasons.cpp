/*
 * Translates errno values into German reasons that other messages append after their own text. The
 * lookup is a linear search through a constant table, and a number without a row still gets a
 * sentence that carries it. Nothing here reads errno, so the caller has to save it before another
 * call can change it.
 */
#include "cli/output/ErrorReasons.h"

#include <array>
#include <cerrno>
#include <utility>

namespace letterstat::cli {

// The errors that opening, reading, positioning and writing files, pipes, terminals, sockets and
// devices can give; EWOULDBLOCK is EAGAIN on Linux, and the first row of a number wins.
std::string ReasonOf(int errorNumber) {
    // A table allows the rows of EAGAIN and EWOULDBLOCK to hold the same number, which the case
    // labels of a switch could not. The array size has to follow the number of rows: too small
    // does not compile, and too large leaves rows of 0 and a null pointer, from which no string
    // can be built when 0 is looked up.
    static constexpr std::array<std::pair<int, const char*>, 39> Reasons{{
        {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Vorgang nicht zulässig"},
        {EISDIR, "Ist ein Verzeichnis"},
        {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {ELOOP, "Zu viele symbolische Verknüpfungen"},
        {EIO, "Ein- oder Ausgabefehler"},
        {ENOSPC, "Kein Platz mehr auf dem Gerät"},
        {EDQUOT, "Speicherkontingent überschritten"},
        {EFBIG, "Datei zu groß"},
        {EPIPE, "Die Gegenseite der Pipe ist geschlossen"},
        {ENOMEM, "Nicht genug Speicher"},
        {ENOBUFS, "Kein Pufferspeicher mehr frei"},
        {EBADF, "Nicht geöffnet (oder nicht für diesen Zugriff geöffnet)"},
        {ENXIO, "Gerät oder Adresse nicht vorhanden (etwa ein Socket)"},
        {ENODEV, "Gerät nicht vorhanden"},
        {EAGAIN, "Im Augenblick nicht verfügbar (nicht blockierender Zugriff)"},
        {EWOULDBLOCK, "Im Augenblick nicht verfügbar (nicht blockierender Zugriff)"},
        {EINTR, "Durch ein Signal unterbrochen"},
        {EINVAL, "Ungültiges Argument (diese Art Datei lässt sich so nicht lesen oder schreiben)"},
        {EFAULT, "Ungültige Speicheradresse"},
        {ESPIPE, "Nicht positionierbar"},
        {EOVERFLOW, "Wert zu groß für den Datentyp"},
        {EROFS, "Das Dateisystem ist nur lesbar"},
        {ETXTBSY, "Die Datei wird gerade ausgeführt"},
        {EMFILE, "Zu viele offene Dateien"},
        {ENFILE, "Zu viele offene Dateien im System"},
        {EBUSY, "Gerät oder Ressource belegt"},
        {ESTALE, "Veralteter Verweis auf eine Netzwerkdatei"},
        {ECONNRESET, "Die Verbindung wurde von der Gegenseite zurückgesetzt"},
        {ENOTCONN, "Der Socket ist nicht verbunden"},
        {ESHUTDOWN, "Der Socket ist für diese Richtung geschlossen"},
        {EDESTADDRREQ, "Keine Zieladresse angegeben"},
        {ETIMEDOUT, "Zeitüberschreitung"},
        {EHOSTDOWN, "Der Rechner ist nicht erreichbar"},
        {EOPNOTSUPP, "Vorgang nicht unterstützt"},
        {ENOLCK, "Keine Sperre verfügbar"},
        {EDEADLK, "Eine Verklemmung wurde vermieden"},
    }};
    for (const auto& [number, reason] : Reasons) {
        if (number == errorNumber) {
            return reason;
        }
    }
    // Reached when no row matches: 0, for example, gives "Systemfehler Nummer 0".
    return "Systemfehler Nummer " + std::to_string(errorNumber);
}

} // namespace letterstat::cli
