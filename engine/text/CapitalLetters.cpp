#include "engine/text/CapitalLetters.h"

#include <cstring>

namespace letterstat {

namespace {

using ByteVector = unsigned char __attribute__((vector_size(64)));
constexpr std::size_t VectorBytes = sizeof(ByteVector);

} // namespace

// A byte b is a capital when b - 'A', without sign, is below 26; the vectors of that test are
// or-ed together, so that a whole text takes one branch per vector.
#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
bool AllCapitals(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    ByteVector outside{};
    for (; i + VectorBytes <= n; i += VectorBytes) {
        ByteVector v;
        std::memcpy(&v, bytes + i, VectorBytes);
        outside |= reinterpret_cast<ByteVector>(static_cast<ByteVector>(v - 'A') > 25);
    }
    unsigned char any = 0;
    for (std::size_t k = 0; k < VectorBytes; ++k) {
        any |= outside[k];
    }
    for (; i < n; ++i) {
        any |= static_cast<unsigned char>(bytes[i] - 'A') >= LetterCount ? 1 : 0;
    }
    return any == 0;
}

} // namespace letterstat
