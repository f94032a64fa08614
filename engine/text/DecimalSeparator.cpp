/*
 * Derives the decimal separator from the text of a locale name, by table lookup alone. The
 * environment function passes on the first variable that has a value. The name is then cut into
 * language and region, both folded to the case the tables use, and the region exceptions are tried
 * before the language list, which would otherwise decide for them.
 */
#include "engine/text/DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace letterstat {
namespace {

// Languages whose conventional decimal separator is a comma, sorted for binary search.
constexpr auto CommaLanguages = std::to_array<std::string_view>(
    {"ab",  "agr", "an",  "ast", "ayc", "az",  "be",  "bg",  "br",  "bs", "ca",  "ce", "crh",
     "cs",  "csb", "cv",  "da",  "de",  "dsb", "el",  "eo",  "es",  "et", "eu",  "ff", "fi",
     "fo",  "fr",  "fur", "fy",  "gl",  "hr",  "hsb", "ht",  "hu",  "ia", "id",  "is", "it",
     "ka",  "kab", "kk",  "kl",  "ku",  "ky",  "lb",  "li",  "lij", "ln", "lt",  "lv", "mg",
     "mhr", "mk",  "mn",  "nb",  "nds", "nl",  "nn",  "no",  "oc",  "os", "pap", "pl", "pt",
     "quz", "ro",  "ru",  "rw",  "sah", "sc",  "se",  "sgs", "sk",  "sl", "sq",  "sr", "sv",
     "szl", "tg",  "tr",  "tt",  "uk",  "vi",  "wa",  "wo"});
// The binary search needs this order; a code added in the wrong place stops the build instead of
// making lookups miss.
static_assert(std::is_sorted(CommaLanguages.begin(), CommaLanguages.end()));

// Regions that write the separator the other way round from their language.
struct RegionException {
    std::string_view Language;
    std::string_view Region;
    char Separator;
};

constexpr std::array<RegionException, 15> RegionExceptions = {{
    {"az", "IR", '.'},
    {"de", "CH", '.'},
    {"de", "LI", '.'},
    {"en", "DK", ','},
    {"es", "DO", '.'},
    {"es", "GT", '.'},
    {"es", "HN", '.'},
    {"es", "MX", '.'},
    {"es", "NI", '.'},
    {"es", "PA", '.'},
    {"es", "PR", '.'},
    {"es", "SV", '.'},
    {"es", "US", '.'},
    {"fr", "CH", '.'},
    {"it", "CH", '.'},
}};

bool WritesComma(std::string_view language) {
    return std::binary_search(CommaLanguages.begin(), CommaLanguages.end(), language);
}

std::string Folded(std::string_view part, int (*fold)(int)) {
    std::string out;
    for (const char c : part) {
        // The cast keeps bytes above 0x7F from reaching fold as negative values, for which the C
        // functions are undefined.
        out.push_back(static_cast<char>(fold(static_cast<unsigned char>(c))));
    }
    return out;
}

} // namespace

char DecimalSeparatorForLocale(std::string_view localeName) {
    // Drops the encoding and the modifier: "de_CH.UTF-8" becomes "de_CH". Without either, npos
    // makes substr take the whole name.
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::size_t split = name.find_first_of("_-");
    const std::string language = Folded(name.substr(0, split), ::tolower);
    // Without a region the split is npos, and npos + 1 would wrap to 0 and yield the language
    // again as the region.
    const std::string region =
        split == std::string_view::npos ? std::string() : Folded(name.substr(split + 1), ::toupper);
    for (const RegionException& exception : RegionExceptions) {
        if (exception.Language == language && exception.Region == region) {
            return exception.Separator;
        }
    }
    // "de_AT" matches no exception and gets the comma of "de"; "C" is folded to "c", is not listed
    // and gets the full stop.
    return WritesComma(language) ? ',' : '.';
}

char DecimalSeparatorFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return DecimalSeparatorForLocale(value);
        }
    }
    return '.';
}

} // namespace letterstat
