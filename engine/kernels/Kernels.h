#pragma once

// The entry points of the kernels, by level. The portable ones are plain C++ and the reference
// that the others are held to; engine/kernels/KernelLevel.h picks among them. A kernel that takes
// only a part of its input returns how far it got, and the plain code finishes the rest.

#include "engine/kernels/KernelLevel.h"
#include "engine/text/ByteForms.h"

#include <cstddef>
#include <cstdint>

namespace letterstat::kernels {

// Cleans n bytes as CleanPiece does into dest (room for CleanedCapacity(n)); returns the bytes
// written.
using CleanBytesKernel = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);
// Whether all n bytes are capitals A to Z.
using AllCapitalsKernel = bool (*)(const unsigned char* bytes, std::size_t n);
// Adds the capitals of n bytes to 26 counters, A first.
using AddCapitalsKernel = void (*)(const unsigned char* bytes, std::size_t n,
                                   std::uint64_t* counts);
// Moves n capitals back by the shifts beside them (0 to 25).
using ShiftBackKernel = void (*)(unsigned char* bytes, const unsigned char* shifts, std::size_t n);
// The indexes of the 64 quadgrams of 67 capitals.
using QuadgramIndexesKernel = void (*)(const unsigned char* capitals, std::uint32_t* indexes);
// Adds to counts[s - 1] how many of n bytes equal the byte s before them, s from 1 to 40; the 40
// bytes before the first must be readable.
using ShiftCoincidencesKernel = void (*)(const unsigned char* bytes, std::size_t n,
                                         std::uint64_t* counts);

// Adds `rounds` whole rounds of `modulus` letters (one at each residue) to the bit-sliced counters
// of each residue (SliceLevels words of SliceLanes lanes a group of residues) and their carries, of
// weight 2^8, to the 16-bit counters, residue-major (26 a residue, A first). Only a level with its
// own kernel has one.
inline constexpr std::size_t SliceLanes = 16;
inline constexpr int SliceLevels = 8;
using SlicedRoundsKernel = void (*)(std::uint32_t* sliced, std::uint16_t* counts,
                                    std::size_t modulus, const unsigned char* letters,
                                    std::size_t rounds);

// What a run of whole vectors of a decoder took from the input and wrote to the output.
struct VectorRun {
    std::size_t taken = 0;
    std::size_t written = 0;
};

namespace portable {
std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest);
bool AllCapitals(const unsigned char* bytes, std::size_t n);
void AddCapitals(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);
void ShiftBack(unsigned char* bytes, const unsigned char* shifts, std::size_t n);
void QuadgramIndexes(const unsigned char* capitals, std::uint32_t* indexes);
void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);
} // namespace portable

#if LETTERSTAT_WASM128_KERNELS
namespace wasm128 {
std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest);
// As avx512vbmi::DecodeUtf8Vectors and CheckUtf8Vectors, in 16-byte vectors.
VectorRun DecodeUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out);
VectorRun CheckUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out);
void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);
} // namespace wasm128
#endif

#if LETTERSTAT_X86_KERNELS

namespace avx2 {
std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest);
bool AllCapitals(const unsigned char* bytes, std::size_t n);
void AddCapitals(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);
void ShiftBack(unsigned char* bytes, const unsigned char* shifts, std::size_t n);
void QuadgramIndexes(const unsigned char* capitals, std::uint32_t* indexes);
void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);
} // namespace avx2

namespace avx512 {
bool AllCapitals(const unsigned char* bytes, std::size_t n);
void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts);

// The sum of the quadgram values of the windows from c on, sixteen at a time; returns the number
// of windows taken, and their sum in *sum.
std::size_t QuadgramSum(const float* values, const unsigned char* c, std::size_t n, double* sum);

void AddSlicedRounds(std::uint32_t* sliced, std::uint16_t* counts, std::size_t modulus,
                     const unsigned char* letters, std::size_t rounds);
} // namespace avx512

namespace avx512vbmi {
std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest);
// Writes groups of five bytes with their blanks, ten groups a step, from a group's first byte;
// returns the bytes taken (6 written for every 5).
std::size_t StepFiveBlocks(const char* source, std::size_t left, char* dest);

// The UTF-8 form of n Windows-1252 bytes, whose forms are given; returns the bytes written.
std::size_t EncodeUtf8(const ByteForms& forms, const unsigned char* bytes, std::size_t n,
                       char* dest);

// The JSON string form of n Windows-1252 bytes, whose forms are given; returns the bytes written.
std::size_t EscapeJson(const ByteForms& forms, const unsigned char* bytes, std::size_t n,
                       char* dest);

// Decodes whole 64-byte vectors of UTF-8 that hold only ASCII and U+00A0 to U+00FF, from the start
// of the n bytes, as long as there are such; out may be written up to 64 bytes beyond the written
// ones. CheckUtf8Vectors only takes them and writes nothing.
VectorRun DecodeUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out);
VectorRun CheckUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out);
} // namespace avx512vbmi

#endif

} // namespace letterstat::kernels
