#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Windows-1252 bytes to Qt's Unicode, each byte one character.
QString AnsiToQString(std::string_view text);

// Qt's Unicode to Windows-1252 bytes; a character outside Windows-1252 becomes one '?'.
std::string QStringToAnsi(const QString& text);

// Appends the Windows-1252 bytes of text to out, as QStringToAnsi converts them.
void AppendAnsi(std::string& out, QStringView text);

// A text written in the source as UTF-16 (u"..."), as Windows-1252 bytes.
std::string Ansi(std::u16string_view text);
