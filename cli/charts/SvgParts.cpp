/*
 * Builds SVG elements as strings that the charts append one after another. Nothing is kept between
 * calls, so the order of appending alone decides what covers what: SvgOpen comes first with its
 * white background, then the axis, then the data, and the caller adds the closing tag. Strings are
 * inserted as given, which is why text from outside must be escaped before it gets here. Values
 * become positions through PlotArea and ChartAxis, and positions become text through SvgNumber.
 */
#include "cli/charts/SvgParts.h"

#include "cli/formats/NumberText.h"

namespace letterstat::cli {

// Always uses a full stop, whatever separator the labels have, because SVG reads a comma as a
// delimiter between numbers.
std::string SvgNumber(double value) {
    return DecimalText(value, 1, '.');
}

std::string SvgOpen(int width, int height, const std::string& titleId) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    // The view box equals the size, so one unit is one pixel at natural size. The title id must be
    // the one later passed to SvgTitle, or the label points to nothing.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\" role=\"img\" aria-labelledby=\"" + titleId +
           "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\" font-size=\"13\" "
           "fill=\"#222\">\n<rect width=\"" +
           w + "\" height=\"" + h + "\" fill=\"#fff\"/>\n";
}

std::string SvgTitle(double x, double y, const std::string& id, const std::string& text) {
    return "<text id=\"" + id + "\" x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) +
           "\" font-size=\"17\" font-weight=\"bold\">" + text + "</text>\n";
}

std::string SvgText(double x, double y, const std::string& anchor, const std::string& text,
                    const std::string& extraAttributes) {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" text-anchor=\"" + anchor +
           "\"" + extraAttributes + ">" + text + "</text>\n";
}

std::string SvgLine(double x1, double y1, double x2, double y2, LineStyle style,
                    const std::string& colour) {
    std::string stroke;
    switch (style) {
    case LineStyle::Axis:
        stroke = " stroke=\"" + colour + "\" stroke-width=\"1\"";
        break;
    // Grid lines have a fixed colour; the colour argument has no effect on them.
    case LineStyle::Grid:
        stroke = " stroke=\"#c8c8c8\" stroke-width=\"0.6\"";
        break;
    case LineStyle::Dashed:
        stroke = " stroke=\"" + colour + "\" stroke-width=\"1.6\" stroke-dasharray=\"6 4\"";
        break;
    }
    return "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" + SvgNumber(x2) +
           "\" y2=\"" + SvgNumber(y2) + "\"" + stroke + "/>\n";
}

std::string SvgRect(double x, double y, double width, double height, const std::string& fill,
                    const std::string& tooltip) {
    const std::string open = "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) +
                             "\" width=\"" + SvgNumber(width) + "\" height=\"" + SvgNumber(height) +
                             "\" fill=\"" + fill + "\"";
    if (tooltip.empty()) {
        return open + "/>\n";
    }
    // A title child is what browsers show as the tooltip of a shape.
    return open + "><title>" + tooltip + "</title></rect>\n";
}

std::string SvgValueAxis(const PlotArea& plot, const ChartAxis& axis, int decimals,
                         char decimalSeparator, const std::string& unit, const std::string& title) {
    std::string svg;
    // Zero and the top both get a line, so 5 ticks give 6 lines.
    for (int tick = 0; tick <= axis.Ticks; ++tick) {
        // Multiplying instead of adding up steps keeps rounding errors from growing towards the
        // top.
        const double value = tick * axis.Step;
        const double y = plot.YOf(value, axis);
        // Starting 5 left of the plot lets one line serve as both tick mark and grid line.
        svg += SvgLine(plot.Left - 5, y, plot.Left + plot.Width, y,
                       tick == 0 ? LineStyle::Axis : LineStyle::Grid);
        svg += SvgText(plot.Left - 8, y + 4, "end",
                       DecimalText(value, decimals, decimalSeparator) + unit);
    }
    svg += SvgLine(plot.Left, plot.Top, plot.Left, plot.Top + plot.Height, LineStyle::Axis);
    const double middle = plot.Top + plot.Height / 2.0;
    // Turns the title about its own anchor point, so it reads upwards and stays centred on the
    // axis.
    svg += SvgText(16, middle, "middle", title,
                   " transform=\"rotate(-90 16 " + SvgNumber(middle) + ")\"");
    return svg;
}

} // namespace letterstat::cli
