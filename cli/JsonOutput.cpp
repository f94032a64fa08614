/*
 * Builds the JSON reports for letter frequencies and for bigram places as indented UTF-8 text.
 * Both functions fill an object that keeps insertion order, so the order of the assignments is the
 * order of the keys in the output, and both end in the same serialising step, which adds the final
 * newline.
 */
#include "JsonOutput.h"

#include "Encoding.h"

#include <nlohmann/json.hpp>

namespace letterstat::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr int Indent = 2;

std::string Document(const Json& json) {
    return json.dump(Indent) + '\n';
}

std::string LetterName(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

} // namespace

std::string FrequencyJson(const FrequencyResult& result, Number charTotal) {
    Json counts = Json::object();
    Json shares = Json::object();
    for (int index = 0; index < LetterCount; ++index) {
        counts[LetterName(index)] = result.Counts[index];
        // The library's dump throws on a string that is not valid UTF-8, so the text is converted
        // before it is stored.
        shares[LetterName(index)] = Cp1252ToUtf8(result.ShareTexts[index]);
    }
    Json ranking = Json::array();
    for (const char letter : result.RankedLetters) {
        // A bare char would become a JSON number, 'E' turning into 69, so it is wrapped in a
        // string.
        ranking.push_back(std::string(1, letter));
    }
    Json json;
    json["charTotal"] = charTotal;
    json["counts"] = std::move(counts);
    json["shares"] = std::move(shares);
    json["ranking"] = std::move(ranking);
    return Document(json);
}

std::string BigramJson(const std::array<BigramPlace, BigramPlaceCount>& places, Number textLength) {
    Json list = Json::array();
    for (const BigramPlace& place : places) {
        list.push_back(Json{{"bigram", Cp1252ToUtf8(place.Bigram)}, {"count", place.Count}});
    }
    Json json;
    json["textLength"] = textLength;
    json["places"] = std::move(list);
    return Document(json);
}

} // namespace letterstat::cli
