/*
 * Enciphers and deciphers letters one at a time, without regard to their neighbours. The Atbash,
 * affine and substitution streams list the cipher letters of A to Z, turn them into a byte table,
 * invert it for deciphering and look up each piece in it. Caesar instead runs as a shift cipher
 * with a one-letter key. The table streams keep no position, so a text may be cut into pieces
 * anywhere.
 */
#include "engine/ciphers/LetterCiphers.h"

#include "engine/ciphers/PeriodicCiphers.h"

namespace letterstat {

namespace {

// Streams a fixed byte table over the text; holds nothing back.
class TableStream : public CipherStream {
public:
    explicit TableStream(const ByteTable& table) : Table(table) {}

    void Add(std::string_view capitals, Text& out) override { AppendMapped(Table, capitals, out); }
    void Finish(Text&) override {}

private:
    ByteTable Table;
};

std::unique_ptr<CipherStream> TableStreamOf(const std::array<char, LetterCount>& letters,
                                            CipherDirection direction) {
    const ByteTable table = LetterTable(letters);
    return std::make_unique<TableStream>(
        direction == CipherDirection::Encipher ? table : InverseTable(table));
}

} // namespace

ByteTable LetterTable(const std::array<char, LetterCount>& letters) {
    ByteTable table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        table['A' + i] = static_cast<unsigned char>(letters[i]);
    }
    return table;
}

ByteTable InverseTable(const ByteTable& table) {
    // The copy already maps the other bytes to themselves. The capitals must map one to one: if
    // two shared a cipher letter, the later would overwrite the earlier.
    ByteTable inverse = table;
    for (unsigned char c = 'A'; c <= 'Z'; ++c) {
        inverse[table[c]] = c;
    }
    return inverse;
}

void AppendMapped(const ByteTable& table, std::string_view capitals, Text& out) {
    const std::size_t start = out.size();
    // Resizing may move the buffer, so capitals must not be a view into out.
    out.resize(start + capitals.size());
    char* const dest = out.data() + start;
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        dest[i] = static_cast<char>(table[static_cast<unsigned char>(capitals[i])]);
    }
}

void MapInPlace(const ByteTable& table, char* letters, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        letters[i] = static_cast<char>(table[static_cast<unsigned char>(letters[i])]);
    }
}

std::unique_ptr<CipherStream> CaesarStream(const CipherKey& key, CipherDirection direction) {
    const int shift = std::get<CaesarKey>(key).Shift;
    // Shift 3 becomes the key D.
    return ShiftStream(Text(1, static_cast<char>('A' + shift)), direction);
}

// A becomes Z and Z becomes A, so the table is its own inverse and both directions give the same
// result.
std::unique_ptr<CipherStream> AtbashStream(const CipherKey&, CipherDirection direction) {
    std::array<char, LetterCount> letters{};
    for (int p = 0; p < LetterCount; ++p) {
        letters[static_cast<std::size_t>(p)] = static_cast<char>('Z' - p);
    }
    return TableStreamOf(letters, direction);
}

std::unique_ptr<CipherStream> AffineStream(const CipherKey& key, CipherDirection direction) {
    const AffineKey affine = std::get<AffineKey>(key);
    std::array<char, LetterCount> letters{};
    for (int p = 0; p < LetterCount; ++p) {
        // With A = 5 and B = 8, p = 1 gives 13, the letter N. Deciphering needs an A without a
        // common factor with 26: A = 2 would send p = 0 and p = 13 to the same letter.
        letters[static_cast<std::size_t>(p)] =
            static_cast<char>('A' + (affine.A * p + affine.B) % LetterCount);
    }
    return TableStreamOf(letters, direction);
}

std::unique_ptr<CipherStream> SubstitutionStream(const CipherKey& key, CipherDirection direction) {
    return TableStreamOf(std::get<SubstitutionAlphabet>(key).Letters, direction);
}

} // namespace letterstat
