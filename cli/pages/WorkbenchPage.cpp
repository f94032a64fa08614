/*
 * Turns a ciphertext, its counts and its solved key into one interactive page. EmbeddedData writes
 * them as JSON text, and WorkbenchHtml puts that text with the style sheet and the script into the
 * page skeleton. The ciphertext is cut to a limit, while counts and n-grams go in as given.
 */
#include "cli/pages/WorkbenchPage.h"

#include "cli/pages/PageFiles.h"
#include "cli/pages/PageTemplate.h"

#include <nlohmann/json.hpp>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson NgramList(const std::vector<NgramCount>& ngrams) {
    OrderedJson list = OrderedJson::array();
    for (const NgramCount& ngram : ngrams) {
        list.push_back({{"ngramm", ngram.Ngram}, {"anzahl", ngram.Count}});
    }
    return list;
}

// The data as JSON that may stand inside a script element: no "<", ">" or "&" in it.
std::string EmbeddedData(const WorkbenchData& data) {
    // Only the text is cut: 30000 letters give 20000 shown, while the total summed below from the
    // counts stays 30000.
    const std::size_t shown = std::min(data.Cipher.size(), WorkbenchShownLetters);
    Number letters = 0;
    for (const Number count : data.Counts) {
        letters += count;
    }
    OrderedJson json = {
        {"geheimtext", data.Cipher.substr(0, shown)},
        {"buchstaben", letters},
        {"anzahlen", data.Counts},
        {"referenz", {{"name", data.Reference.Name}, {"anteile", data.Reference.Shares}}},
        {"loesung", std::string(data.SolvedKey.begin(), data.SolvedKey.end())},
        {"bigramme", NgramList(data.Bigrams)},
        {"trigramme", NgramList(data.Trigrams)},
    };
    // Bytes that are not valid UTF-8 become the replacement character here; the default handler
    // would throw.
    const std::string text = json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    std::string safe;
    // JSON has these three characters only inside strings, where the escape reads back as the same
    // character.
    for (const char c : text) {
        switch (c) {
        case '<':
            safe += "\\u003c";
            break;
        case '>':
            safe += "\\u003e";
            break;
        case '&':
            safe += "\\u0026";
            break;
        default:
            safe += c;
        }
    }
    return safe;
}

} // namespace

std::string WorkbenchHtml(const WorkbenchData& data) {
    const std::string json = EmbeddedData(data);
    return FillPage(
        pagefiles::WorkbenchSkeleton,
        {{"stil", pagefiles::WorkbenchCss}, {"daten", json}, {"skript", pagefiles::WorkbenchJs}});
}

} // namespace letterstat::cli
