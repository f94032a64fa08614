/*
 * Begin swaps in a message handler that queues messages while the application object is
 * constructed, and End puts the old handler back and replays the queue in order. A fatal message
 * in between ends the process with a line built from Reason. Begin therefore has to run before the
 * construction and End after it.
 */
#include "DisplayCheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
std::string programName = "letterstat";
bool connectFailed = false;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An empty variable counts as an unset one. The connection text needs both a DISPLAY value and an
// earlier message that Holding recognised.
std::string Reason() {
    const std::string display = Environment("DISPLAY");
    if (display.empty() && Environment("WAYLAND_DISPLAY").empty()) {
        return "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)";
    }
    if (connectFailed && !display.empty()) {
        return "Keine Verbindung zur grafischen Anzeige \u201E" + display + "\u201C m\u00F6glich";
    }
    return "Die grafische Oberfl\u00E4che kann nicht gestartet werden";
}

void Holding(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("connect to display"), Qt::CaseInsensitive)) {
        connectFailed = true;
    }
    if (type == QtFatalMsg) {
        const std::string line = programName + ": " + Reason() +
                                 " \u2013 das Fenster kann nicht ge\u00F6ffnet werden.\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, hence the explicit flush.
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    // The context's pointers need not outlive this call, so its strings are copied, null as empty.
    held.push_back({type, context.file ? context.file : "", context.line,
                    context.function ? context.function : "",
                    context.category ? context.category : "", text});
}

std::string BaseName(const char* path) {
    const std::string name = path ? path : "";
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

namespace DisplayCheck {

int& Begin(int& argc, char** argv) {
    // "/opt/bin/stat" gives "stat"; an empty or missing name keeps the default.
    if (argc > 0 && !BaseName(argv[0]).empty()) {
        programName = BaseName(argv[0]);
    }
    previousHandler = qInstallMessageHandler(Holding);
    return argc;
}

void End() {
    // Restored first, so messages logged during the replay no longer land in the queue.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
}

} // namespace DisplayCheck
