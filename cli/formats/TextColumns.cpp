/*
 * Measures and pads UTF-8 text by characters so that columns with umlauts line up.
 */
#include "cli/formats/TextColumns.h"

namespace letterstat::cli {

std::size_t CharacterWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (const char c : utf8) {
        // Continuation bytes have the form 10xxxxxx and are skipped: "ä" is C3 A4 and counts once.
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return width;
}

std::string PadLeft(std::string_view utf8, std::size_t width) {
    const std::size_t has = CharacterWidth(utf8);
    // Text that is already wide enough is kept whole; the test also stops the unsigned subtraction
    // from wrapping around.
    return std::string(width > has ? width - has : 0, ' ') + std::string(utf8);
}

std::string PadRight(std::string_view utf8, std::size_t width) {
    const std::size_t has = CharacterWidth(utf8);
    return std::string(utf8) + std::string(width > has ? width - has : 0, ' ');
}

} // namespace letterstat::cli
