#pragma once

#include "cli/charts/ChartAxis.h"

#include <string>

namespace letterstat::cli {

// The pieces the charts are drawn from. Presentation attributes only, no style sheet, so that a
// chart inlined in a page neither takes nor gives styles.

// A coordinate with one decimal and a full stop.
std::string SvgNumber(double value);

// The opening <svg> tag of a chart of that size, labelled by the element with the id.
std::string SvgOpen(int width, int height, const std::string& titleId);

// The chart's title at the top left; text is markup already.
std::string SvgTitle(double x, double y, const std::string& id, const std::string& text);

// A text; anchor is start, middle or end; text is markup already.
std::string SvgText(double x, double y, const std::string& anchor, const std::string& text,
                    const std::string& extraAttributes = {});

// A line: the axis style, or the lighter one of grid lines, or a dashed mark.
enum class LineStyle { Axis, Grid, Dashed };
std::string SvgLine(double x1, double y1, double x2, double y2, LineStyle style,
                    const std::string& colour = "#222");

// A filled rectangle with a tooltip (markup already), or without one for an empty tooltip.
std::string SvgRect(double x, double y, double width, double height, const std::string& fill,
                    const std::string& tooltip = {});

// The value axis at the left of a plot, its ticks labelled by label(value) and the axis titled.
struct PlotArea {
    double Left;
    double Top;
    double Width;
    double Height;

    double YOf(double value, const ChartAxis& axis) const {
        return Top + Height - Height * value / axis.Top;
    }
};
std::string SvgValueAxis(const PlotArea& plot, const ChartAxis& axis, int decimals,
                         char decimalSeparator, const std::string& unit, const std::string& title);

// The frame shared by the bar charts beside each other in the report (periods, autocorrelation).
struct BarChartFrame {
    static constexpr int Width = 960;
    static constexpr int Height = 360;
    static constexpr PlotArea Plot{80, 78, Width - 80 - 16, Height - 78 - 56};
    static constexpr int MaxTicks = 8;
    static constexpr const char* BarColour = "#3f7f3f";
};

} // namespace letterstat::cli
