#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The window program's command line: letterstat [--help | --version | [--] [FILE]].
namespace CommandLine {

// Answers --help and --version on standard output, before a display is needed; returns the exit
// status when the program ends with that answer.
std::optional<int> Answer(int argc, char** argv);

// The file to start with, from the arguments that Qt leaves after taking its own; empty for none.
struct StartRequest {
    QString file;
    std::optional<int> usageError; // exit status after wrong usage, reported on standard error
};
StartRequest ReadStartRequest(const QStringList& arguments);

} // namespace CommandLine
