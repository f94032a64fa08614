#pragma once

#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace letterstat {

class SplitMix64;

// A key as a user wrote it, read, or why it was refused: a German sentence (UTF-8) that says
// what is allowed, without the value itself, which the caller shows beside it.
struct KeyReading {
    std::optional<CipherKey> Key;
    std::string Problem;
};

// One cipher of the lessons: everything that encipher, decipher, solve, the worksheet, the help
// and the page need to know of it. A new cipher is a row of the table and its functions.
struct CipherSpec {
    CipherKind Kind;
    std::string_view Name;        // on the command line: "vigenere"
    std::string_view GermanName;  // UTF-8, as a class calls it: "Vigenère"
    std::string_view Description; // UTF-8, one sentence on how it enciphers
    std::string_view KeyForms;    // UTF-8, what a key may be: "ein Wort", for help and messages
    // Reads a key (Windows-1252 bytes, as the user wrote it); null where the cipher has no key.
    KeyReading (*ReadKey)(std::string_view key);
    // Reads a keyword into a key; null where a keyword makes no key of this cipher.
    KeyReading (*ReadKeyword)(std::string_view word);
    // A key drawn at random, the same for the same state of the generator.
    CipherKey (*RandomKey)(SplitMix64& random);
    // A stream that enciphers or deciphers a text under the key (of this cipher's kind).
    std::unique_ptr<CipherStream> (*Stream)(const CipherKey& key, CipherDirection direction);
    bool HoldsText; // whether the stream gives nothing out before the text has ended
    // The key as ReadKey reads it back (Windows-1252, capitals, digits and commas); "" for none.
    std::string (*KeyText)(const CipherKey& key);
    // The key as compact JSON: a number, a string, a list or an object; null for none.
    std::string (*KeyJson)(const CipherKey& key);
    // The key's period where it has one (keyword length, number of columns); else 0.
    std::size_t (*Period)(const CipherKey& key);
};

// Every cipher, in the order of CipherKind.
std::span<const CipherSpec> CipherTable();

// The row of that command-line name, or none.
const CipherSpec* FindCipher(std::string_view name);

// The row of that kind.
const CipherSpec& CipherOf(CipherKind kind);

// A whole text of capitals enciphered or deciphered under the key, through its stream.
Text EncipherText(const CipherKey& key, std::string_view capitals);
Text DecipherText(const CipherKey& key, std::string_view capitals);

} // namespace letterstat
