/*
 * Puts analysis results into JSON documents with a fixed key order, each ended the same way by a
 * shared helper. Text from the engine is converted from Windows-1252 first, because the JSON
 * library throws on strings that are not valid UTF-8 when it writes them.
 */
#include "cli/formats/CommandJson.h"

#include "cli/encoding/Encoding.h"

#include <nlohmann/json.hpp>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr int Indent = 2;

std::string Document(const OrderedJson& json) {
    return json.dump(Indent) + '\n';
}

// Expects an index from 0 to 25: 0 gives "A" and 25 gives "Z".
std::string LetterName(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

} // namespace

std::string FrequencyJson(const FrequencyResult& result, Number charTotal) {
    OrderedJson counts = OrderedJson::object();
    OrderedJson shares = OrderedJson::object();
    for (int index = 0; index < LetterCount; ++index) {
        counts[LetterName(index)] = result.Counts[index];
        // The same index serves both objects, so counts and shares list their letters in the same
        // order.
        shares[LetterName(index)] = Cp1252ToUtf8(result.ShareTexts[index]);
    }
    OrderedJson ranking = OrderedJson::array();
    for (const char letter : result.RankedLetters) {
        // The letter goes in without conversion, which holds as long as the ranking contains ASCII
        // letters only.
        ranking.push_back(std::string(1, letter));
    }
    OrderedJson json;
    json["charTotal"] = charTotal;
    json["counts"] = std::move(counts);
    json["shares"] = std::move(shares);
    json["ranking"] = std::move(ranking);
    return Document(json);
}

std::string BigramJson(const std::array<BigramPlace, BigramPlaceCount>& places, Number textLength) {
    OrderedJson list = OrderedJson::array();
    for (const BigramPlace& place : places) {
        list.push_back(OrderedJson{{"bigram", Cp1252ToUtf8(place.Bigram)}, {"count", place.Count}});
    }
    OrderedJson json;
    json["textLength"] = textLength;
    json["places"] = std::move(list);
    return Document(json);
}

} // namespace letterstat::cli
