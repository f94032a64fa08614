#pragma once

#include <QString>

// A text file as the window takes it in: valid UTF-8 is read as UTF-8, anything else as
// Windows-1252. Characters that Windows-1252 lacks become '?' once the text is in a memo.
struct TextFile {
    // Larger files are refused: up to 2 MiB the window opens a file within half a second and runs
    // each command within a quarter of a second; at 4 MiB opening alone takes over a second.
    static constexpr qint64 MaxBytes = 2 * 1024 * 1024;

    // Reads the file; on failure text is empty and error says why, in German.
    static TextFile Read(const QString& fileName);

    QString text;
    QString error;
};
