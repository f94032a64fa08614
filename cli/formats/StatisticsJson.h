#pragma once

#include "engine/counting/NgramCounter.h"
#include "engine/statistics/CipherIdentification.h"
#include "engine/statistics/KasiskiExamination.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"

#include <string>

namespace letterstat::cli {

// The JSON documents of the statistics commands, in UTF-8, each ending with a newline. A figure
// without a value is null.

// {"n":N,"overlapping":true|false,"total":T,"distinct":D,"ngrams":[{"ngram":"ER","count":C,
// "share":S}, ...]} with S = 100 · C / T.
std::string NgramJson(const NgramTable& table);

// {"letters":N,"ioc":x,"iocReference":x,"iocRandom":x,"entropy":x,"chiSquare":x,
// "friedmanKeyLength":x,"periods":[{"period":p,"ioc":x}, ...],"autocorrelation":[{"shift":s,
// "coincidences":c}, ...],"caesar":{"shift":k,
// "chiSquares":[26 numbers]},"reference":{"name":"de","shares":{"A":x, ...}}}
std::string StatsJson(const LetterStatistics& statistics);

// {"length":L,"letters":N,"distances":D,"repeats":[{"ngram":"...","positions":[...],
// "distances":[...]}, ...],"factors":[{"period":p,"distances":k}, ...]}
std::string KasiskiJson(const KasiskiResult& result);

// {"kind":"plaintext"|"transposition"|"monoalphabetic"|"periodic"|"random","period":P|null,
// "figures":{"letters":N,"ioc":x,"chiSquarePerLetter":x,"quadgramPerLetter":x,"period":p,
// "periodIoc":x,"periodRise":x}}
std::string IdentityJson(const CipherIdentity& identity);

// {"name":"...","letters":N,"shares":{"A":x, ...}}: a table that --reference reads back.
std::string ReferenceJson(const ReferenceTable& table, Number letters);

} // namespace letterstat::cli
