/*
 * Writes result tables as CSV text, each as a header followed by one record per entry. Numbers and
 * single letters go straight into a record, while n-grams and bigrams pass through the quoting
 * step first, as joining the fields adds commas but no quotes.
 */
#include "cli/formats/CsvTables.h"

#include "cli/encoding/Encoding.h"
#include "cli/formats/NumberText.h"

namespace letterstat::cli {

namespace {

constexpr std::string_view RecordEnd = "\r\n";

// Callers pass fields already quoted and a first field that is not empty, since a comma is set
// only once the record holds text.
std::string Record(std::initializer_list<std::string> fields) {
    std::string record;
    for (const std::string& field : fields) {
        if (!record.empty()) {
            record += ',';
        }
        record += field;
    }
    return record + std::string(RecordEnd);
}

// "mit 12.50 %" without its words: the number alone.
std::string ShareNumber(Number count, Number base) {
    const Text text = FormatShare(count, base, '.');
    const auto first = text.find_first_of("0123456789");
    const auto last = text.find_last_of("0123456789");
    // Cuts from the first digit to the last: in "mit 12.50 %" these sit at 4 and 8, which gives
    // the five characters "12.50". A text without digits gives an empty field.
    return first == Text::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

std::string CsvField(std::string_view utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(utf8);
    }
    // Only quotes are doubled; commas and line breaks stay as they are inside the outer quotes, so
    // a"b becomes "a""b".
    std::string field = "\"";
    for (const char c : utf8) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + '"';
}

std::string NgramCsv(const NgramTable& table) {
    std::string csv = Record({"place", "ngram", "count", "share"});
    // Places number the entries in the order of the table; nothing is sorted here, and equal
    // counts still get different places.
    Number place = 0;
    for (const NgramCount& entry : table.Ngrams) {
        csv += Record({std::to_string(++place), CsvField(entry.Ngram), std::to_string(entry.Count),
                       ShortestText(PercentOf(entry.Count, table.Total))});
    }
    return csv;
}

std::string KasiskiCsv(const KasiskiResult& result) {
    std::string csv = Record({"period", "distances"});
    for (const KasiskiFactor& factor : result.Factors) {
        csv += Record({std::to_string(factor.Period), std::to_string(factor.Distances)});
    }
    return csv;
}

std::string FrequencyCsv(const FrequencyResult& result, Number charTotal) {
    std::string csv = Record({"letter", "count", "share", "rank"});
    for (int index = 0; index < LetterCount; ++index) {
        const char letter = static_cast<char>('A' + index);
        std::string rank;
        // The search ends as soon as a rank is set, so the first match counts; a letter found at
        // index 0 gets rank 1.
        for (int place = 0; place < LetterCount && rank.empty(); ++place) {
            if (result.RankedLetters[place] == letter) {
                rank = std::to_string(place + 1);
            }
        }
        csv += Record({std::string(1, letter), std::to_string(result.Counts[index]),
                       ShareNumber(result.Counts[index], charTotal), rank});
    }
    return csv;
}

std::string BigramCsv(const std::array<BigramPlace, BigramPlaceCount>& places) {
    std::string csv = Record({"place", "bigram", "count"});
    for (int place = 0; place < BigramPlaceCount; ++place) {
        // Converted before quoting, because the field is expected in UTF-8. An empty place stays
        // an empty field here, without a placeholder.
        csv += Record({std::to_string(place + 1), CsvField(Cp1252ToUtf8(places[place].Bigram)),
                       std::to_string(places[place].Count)});
    }
    return csv;
}

std::string ReferenceCsv(const std::array<Number, LetterCount>& counts,
                         const ReferenceTable& table) {
    std::string csv = Record({"letter", "count", "share"});
    for (int index = 0; index < LetterCount; ++index) {
        // Shares come from the table and are not worked out from the counts, so both arguments
        // must belong to the same corpus.
        csv += Record({std::string(1, static_cast<char>('A' + index)),
                       std::to_string(counts[index]), ShortestText(table.Shares[index])});
    }
    return csv;
}

} // namespace letterstat::cli
