#include "cli/commands/Builtins.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/options/ReferenceOption.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "cli/pages/ReportHtml.h"
#include "engine/solvers/VigenereSolver.h"
#include "engine/counting/NgramCounter.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/KasiskiExamination.h"
#include "engine/statistics/LetterStatistics.h"

namespace letterstat::cli {

namespace {

constexpr std::size_t TopNgrams = 20;
constexpr std::size_t OpeningLetters = 80;

// The Kasiski test of the report looks at this many letters of the first file at most, so that
// the report's memory stays bounded; the Vigenère key is chosen on the first of them.
constexpr std::size_t KasiskiLetters = 100'000;
static_assert(KasiskiLetters >= RefinementLetters);
constexpr int KasiskiLength = 3;
constexpr int KasiskiMaxPeriod = 20;

// A decryption reads as German at this mean quadgram log-probability and above.
constexpr double PlausibleMeanScore = -4.5;

// How far above the ciphertext's own mean a plausible decryption must lie.
constexpr double PlausibleGain = 1.0;

// The best Caesar shift as a one-letter Vigenère key; the text must have letters.
Text CaesarKey(const LetterStatistics& statistics) {
    return Text(1, static_cast<char>('A' + statistics.Caesar->Shift));
}

double MeanScore(const Text& letters) {
    return letters.size() < 4
               ? 0.0
               : GermanQuadgrams().Score(letters) / static_cast<double>(letters.size() - 3);
}

// The Caesar key of the statistics and the Vigenère key that solve vigenere finds (chosen on the
// first letters of the first file, as there), where they turn the opening into German.
std::vector<BrokenCipher> PlausibleBreaks(const ReportData& data, const LetterTally& tally,
                                          std::string_view firstLetters,
                                          const ReferenceTable& reference) {
    std::vector<BrokenCipher> broken;
    if (data.Opening.size() < 20 || !data.Statistics.Caesar) {
        return broken;
    }
    const double cipherScore = MeanScore(data.Opening);
    const auto take = [&](const char* name, const Text& key, const Text& plain) {
        const double score = MeanScore(plain);
        if (score >= PlausibleMeanScore && score >= cipherScore + PlausibleGain) {
            broken.push_back({name, key, plain, score});
        }
    };
    take("Caesar", CaesarKey(data.Statistics), data.CaesarPlain);
    const VigenereSolution vigenere =
        SolveVigenereTally(tally, firstLetters.substr(0, RefinementLetters), reference,
                           GermanQuadgrams(), std::nullopt);
    if (vigenere.Period > 1) {
        take("Vigen\xC3\xA8re", vigenere.Key, DecryptVigenere(data.Opening, vigenere.Key));
    }
    return broken;
}

} // namespace

void RunReport(const CommandContext& context) {
    const ReferenceTable reference = ReferenceOfOption(context.options.reference);
    LetterTally tally;
    NgramCounter bigrams(2, false);
    NgramCounter trigrams(3, false);
    Text firstLetters;
    bool firstEnded = false;
    const LetterSink kasiskiSink{[&](std::string_view letters) {
                                     if (!firstEnded && firstLetters.size() < KasiskiLetters) {
                                         firstLetters += letters.substr(0, KasiskiLetters -
                                                                               firstLetters.size());
                                     }
                                 },
                                 [&] { firstEnded = true; }};
    CleanedLetterFeed feed({SinkOf(tally), SinkOf(bigrams), SinkOf(trigrams), kasiskiSink},
                           OpeningLetters);
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    ReportData data{ComputeLetterStatistics(tally, reference), bigrams.Table(TopNgrams),
                    trigrams.Table(TopNgrams), feed.Opening(), context.options.files};
    if (data.Statistics.Caesar) {
        data.CaesarPlain = DecryptVigenere(data.Opening, CaesarKey(data.Statistics));
    }
    data.Broken = PlausibleBreaks(data, tally, firstLetters, reference);
    data.Kasiski = ExamineKasiski(firstLetters, KasiskiLength, 1, KasiskiMaxPeriod);
    WriteResult(context, ReportHtml(data, DecimalSeparatorOf(context)));
}

} // namespace letterstat::cli
