#pragma once

namespace letterstat::cli {

// A value axis from 0: its top and the distance of its ticks, a round number (1, 2 or 5 times a
// power of ten) chosen so that at most maxTicks steps reach above the largest value.
struct ChartAxis {
    double Top = 1.0;
    double Step = 1.0;
    int Ticks = 1; // steps from 0 to Top
};

ChartAxis AxisFor(double largest, int maxTicks);

} // namespace letterstat::cli
