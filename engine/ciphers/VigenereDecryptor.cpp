/*
 * Undoes a repeating-key shift in place, piece by piece. The constructor lays out the key's shifts
 * in a long repeated table; pieces of capitals go through a kernel in whole blocks, mixed pieces
 * letter by letter. Both paths carry on from Position and leave it at the key letter due next, so
 * they can alternate within a text.
 */
#include "engine/ciphers/VigenereDecryptor.h"

#include "engine/analysis/AnalysisState.h"
#include "engine/kernels/Kernels.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <cstring>

namespace letterstat {

namespace {

unsigned char ShiftBack(unsigned char c, unsigned char shift) {
    // B moved back by 3 is 63, below A, and 26 more makes it Y.
    const auto shifted = static_cast<unsigned char>(c - shift);
    return static_cast<unsigned char>(shifted < 'A' ? shifted + LetterCount : shifted);
}

constexpr std::size_t ShiftTableBytes = 1024;

// Moves n capitals back by the shifts beside them with the kernel of the level in use.
void ShiftBackAll(unsigned char* bytes, const unsigned char* shifts, std::size_t n) {
    static const kernels::ShiftBackKernel shift =
        PickKernel(kernels::portable::ShiftBack, LETTERSTAT_X86_KERNEL(kernels::avx2::ShiftBack),
                   nullptr, nullptr);
    shift(bytes, shifts, n);
}

} // namespace

unsigned KeyLetterShift(char letter) {
    // The remainder keeps the sign of the difference: a blank gives -33, then -7, and ends as 19.
    const int shift = (letter - 'A') % LetterCount;
    return static_cast<unsigned>(shift < 0 ? shift + LetterCount : shift);
}

// A key of 5 letters gets a Period of 1020 and 1025 shifts; one longer than 1024 gets a block of
// its own length. An empty key leaves Shifts empty, so the loop never divides by zero.
VigenereDecryptor::VigenereDecryptor(std::string_view key)
    : KeyLength(key.size()),
      Period(key.empty() ? 0 : std::max<std::size_t>(1, ShiftTableBytes / key.size()) * key.size()),
      Shifts(Period + KeyLength) {
    for (std::size_t at = 0; at < Shifts.size(); ++at) {
        Shifts[at] = static_cast<unsigned char>(KeyLetterShift(key[at % KeyLength]));
    }
}

void VigenereDecryptor::Decrypt(char* letters, std::size_t n) {
    if (KeyLength == 0) {
        return;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(letters);
    if (AllCapitals(std::string_view(letters, n))) {
        DecryptCapitals(bytes, n);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] >= 'A' && bytes[i] <= 'Z') {
            bytes[i] = ShiftBack(bytes[i], Shifts[Position]);
            Position = Position + 1 == KeyLength ? 0 : Position + 1;
        }
    }
}

void VigenereDecryptor::DecryptCapitals(unsigned char* bytes, std::size_t n) {
    if (KeyLength == 0) {
        return; // a block of no key letters would never move on
    }
    const unsigned char* const shifts = Shifts.data() + Position;
    std::size_t done = 0;
    // Period is a multiple of the key length, so each full block starts at the same key letter and
    // shifts need not move.
    for (; done + Period <= n; done += Period) {
        ShiftBackAll(bytes + done, shifts, Period);
    }
    const std::size_t rest = n - done;
    ShiftBackAll(bytes + done, shifts, rest);
    // Only the rest moves the key on: with 5 key letters, 2043 capitals are two blocks and a rest
    // of 3.
    Position = (Position + rest) % KeyLength;
}

} // namespace letterstat
