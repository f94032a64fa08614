#pragma once

#include <cstddef>
#include <vector>

namespace letterstat::cleaning {

// One way of cleaning a run of bytes as CleanPiece does: writes what the bytes turn into at dest,
// which has room for CleanedCapacity(n) bytes, and returns how many bytes it wrote.
using ChunkCleaner = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

struct CleaningKernel {
    const char* Name;
    ChunkCleaner Clean;
};

// The kernels this machine can run, the plain table loop first and the one CleanPiece uses last;
// the tests hold each of them to the plain loop.
std::vector<CleaningKernel> AvailableCleaningKernels();

} // namespace letterstat::cleaning
