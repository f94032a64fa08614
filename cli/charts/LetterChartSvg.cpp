/*
 * Compares a text with its reference by drawing two bars side by side for each letter. Both sets
 * of shares are first brought to percent and put on one axis, so that bar heights can be compared
 * directly. The chart is then assembled as a string in painting order: background, title, legend,
 * grid, bars and captions. The reference's name is escaped once at the start and that markup is
 * reused wherever it appears.
 */
#include "cli/charts/LetterChartSvg.h"

#include "cli/charts/MarkupText.h"
#include "cli/charts/SvgParts.h"
#include "cli/formats/NumberText.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr int Width = 960;
constexpr int Height = 440;
// Leaves 872 by 306 for the bars. The plot ends at y 384, and the 56 below it hold the letters at
// 404 and the axis title at 430.
constexpr PlotArea Plot{72, 78, Width - 72 - 16, Height - 78 - 56};
constexpr int MaxTicks = 10;
constexpr const char* TextColour = "#1f5fa8";
constexpr const char* ReferenceColour = "#e08a1e";

std::string Legend(const LetterStatistics& s, const std::string& name) {
    const double y = 50;
    return SvgRect(Plot.Left, y - 11, 14, 14, TextColour) +
           SvgText(Plot.Left + 20, y, "start",
                   "Text (" + std::to_string(s.Letters) + " Buchstaben)") +
           SvgRect(Plot.Left + 300, y - 11, 14, 14, ReferenceColour) +
           SvgText(Plot.Left + 320, y, "start", "Referenz " + name);
}

} // namespace

std::string LetterChartSvg(const LetterStatistics& s, char separator) {
    std::array<double, LetterCount> text{};
    std::array<double, LetterCount> reference{};
    for (int i = 0; i < LetterCount; ++i) {
        text[i] = PercentOf(s.Counts[i], s.Letters);
        // The reference holds fractions of 1, so they are scaled to match the percentages of the
        // text.
        reference[i] = 100.0 * s.Reference.Shares[i];
    }
    const double largest = std::max(*std::max_element(text.begin(), text.end()),
                                    *std::max_element(reference.begin(), reference.end()));
    const ChartAxis axis = AxisFor(largest, MaxTicks);
    const std::string name = EscapeMarkup(s.Reference.Name);

    std::string svg = SvgOpen(Width, Height, "letter-chart-title");
    svg += SvgTitle(Plot.Left, 24, "letter-chart-title",
                    "Buchstabenhäufigkeit im Text und in der Referenz " + name);
    svg += Legend(s, name);
    // A largest share of 4.2 gives steps of 0.5, which need the decimal; 17.4 gives steps of 2,
    // which do not.
    svg += SvgValueAxis(Plot, axis, axis.Step < 1.0 ? 1 : 0, separator, " %", "Anteil in Prozent");
    const double slot = Plot.Width / LetterCount;
    const double barWidth = slot * 0.38;
    const double bottom = Plot.Top + Plot.Height;
    for (int i = 0; i < LetterCount; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        // The pair of bars is centred in its slot: 0.12 free, twice 0.38 for the bars, and 0.12
        // free again, so the letter at half the slot stands where the bars meet.
        const double x = Plot.Left + slot * i + slot * 0.12;
        const double textTop = Plot.YOf(text[i], axis);
        const double referenceTop = Plot.YOf(reference[i], axis);
        svg += SvgRect(x, textTop, barWidth, bottom - textTop, TextColour,
                       letter + " im Text: " + DecimalText(text[i], 2, separator) + " %");
        svg +=
            SvgRect(x + barWidth, referenceTop, barWidth, bottom - referenceTop, ReferenceColour,
                    letter + " in " + name + ": " + DecimalText(reference[i], 2, separator) + " %");
        svg += SvgText(Plot.Left + slot * (i + 0.5), bottom + 20, "middle", letter);
    }
    svg += SvgText(Plot.Left + Plot.Width / 2.0, Height - 10, "middle", "Buchstabe");
    return svg + "</svg>\n";
}

std::string SvgDocument(const std::string& svgElement) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + svgElement;
}

} // namespace letterstat::cli
