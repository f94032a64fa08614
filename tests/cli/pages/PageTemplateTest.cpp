#include "cli/pages/PageTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>

using letterstat::cli::FillPage;
using letterstat::cli::PagePart;

namespace {

TEST(PageTemplateTest, ReplacesEachPlaceholderWhereverItStands) {
    struct FillCase {
        const char* skeleton;
        std::vector<PagePart> parts;
        const char* page;
    };
    const FillCase cases[] = {
        {"<p>ohne</p>\n", {}, "<p>ohne</p>\n"},
        {"<p><!-- a --></p>", {{"a", "x"}}, "<p>x</p>"},
        // a name that stands twice, and texts in any order
        {"<!-- b -->|<!-- a -->|<!-- b -->", {{"a", "1"}, {"b", "22"}}, "22|1|22"},
        // an empty text, and a text that looks like a placeholder is not filled again
        {"[<!-- a -->][<!-- b -->]", {{"a", ""}, {"b", "<!-- a -->"}}, "[][<!-- a -->]"},
        {"<!-- a --><!-- b -->\n", {{"a", "\xC3\xA4"}, {"b", "-->"}}, "\xC3\xA4-->\n"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(FillPage(c.skeleton, c.parts), c.page) << c.skeleton;
    }
}

// A skeleton and its texts that do not match are a fault of the program, not a page to write.
TEST(PageTemplateTest, RejectsPlaceholdersAndTextsThatDoNotMatch) {
    struct MismatchCase {
        const char* skeleton;
        std::vector<PagePart> parts;
    };
    const MismatchCase cases[] = {
        {"<!-- a -->", {}},                       // no text for a placeholder
        {"<!-- a -->", {{"A", "x"}}},             // names are exact
        {"<p></p>", {{"a", "x"}}},                // a text without its placeholder
        {"<!-- a --><!-- b", {{"a", "x"}}},       // a placeholder left open
        {"<!-- a -->", {{"a", "x"}, {"b", "y"}}}, // one text too many
    };
    for (const MismatchCase& c : cases) {
        EXPECT_THROW(FillPage(c.skeleton, c.parts), std::logic_error) << c.skeleton;
    }
}

} // namespace
