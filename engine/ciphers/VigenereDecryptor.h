#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace letterstat {

// The shift of a key letter, A = 0; any other byte counts by its distance from A modulo 26.
unsigned KeyLetterShift(char letter);

// Moves letters back by the letters of a key in turn (A = 0), for texts that arrive in pieces:
// each text starts with the key's first letter; bytes other than capitals are kept and do not
// use up a key letter.
class VigenereDecryptor {
public:
    // An empty key leaves the text as it is.
    explicit VigenereDecryptor(std::string_view key);

    // Decrypts the next piece of the current text in place.
    void Decrypt(char* letters, std::size_t n);

    // The same for a piece of capitals only.
    void DecryptCapitals(char* letters, std::size_t n) {
        DecryptCapitals(reinterpret_cast<unsigned char*>(letters), n);
    }

    // Ends the current text: the next one starts again with the key's first letter.
    void EndText() { Position = 0; }

private:
    void DecryptCapitals(unsigned char* letters, std::size_t n);

    // The key's shifts repeated over a block whose length is a whole number of keys, and one key
    // more, so that a block can start at any key letter: a block of capitals is then one vector
    // subtraction and one correction.
    std::size_t KeyLength;
    std::size_t Period; // block length
    std::vector<unsigned char> Shifts;
    std::size_t Position = 0; // key letter of the next capital
};

} // namespace letterstat
