/*
 * Converts each text to Windows-1252 once, on the first call, and then returns a reference to the
 * same function-local static string.
 */
#include "WindowTexts.h"

#include "AnsiString.h"

namespace WindowTexts {

const std::string& MakeBlocks() {
    static const std::string caption = Ansi(u"Fünferblöcke generieren");
    return caption;
}

const std::string& RestoreBlocks() {
    static const std::string caption = Ansi(u"Fünferblöcke löschen");
    return caption;
}

const std::string& EmptyInput() {
    static const std::string message = Ansi(u"Die Eingabeseite darf nicht leer sein!");
    return message;
}

} // namespace WindowTexts
