/*
 * Enciphers and deciphers ADFGX as a stream that writes its output only in Finish, because the
 * column transposition needs the whole text. While enciphering, Add already turns letters into
 * coordinate pairs and Finish transposes them. While deciphering, Add merely collects, and Finish
 * checks the ciphertext, undoes the transposition and looks up each pair in the square.
 */
#include "engine/ciphers/AdfgxCipher.h"

#include "engine/ciphers/ColumnCipher.h"
#include "engine/ciphers/PolybiusSquare.h"

#include <array>

namespace letterstat {

namespace {

constexpr int Side = PolybiusSquare::Side;

// The row or column of each ADFGX letter, -1 for every other byte.
std::array<signed char, 256> CoordinateTable() {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int i = 0; i < Side; ++i) {
        table[static_cast<unsigned char>(AdfgxLetters[i])] = static_cast<signed char>(i);
    }
    return table;
}

class CoordinateStream : public CipherStream {
public:
    // An order that is not a valid column order is replaced by the single column 0, so the
    // transposition is always given a usable key.
    CoordinateStream(const AdfgxKey& key, CipherDirection direction)
        : Square(key.Square), Order(IsColumnOrder(key.Order) ? key.Order : TranspositionKey{0}),
          Enciphering(direction == CipherDirection::Encipher) {}

    void Add(std::string_view capitals, Text&) override {
        if (!Enciphering) {
            Held.append(capitals);
            return;
        }
        const std::size_t start = Held.size();
        // Makes room for two coordinates per letter, so the loop can write through a plain
        // pointer; letters without a place in the square leave a rest that is cut off afterwards.
        Held.resize(start + 2 * capitals.size());
        char* next = Held.data() + start;
        for (const char c : capitals) {
            // The quotient is the row and the remainder the column: place 13 gives row 2 and
            // column 3, written as FG.
            const int place = Square.PlaceOf(c);
            if (place >= 0) {
                *next++ = AdfgxLetters[place / Side];
                *next++ = AdfgxLetters[place % Side];
            }
        }
        Held.resize(static_cast<std::size_t>(next - Held.data()));
    }

    void Finish(Text& out) override {
        // Taking the text out first leaves the stream empty even when Decipher throws.
        Text held = std::move(Held);
        Held = Text();
        if (Enciphering) {
            AppendEncipheredColumns(Order, held, out);
            return;
        }
        Decipher(held, out);
    }

private:
    void Decipher(const Text& cipher, Text& out) const {
        static const std::array<signed char, 256> coordinates = CoordinateTable();
        // Both checks run before anything is appended, so a rejected text leaves the output
        // untouched. The loop below relies on them: it uses coordinates without testing for -1 and
        // reads letters in pairs.
        for (const char c : cipher) {
            if (coordinates[static_cast<unsigned char>(c)] < 0) {
                throw CipherTextError("Ein ADFGX-Geheimtext darf nur die Buchstaben A, D, F, G "
                                      "und X enthalten.");
            }
        }
        if (cipher.size() % 2 != 0) {
            throw CipherTextError("Ein ADFGX-Geheimtext muss eine gerade Zahl von Buchstaben "
                                  "haben, denn jeder Buchstabe wird zu zwei.");
        }
        Text pairs;
        AppendDecipheredColumns(Order, cipher, pairs);
        const std::size_t start = out.size();
        out.resize(start + pairs.size() / 2);
        for (std::size_t i = 0; i < pairs.size(); i += 2) {
            const int row = coordinates[static_cast<unsigned char>(pairs[i])];
            const int column = coordinates[static_cast<unsigned char>(pairs[i + 1])];
            out[start + i / 2] = Square.LetterAt(row * Side + column);
        }
    }

    PolybiusSquare Square;
    TranspositionKey Order;
    bool Enciphering;
    Text Held; // the coordinates while enciphering, the ciphertext while deciphering
};

} // namespace

// The key must hold an AdfgxKey; with any other alternative std::get throws
// std::bad_variant_access.
std::unique_ptr<CipherStream> AdfgxStream(const CipherKey& key, CipherDirection direction) {
    return std::make_unique<CoordinateStream>(std::get<AdfgxKey>(key), direction);
}

} // namespace letterstat
