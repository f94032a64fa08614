#pragma once

#include "engine/analysis/BigramRanking.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/counting/NgramCounter.h"
#include "engine/statistics/KasiskiExamination.h"
#include "engine/statistics/ReferenceTable.h"

#include <array>
#include <string>
#include <string_view>

namespace letterstat::cli {

// The tables of the commands as CSV after RFC 4180: a header row, records ending in CR LF, fields
// quoted where they hold a comma, a quote or a line break, UTF-8, a full stop in numbers.

// One field: as it stands, or in double quotes with its quotes doubled.
std::string CsvField(std::string_view utf8);

// place,ngram,count,share with share = 100 · count / total.
std::string NgramCsv(const NgramTable& table);

// letter,count,share,rank: share as freq writes it, with a full stop; rank where the ranking
// lists the letter, empty for a letter that it leaves out.
std::string FrequencyCsv(const FrequencyResult& result, Number charTotal);

// place,bigram,count for the ten places.
std::string BigramCsv(const std::array<BigramPlace, BigramPlaceCount>& places);

// period,distances: how many distances of the Kasiski examination each period divides.
std::string KasiskiCsv(const KasiskiResult& result);

// letter,count,share of a corpus from which a reference table is made.
std::string ReferenceCsv(const std::array<Number, LetterCount>& counts,
                         const ReferenceTable& table);

} // namespace letterstat::cli
