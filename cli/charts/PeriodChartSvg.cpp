/*
 * Shows the coincidence of each period as a bar against two horizontal marks, one for the
 * reference and one for random letters. The axis is chosen from the bars and the marks together,
 * and then every height goes through the same YOf conversion. Grid, bars and marks are appended in
 * that order, which leaves the dashed lines visible across the bars. A period may have no value;
 * it then keeps its place and its number but gets no bar.
 */
#include "cli/charts/PeriodChartSvg.h"

#include "cli/charts/MarkupText.h"
#include "cli/charts/SvgParts.h"
#include "cli/formats/NumberText.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr int Width = BarChartFrame::Width;
constexpr int Height = BarChartFrame::Height;
constexpr PlotArea Plot = BarChartFrame::Plot;
constexpr int MaxTicks = BarChartFrame::MaxTicks;
constexpr int Decimals = 3;
constexpr const char* BarColour = BarChartFrame::BarColour;
constexpr const char* ReferenceColour = "#e08a1e";
constexpr const char* RandomColour = "#8a8a8a";

// The value must not exceed the axis top, or the line would lie above the plot. On an axis up to
// 0.08, the value 0.04 falls halfway, at y 191 between 78 and 304.
std::string Mark(double value, const ChartAxis& axis, const char* colour) {
    const double y = Plot.YOf(value, axis);
    return SvgLine(Plot.Left, y, Plot.Left + Plot.Width, y, LineStyle::Dashed, colour);
}

std::string Legend(const LetterStatistics& s, const std::string& name, char separator) {
    const double y = 50;
    // Text is placed by its baseline, so the swatch starts 11 above it and the dashed samples run
    // 4 above it, near the middle of the letters.
    return SvgRect(Plot.Left, y - 11, 14, 14, BarColour) +
           SvgText(Plot.Left + 20, y, "start", "Text") +
           SvgLine(Plot.Left + 110, y - 4, Plot.Left + 140, y - 4, LineStyle::Dashed,
                   ReferenceColour) +
           SvgText(Plot.Left + 146, y, "start",
                   "Referenz " + name + " (" + DecimalText(s.IocReference, 4, separator) + ")") +
           SvgLine(Plot.Left + 420, y - 4, Plot.Left + 450, y - 4, LineStyle::Dashed,
                   RandomColour) +
           SvgText(Plot.Left + 456, y, "start",
                   "zufällige Buchstaben (" + DecimalText(s.IocRandom, 4, separator) + ")");
}

} // namespace

std::string PeriodChartSvg(const LetterStatistics& s, char separator) {
    // Starting from both marks keeps them inside the plot even when every period lies below them
    // or has no value.
    double largest = std::max(s.IocReference, s.IocRandom);
    for (const auto& value : s.Periods) {
        largest = std::max(largest, value.value_or(0.0));
    }
    // With a largest value of 0.0762 and 8 ticks the step is 0.01 and the top 0.08.
    const ChartAxis axis = AxisFor(largest, MaxTicks);
    const std::string name = EscapeMarkup(s.Reference.Name);

    std::string svg = SvgOpen(Width, Height, "period-chart-title");
    svg +=
        SvgTitle(Plot.Left, 24, "period-chart-title", "Mittlere Koinzidenz der Spalten je Periode");
    svg += Legend(s, name, separator);
    svg += SvgValueAxis(Plot, axis, Decimals, separator, "", "Koinzidenzindex");
    const double slot = Plot.Width / MaxPeriod;
    const double bottom = Plot.Top + Plot.Height;
    for (int period = 1; period <= MaxPeriod; ++period) {
        const double x = Plot.Left + slot * (period - 1);
        // Tests whether the period has a value, not whether it is zero; the label below is written
        // either way.
        if (const auto value = s.Periods[period - 1]) {
            const double top = Plot.YOf(*value, axis);
            svg += SvgRect(x + slot * 0.15, top, slot * 0.7, bottom - top, BarColour,
                           "Periode " + std::to_string(period) + ": " +
                               DecimalText(*value, 4, separator));
        }
        svg += SvgText(x + slot / 2, bottom + 20, "middle", std::to_string(period));
    }
    svg += Mark(s.IocReference, axis, ReferenceColour);
    svg += Mark(s.IocRandom, axis, RandomColour);
    svg += SvgText(Plot.Left + Plot.Width / 2.0, Height - 10, "middle", "Periode p");
    return svg + "</svg>\n";
}

} // namespace letterstat::cli
