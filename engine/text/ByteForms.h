#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace letterstat {

// What the UTF-8 and the JSON writer share: the form of every byte in the output, and the way
// through a piece in which most bytes stand for themselves.

// The form of a byte in the first bytes, its length in the last, so that one entry is read and
// all eight bytes are stored at once.
using ByteForm = std::array<char, 8>;
using ByteForms = std::array<ByteForm, 256>;
inline constexpr std::size_t LengthByte = 7;

// The table of the forms that formOf gives, up to seven bytes each.
inline ByteForms MakeByteForms(std::string (*formOf)(unsigned char)) {
    ByteForms forms{};
    for (int byte = 0; byte < 256; ++byte) {
        const std::string form = formOf(static_cast<unsigned char>(byte));
        std::memcpy(forms[byte].data(), form.data(), form.size());
        forms[byte][LengthByte] = static_cast<char>(form.size());
    }
    return forms;
}

// Writes the forms of the bytes from..to - 1 at dest and returns the end.
inline char* PutForms(const ByteForms& forms, const unsigned char* bytes, std::size_t from,
                      std::size_t to, char* dest) {
    for (std::size_t i = from; i < to; ++i) {
        const ByteForm& form = forms[bytes[i]];
        std::memcpy(dest, form.data(), form.size());
        dest += form[LengthByte];
    }
    return dest;
}

// Writes the forms of n bytes at dest, eight bytes at a time while they stand for themselves:
// marks(word) has the high bit of each byte of the word that does not, and the lowest mark must
// be exact. Returns the number of bytes written.
template <typename Marks>
std::size_t PutFormsByWords(const ByteForms& forms, const unsigned char* bytes, std::size_t n,
                            char* dest, Marks marks) {
    char* const start = dest;
    std::size_t i = 0;
    while (i < n) {
        std::uint64_t word;
        if (i + sizeof word <= n) {
            // The plain bytes before the first other one; the rest is overwritten next.
            std::memcpy(&word, bytes + i, sizeof word);
            const std::uint64_t marked = marks(word);
            const std::size_t plain =
                marked == 0 ? sizeof word : static_cast<std::size_t>(__builtin_ctzll(marked)) / 8;
            std::memcpy(dest, &word, sizeof word);
            dest += plain;
            i += plain;
            if (plain == sizeof word) {
                continue;
            }
        }
        dest = PutForms(forms, bytes, i, i + 1, dest);
        ++i;
    }
    return static_cast<std::size_t>(dest - start);
}

} // namespace letterstat
