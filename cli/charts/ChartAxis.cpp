/*
 * Finds the smallest step from the series 1, 2, 5, 10 and so on that covers the largest value
 * within the allowed ticks.
 */
#include "cli/charts/ChartAxis.h"

#include <cmath>
#include <initializer_list>

namespace letterstat::cli {

ChartAxis AxisFor(double largest, int maxTicks) {
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        largest = 1.0;
    }
    // For 17 and 10 ticks the power is 1: step 1 would need 17 ticks, step 2 needs 9, so the axis
    // ends at 18.
    double power = std::pow(10.0, std::floor(std::log10(largest / maxTicks)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            // The small subtraction keeps a rounding error in the quotient from adding a tick when
            // the value lies exactly on a step.
            const int ticks = static_cast<int>(std::ceil(largest / step - 1e-9));
            if (ticks <= maxTicks) {
                return ChartAxis{ticks * step, step, ticks < 1 ? 1 : ticks};
            }
        }
        power *= 10.0;
    }
}

} // namespace letterstat::cli
