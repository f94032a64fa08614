#pragma once

#include "engine/solvers/SubstitutionSolver.h"

#include <chrono>

namespace letterstat::testing {

// A clock for the searches that moves on by a step at each reading; a step of 0 stands still, so
// that only a search's own rules end it, however slow the build.
struct TickingClock {
    std::chrono::steady_clock::duration Step{};
    int Readings = 0;

    SearchClock Reader() {
        return [this] { return std::chrono::steady_clock::time_point() + Step * Readings++; };
    }
};

} // namespace letterstat::testing
