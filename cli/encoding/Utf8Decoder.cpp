#include "cli/encoding/Utf8Decoder.h"

#include "engine/kernels/Kernels.h"
#include "engine/text/Windows1252.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h> // the baseline of every x86-64 processor
#endif

namespace letterstat::cli {

namespace {

constexpr unsigned char ContinuationLow = 0x80;
constexpr unsigned char ContinuationHigh = 0xBF;
constexpr std::uint64_t HighBits = 0x8080808080808080;
constexpr char32_t ByteOrderMark = 0xFEFF;
static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

struct SequenceShape {
    std::size_t length = 0;                      // 0: the byte cannot start a sequence
    unsigned char secondLow = ContinuationLow;   // allowed range of the second byte, which rules
    unsigned char secondHigh = ContinuationHigh; // out overlong forms, surrogates and > U+10FFFF
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, ContinuationHigh};
    }
    if (lead == 0xED) {
        return {3, ContinuationLow, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, ContinuationHigh};
    }
    if (lead == 0xF4) {
        return {4, ContinuationLow, 0x8F};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    return {};
}

enum class SequenceStatus { Complete, Short, Invalid };

struct Sequence {
    SequenceStatus status = SequenceStatus::Invalid;
    char32_t character = 0;
    std::size_t length = 0;
};

// The sequence at the start of the available bytes: complete, a valid start that the bytes cut
// off, or invalid.
Sequence ReadSequence(const unsigned char* bytes, std::size_t available) {
    const SequenceShape shape = ShapeOf(bytes[0]);
    if (shape.length == 0) {
        return {};
    }
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = bytes[0] & LeadMask[shape.length];
    for (std::size_t i = 1; i < shape.length; ++i) {
        if (i == available) {
            return {SequenceStatus::Short, 0, 0};
        }
        const unsigned char low = i == 1 ? shape.secondLow : ContinuationLow;
        const unsigned char high = i == 1 ? shape.secondHigh : ContinuationHigh;
        if (bytes[i] < low || bytes[i] > high) {
            return {};
        }
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    return {SequenceStatus::Complete, character, shape.length};
}

constexpr std::size_t AsciiRunBytes = 32;

// Whether the 32 bytes are all ASCII.
inline bool AllAscii(const unsigned char* bytes) {
#if defined(__SSE2__)
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16));
    return _mm_movemask_epi8(_mm_or_si128(low, high)) == 0;
#else
    std::uint64_t words[4];
    std::memcpy(words, bytes, sizeof words);
    return ((words[0] | words[1] | words[2] | words[3]) & HighBits) == 0;
#endif
}

// Finds the run of ASCII bytes at the start of the n bytes, 32 or 8 bytes at a time, and returns
// its length; with Writes, also copies it to out, which may be written up to 8 bytes beyond it.
template <bool Writes> std::size_t CopyAscii(const unsigned char* bytes, std::size_t n, char* out) {
    std::size_t i = 0;
    for (; i + AsciiRunBytes <= n && AllAscii(bytes + i); i += AsciiRunBytes) {
        if constexpr (Writes) {
            std::memcpy(out + i, bytes + i, AsciiRunBytes);
        }
    }
    for (; i + sizeof(std::uint64_t) <= n; i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if constexpr (Writes) {
            std::memcpy(out + i, &word, sizeof word);
        }
        if (const std::uint64_t high = word & HighBits; high != 0) {
            return i + static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
        }
    }
    for (; i < n && bytes[i] < 0x80; ++i) {
        if constexpr (Writes) {
            out[i] = static_cast<char>(bytes[i]);
        }
    }
    return i;
}

using kernels::VectorRun;

// Decodes whole vectors from the start of the n bytes for as long as they are easy, and returns
// what it took and wrote; with Writes, out may be written up to 64 bytes beyond the written ones.
template <bool Writes>
using VectorDecoder = VectorRun (*)(const unsigned char* bytes, std::size_t n, char* out);

template <bool Writes> VectorRun DecodeNoVectors(const unsigned char*, std::size_t, char*) {
    return {};
}

template <bool Writes> VectorDecoder<Writes> FastestVectorDecoder() {
    return PickKernel<VectorDecoder<Writes>>(
        LETTERSTAT_PORTABLE_KERNEL(DecodeNoVectors<Writes>,
                                   Writes ? kernels::wasm128::DecodeUtf8Vectors
                                          : kernels::wasm128::CheckUtf8Vectors),
        nullptr, nullptr,
        LETTERSTAT_X86_KERNEL(Writes ? kernels::avx512vbmi::DecodeUtf8Vectors
                                     : kernels::avx512vbmi::CheckUtf8Vectors));
}

} // namespace

void Utf8Decoder::Put(char32_t character, char*& dest) {
    if (const auto byte = UnicodeToCp1252(character)) {
        *dest++ = static_cast<char>(*byte);
    } else {
        *dest++ = '?';
        ++ReplacedCount;
    }
}

void Utf8Decoder::PutUnlessOpeningMark(char32_t character, std::size_t start, char*& dest) {
    if (start != 0 || character != ByteOrderMark) {
        Put(character, dest);
    }
}

// Completes the carried sequence with the first bytes of the piece and removes them from it.
std::size_t Utf8Decoder::DecodeCarried(std::string_view& piece, char* dest) {
    const std::size_t start = Offset - CarriedLength;
    const std::size_t needed = ShapeOf(Carried[0]).length;
    const std::size_t taken = std::min(needed - CarriedLength, piece.size());
    std::memcpy(Carried.data() + CarriedLength, piece.data(), taken);
    const Sequence sequence = ReadSequence(Carried.data(), CarriedLength + taken);
    if (sequence.status == SequenceStatus::Invalid) {
        Invalid = Offset - CarriedLength;
        return 0;
    }
    piece.remove_prefix(taken);
    Offset += taken;
    if (sequence.status == SequenceStatus::Short) {
        CarriedLength += taken;
        return 0;
    }
    CarriedLength = 0;
    char* out = dest;
    PutUnlessOpeningMark(sequence.character, start, out);
    return static_cast<std::size_t>(out - dest);
}

std::size_t Utf8Decoder::Decode(std::string_view piece, char* dest) {
    return Run<true>(piece, dest);
}

void Utf8Decoder::Check(std::string_view piece) {
    std::array<char, 8> carried;
    Run<false>(piece, carried.data());
}

// Easy vectors are decoded whole where the processor can; else ASCII is copied in runs and
// everything else decoded one sequence at a time.
template <bool Writes> std::size_t Utf8Decoder::Run(std::string_view piece, char* dest) {
    static const VectorDecoder<Writes> fastest = FastestVectorDecoder<Writes>();
    const VectorDecoder<Writes> decodeVectors =
        Way == Kernel::Fastest ? fastest : DecodeNoVectors<Writes>;
    if (Invalid) {
        return 0;
    }
    char* out = dest;
    if (CarriedLength > 0) {
        out += DecodeCarried(piece, out);
        if (Invalid || CarriedLength > 0) {
            return static_cast<std::size_t>(out - dest);
        }
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t n = piece.size();
    std::size_t i = 0;
    while (i < n) {
        const VectorRun vectors = decodeVectors(bytes + i, n - i, out);
        if constexpr (Writes) {
            out += vectors.written;
        }
        i += vectors.taken;
        const std::size_t ascii = CopyAscii<Writes>(bytes + i, n - i, out);
        if constexpr (Writes) {
            out += ascii;
        }
        i += ascii;
        if (i == n) {
            break;
        }
        // The two-byte forms, umlauts and ß among them, are the common ones.
        if (bytes[i] >= 0xC2 && bytes[i] <= 0xDF && i + 1 < n && (bytes[i + 1] & 0xC0) == 0x80) {
            if constexpr (Writes) {
                Put(static_cast<char32_t>((bytes[i] & 0x1F) << 6 | (bytes[i + 1] & 0x3F)), out);
            }
            i += 2;
            continue;
        }
        const Sequence sequence = ReadSequence(bytes + i, n - i);
        if (sequence.status == SequenceStatus::Invalid) {
            Invalid = Offset + i;
            return static_cast<std::size_t>(out - dest);
        }
        if (sequence.status == SequenceStatus::Short) {
            CarriedLength = n - i;
            std::memcpy(Carried.data(), bytes + i, CarriedLength);
            break;
        }
        if constexpr (Writes) {
            PutUnlessOpeningMark(sequence.character, Offset + i, out);
        }
        i += sequence.length;
    }
    Offset += n;
    return static_cast<std::size_t>(out - dest);
}

void Utf8Decoder::Finish() {
    if (!Invalid && CarriedLength > 0) {
        Invalid = Offset - CarriedLength;
        CarriedLength = 0;
    }
}

} // namespace letterstat::cli
