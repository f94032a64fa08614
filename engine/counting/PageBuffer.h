#pragma once

#include <cstddef>
#include <memory>

namespace letterstat {

// Memory for a large table that its owner fills whole at once, in huge pages where the system
// grants them: a table of a few megabytes then costs one page fault instead of hundreds, and few
// translation misses.
class PageBuffer {
public:
    explicit PageBuffer(std::size_t bytes);

    void* Data() const { return Memory.get(); }

private:
    struct MappingRelease {
        void operator()(void* memory) const;
    };
    std::unique_ptr<void, MappingRelease> Memory;
};

} // namespace letterstat
