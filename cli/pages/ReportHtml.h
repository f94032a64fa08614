#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/NgramCounter.h"
#include "engine/statistics/KasiskiExamination.h"
#include "engine/statistics/LetterStatistics.h"

#include <string>
#include <vector>

namespace letterstat::cli {

// A cipher that the statistics break plausibly, and the opening letters under its key.
struct BrokenCipher {
    std::string Name; // "Caesar" or "Vigenère"
    Text Key;
    Text Plain;
    double MeanScore = 0; // base-10 log-probability per quadgram of Plain
};

// What the report shows of a corpus.
struct ReportData {
    LetterStatistics Statistics;
    NgramTable Bigrams;
    NgramTable Trigrams;
    Text Opening;                       // the first letters of the cleaned corpus
    std::vector<std::string> Files;     // the names as given, "-" for standard input
    Text CaesarPlain{};                 // Opening moved back by the best Caesar shift
    std::vector<BrokenCipher> Broken{}; // the Caesar and Vigenère breaks that read as German
    KasiskiResult Kasiski{};            // of the opening letters of the first file
};

// One self-contained HTML page for a class, in German and UTF-8, with inline CSS and SVG and
// nothing loaded from elsewhere, laid out to print on A4: the letter chart and table, the top
// bigrams and trigrams, the figures with a sentence each, the period and autocorrelation charts,
// the Kasiski factors and the best Caesar shift with the opening letters moved back by it.
std::string ReportHtml(const ReportData& data, char decimalSeparator);

} // namespace letterstat::cli
