#include "engine/ciphers/ColumnCipher.h"

#include <vector>

namespace letterstat {

namespace {

// Where each plaintext column starts in the ciphertext, which holds the columns in key order.
std::vector<std::size_t> ColumnStarts(const TranspositionKey& key, std::size_t letters) {
    std::vector<std::size_t> starts(key.size());
    std::size_t next = 0;
    for (const int c : key) {
        starts[static_cast<std::size_t>(c)] = next;
        next += ColumnLength(letters, key.size(), static_cast<std::size_t>(c));
    }
    return starts;
}

// Reading the text column by column strides through all of it once a column; going row by row
// instead and writing each letter to the end of its column reads it once, and the columns are
// few enough for their write positions to stay in the cache.
template <typename Move>
void EachRow(const TranspositionKey& key, std::size_t letters, Text& out, Move move) {
    const std::size_t n = key.size();
    const std::vector<std::size_t> starts = ColumnStarts(key, letters);
    const std::size_t start = out.size();
    out.resize(start + letters);
    char* const base = out.data() + start;
    const std::size_t rows = letters / n;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < n; ++c) {
            move(base, r * n + c, starts[c] + r);
        }
    }
    for (std::size_t c = 0; c < letters % n; ++c) {
        move(base, rows * n + c, starts[c] + rows);
    }
}

// Every column needs the text's length before its first letter can go out.
class ColumnStream : public CipherStream {
public:
    ColumnStream(TranspositionKey columns, CipherDirection direction)
        : Columns(IsColumnOrder(columns) ? std::move(columns) : TranspositionKey{0}),
          Direction(direction) {}

    void Add(std::string_view capitals, Text&) override { Held.append(capitals); }

    void Finish(Text& out) override {
        if (Direction == CipherDirection::Encipher) {
            AppendEncipheredColumns(Columns, Held, out);
        } else {
            AppendDecipheredColumns(Columns, Held, out);
        }
        Held = Text();
    }

private:
    TranspositionKey Columns;
    CipherDirection Direction;
    Text Held;
};

} // namespace

void AppendEncipheredColumns(const TranspositionKey& key, std::string_view plaintext, Text& out) {
    EachRow(key, plaintext.size(), out, [&](char* cipher, std::size_t plain, std::size_t at) {
        cipher[at] = plaintext[plain];
    });
}

void AppendDecipheredColumns(const TranspositionKey& key, std::string_view ciphertext, Text& out) {
    EachRow(key, ciphertext.size(), out, [&](char* plain, std::size_t at, std::size_t cipher) {
        plain[at] = ciphertext[cipher];
    });
}

std::unique_ptr<CipherStream> TranspositionStream(const CipherKey& key, CipherDirection direction) {
    return std::make_unique<ColumnStream>(std::get<ColumnKey>(key).Columns, direction);
}

} // namespace letterstat
