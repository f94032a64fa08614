/*
 * Allocates memory aligned to 2 MiB and asks for huge pages where MADV_HUGEPAGE is defined.
 */
#include "engine/counting/PageBuffer.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace letterstat {

namespace {

constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

} // namespace

PageBuffer::PageBuffer(std::size_t bytes) {
    // The size is rounded up to a multiple of the alignment, so 3 MiB become 4 MiB; zero bytes
    // still get one 2 MiB block below.
    const std::size_t rounded = (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    void* memory = std::aligned_alloc(HugePageBytes, rounded == 0 ? HugePageBytes : rounded);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
#if defined(MADV_HUGEPAGE)
    ::madvise(memory, rounded, MADV_HUGEPAGE); // advice only: small pages serve as well
#endif
    Memory.reset(memory);
}

void PageBuffer::MappingRelease::operator()(void* memory) const {
    std::free(memory);
}

} // namespace letterstat
