#pragma once

#include "engine/analysis/AnalysisState.h"

#include <stdexcept>
#include <string_view>

namespace letterstat {

enum class CipherDirection { Encipher, Decipher };

// A text that the cipher cannot have made, such as an odd number of Playfair letters; what() is
// a German sentence for the user.
class CipherTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Enciphers or deciphers one text of capitals that arrives in pieces. A cipher that maps letter
// to letter gives out each piece at once; Playfair holds back the first letter of an unfinished
// pair, a transposition the whole text.
class CipherStream {
public:
    virtual ~CipherStream() = default;

    // Appends to out what the next capitals turn into; capitals only.
    virtual void Add(std::string_view capitals, Text& out) = 0;

    // The text has ended: appends what was held back. Throws CipherTextError when deciphering a
    // text that the cipher cannot have made.
    virtual void Finish(Text& out) = 0;
};

} // namespace letterstat
