#pragma once

#include <cstddef>
#include <memory>

namespace letterstat {

// Memory for a large table, in huge pages where the system grants them: a table of a few
// megabytes then costs one page fault instead of hundreds, and few translation misses.
class PageBuffer {
public:
    enum class Start { Zeroed, Unset };

    // Unset for a table that its owner fills whole at once.
    explicit PageBuffer(std::size_t bytes, Start start = Start::Zeroed);

    void* Data() const { return Memory.get(); }

private:
    struct Release {
        void operator()(void* memory) const;
    };
    std::unique_ptr<void, Release> Memory;
};

} // namespace letterstat
