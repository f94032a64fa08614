/*
 * Splits the command line between two passes. Answer scans the raw argv first, ends the program
 * for help or version and passes over whatever else it meets, Qt's options and unknown ones
 * included. ReadStartRequest then goes through what Qt has left and turns it into at most one file
 * name or, through Refuse, into a message on standard error and a status. Both passes stop looking
 * for options at --.
 */
#include "CommandLine.h"

#include <cstdio>
#include <string_view>

namespace CommandLine {

namespace {

constexpr int UsageErrorStatus = 2;

constexpr std::string_view Synopsis = "Aufruf: letterstat [DATEI]\n"
                                      "       letterstat --help | --version\n";

constexpr std::string_view Explanation = R"help(
Öffnet das Fenster der Buchstabenstatistik deutscher Texte. Mit DATEI beginnt die Eingabeseite
mit dem Text der Datei statt mit dem Beispieltext: als UTF-8 gelesen, wenn er gültiges UTF-8 ist,
sonst als Windows-1252; Zeichen, die es in Windows-1252 nicht gibt, werden zu "?". Eine Datei,
die sich nicht lesen lässt oder größer als 2 MiB ist, nennt ein Meldungsfenster mit dem Grund;
das Fenster beginnt dann mit dem Beispieltext.

Optionen:
  -h, --help   diese Hilfe ausgeben
  --version    die Version ausgeben
  --           beendet die Optionen, damit ein Dateiname mit "-" beginnen darf

Dazu nimmt letterstat die üblichen Optionen von Qt an, etwa -platform offscreen.

Exit-Status: 0, wenn das Fenster geschlossen wird, 1 ohne grafische Anzeige, 2 bei falschem
Aufruf.
)help";

// Flushes as well as writes, because a write error may show only when the buffer is emptied;
// either failure gives 1, which Answer passes on as the exit status.
int Print(std::FILE* stream, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return written && std::fflush(stream) == 0 ? 0 : 1;
}

StartRequest Refuse(const QString& reason) {
    // Named so that the bytes outlive the view passed to Print.
    const QByteArray message = QStringLiteral("letterstat: %1\n").arg(reason).toUtf8();
    Print(stderr, std::string_view(message.constData(), message.size()));
    Print(stderr, Synopsis);
    Print(stderr, "Hilfe: letterstat --help\n");
    return {QString(), UsageErrorStatus};
}

} // namespace

std::optional<int> Answer(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--") {
            break;
        }
        if (argument == "--version") {
            return Print(stdout, "letterstat " LETTERSTAT_VERSION "\n");
        }
        if (argument == "--help" || argument == "-h") {
            const int status = Print(stdout, Synopsis);
            // The explanation is printed even if the synopsis failed, and the OR keeps a 1 from
            // either.
            return Print(stdout, Explanation) | status;
        }
    }
    return std::nullopt;
}

StartRequest ReadStartRequest(const QStringList& arguments) {
    StartRequest request;
    bool optionsEnded = false;
    // Kept apart from request.file because an empty argument also counts as the one file: a second
    // name after it is refused.
    bool fileSeen = false;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        // A lone - is too short to be an option and counts as a file name; after --, so does -x or
        // a second --.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            return Refuse(QStringLiteral("Unbekannte Option: %1").arg(argument));
        } else if (fileSeen) {
            return Refuse(QStringLiteral("Zu viele Argumente: %1 (es wird höchstens eine Datei "
                                         "geöffnet).")
                              .arg(argument));
        } else {
            request.file = argument;
            fileSeen = true;
        }
    }
    return request;
}

} // namespace CommandLine
