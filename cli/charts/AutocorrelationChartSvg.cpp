/*
 * Draws a bar for each shift by appending SVG elements to one string. The largest count fixes the
 * axis first, because the grid and the bars are both scaled by it. The grid goes in before the
 * bars, since later SVG elements paint over earlier ones. The frame comes from BarChartFrame,
 * which keeps this chart the same size as the others using it.
 */
#include "cli/charts/AutocorrelationChartSvg.h"

#include "cli/charts/SvgParts.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr int Width = BarChartFrame::Width;
constexpr int Height = BarChartFrame::Height;
constexpr PlotArea Plot = BarChartFrame::Plot;
constexpr int MaxTicks = BarChartFrame::MaxTicks;
constexpr const char* BarColour = BarChartFrame::BarColour;

} // namespace

std::string AutocorrelationChartSvg(const LetterStatistics& s, char separator) {
    Number largest = 1;
    for (const Number count : s.Autocorrelation) {
        largest = std::max(largest, count);
    }
    const ChartAxis axis = AxisFor(static_cast<double>(largest), MaxTicks);

    std::string svg = SvgOpen(Width, Height, "autocorrelation-chart-title");
    svg += SvgTitle(Plot.Left, 24, "autocorrelation-chart-title",
                    "Autokorrelation: gleiche Buchstaben im Abstand s");
    svg += SvgRect(Plot.Left, 39, 14, 14, BarColour) +
           SvgText(Plot.Left + 20, 50, "start", "Stellen i mit Buchstabe i = Buchstabe i + s");
    svg += SvgValueAxis(Plot, axis, 0, separator, "", "Übereinstimmungen");
    const double slot = Plot.Width / MaxAutocorrelationShift;
    const double bottom = Plot.Top + Plot.Height;
    for (int shift = 1; shift <= MaxAutocorrelationShift; ++shift) {
        const double x = Plot.Left + slot * (shift - 1);
        // The array starts at shift 1, so shift 5 is read from slot 4.
        const Number count = s.Autocorrelation[shift - 1];
        const double top = Plot.YOf(static_cast<double>(count), axis);
        // The bar fills the middle 70 percent of its slot and leaves 15 percent free on either
        // side.
        svg += SvgRect(x + slot * 0.15, top, slot * 0.7, bottom - top, BarColour,
                       "Abstand " + std::to_string(shift) + ": " + std::to_string(count));
        // Labels go under 1, 5, 10, 15 and so on, as the slots are too narrow for a number each.
        if (shift % 5 == 0 || shift == 1) {
            svg += SvgText(x + slot / 2, bottom + 20, "middle", std::to_string(shift));
        }
    }
    svg += SvgText(Plot.Left + Plot.Width / 2.0, Height - 10, "middle", "Abstand s");
    return svg + "</svg>\n";
}

} // namespace letterstat::cli
