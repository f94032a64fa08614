#include "cli/commands/Builtins.h"
#include "cli/input/CleanedOutput.h"
#include "cli/input/CleanedTexts.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/options/ReferenceOption.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultTarget.h"
#include "cli/solve/SolveResultWriter.h"
#include "cli/solve/SolveSurvey.h"
#include "cli/solve/SolverTable.h"
#include "cli/solve/Solvers.h"
#include "engine/solvers/AffineSolver.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/ciphers/TranspositionKey.h"
#include "engine/solvers/TranspositionSolver.h"
#include "engine/ciphers/VigenereDecryptor.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramScore.h"
#include "engine/solvers/AdfgxSolver.h"
#include "engine/solvers/AutokeySolver.h"
#include "engine/solvers/BeaufortSolver.h"
#include "engine/solvers/PlayfairSolver.h"
#include "engine/words/GermanWords.h"

#include <array>
#include <vector>

namespace letterstat::cli {

namespace {

// Hands kept texts to a consumer as the reader hands it files.
void Replay(const std::vector<Text>& texts, TextConsumer& consumer) {
    for (const Text& text : texts) {
        if (!text.empty()) {
            consumer.OnPiece(text);
        }
        consumer.OnFileEnd("-");
    }
}

// The input of solve, read twice where every input is a regular file, so that memory does not
// grow with it; from a pipe, its cleaned letters are kept from the first reading.
class SolveInput {
public:
    explicit SolveInput(const CommandContext& context)
        : Reader(context.input),
          Reread(Reader.Rereadable(context.options.outputFile.value_or(std::string()))) {}

    void Survey(TextConsumer& consumer) {
        if (Reread) {
            Reader.Read(consumer);
        } else {
            Reader.Read(Kept);
            Replay(Kept.Texts(), consumer);
        }
    }

    void Again(TextConsumer& consumer) {
        if (Reread) {
            Reader.ReadAgain(consumer);
        } else {
            Replay(Kept.Texts(), consumer);
        }
    }

    // Characters read by the first pass, from the survey where the input was not kept.
    Number CharactersRead(const SolveSurvey& survey) const {
        return Reread ? survey.CharactersRead() : Kept.CharactersRead();
    }

private:
    InputReader& Reader;
    bool Reread;
    CleanedTexts Kept;
};

// The last pass cleans each piece where it is written, decrypts it there and scores it, so that
// the plaintext is never held whole. decrypt works on capitals only, in place; endText is told
// when a text ends, so that the next starts again with the key.
void WriteResult(const CommandContext& context, SolveResult& result,
                 const CleanedOutput::LetterStep& decrypt, const std::function<void()>& endText,
                 const std::function<void(TextConsumer&)>& plaintextPass) {
    ResultTarget file(context);
    SolveResultWriter output(context.options, file);
    output.WriteHead(result);
    if (result.Letters > 0) {
        QuadgramScore quadgrams(GermanQuadgrams());
        CleanedOutput plaintext(file, {.onLetters =
                                           [&](char* letters, std::size_t n) {
                                               decrypt(letters, n);
                                               quadgrams.AddCapitals(std::string_view(letters, n));
                                           },
                                       .onFileEnd =
                                           [&] {
                                               endText();
                                               quadgrams.EndText();
                                           },
                                       .writesWhileReading = false});
        plaintextPass(plaintext);
        result.Score = quadgrams.Total();
    }
    output.WriteTail(result);
    file.Finish();
}

// Caesar and Vigenère: the key from the letter counts of a first pass, the plaintext in a second.
void SolveByCounts(const CommandContext& context, SolveResult& result, bool vigenere) {
    const Options& options = context.options;
    SolveInput input(context);
    SolveSurvey survey(vigenere);
    input.Survey(survey);
    if (input.CharactersRead(survey) == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    result.Reference = reference.Name;
    result.Letters = survey.Letters();
    result.PeriodGiven = vigenere && options.period.has_value();
    Text key;
    if (result.Letters > 0 && vigenere) {
        VigenereSolution solution = SolveVigenereTally(survey.Tally(), survey.Opening(), reference,
                                                       GermanQuadgrams(), options.period);
        key = solution.Key;
        result.Found = std::move(solution);
    } else if (result.Letters > 0) {
        CaesarResult caesar;
        caesar.ChiSquares = CaesarChiSquares(survey.Counts(), reference);
        caesar.Shift = BestCaesarShift(caesar.ChiSquares);
        key = Text(1, static_cast<char>('A' + caesar.Shift));
        result.Found = caesar;
    }
    VigenereDecryptor decryptor(key);
    WriteResult(
        context, result,
        [&](char* letters, std::size_t n) { decryptor.DecryptCapitals(letters, n); },
        [&] { decryptor.EndText(); }, [&](TextConsumer& consumer) { input.Again(consumer); });
}

// Reads and holds the cleaned letters of every input, for the solvers that need them all at once.
CleanedTexts ReadAllLetters(const CommandContext& context, SolveResult& result) {
    CleanedTexts input;
    context.input.Read(input);
    if (input.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    result.Letters = input.LetterTotal();
    return input;
}

// Writes the held letters deciphered through a table that gives each ciphertext letter its
// plaintext letter.
void WriteThroughTable(const CommandContext& context, SolveResult& result,
                       const std::array<char, LetterCount>& table, const CleanedTexts& input) {
    WriteResult(
        context, result,
        [&table](char* letters, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) {
                letters[i] = table[static_cast<unsigned char>(letters[i] - 'A')];
            }
        },
        [] {}, [&](TextConsumer& consumer) { Replay(input.Texts(), consumer); });
}

} // namespace

void SolveCaesar(const CommandContext& context, SolveResult& result) {
    SolveByCounts(context, result, false);
}

void SolveVigenere(const CommandContext& context, SolveResult& result) {
    SolveByCounts(context, result, true);
}

// Substitution: the hill climbing works on all the letters at once.
void SolveSubstitutionCipher(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    result.Seed = options.seed;
    SubstitutionKey key = IdentityKey();
    if (result.Letters > 0) {
        SubstitutionSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds.value_or(settings.Seconds);
        SubstitutionSolution solution =
            SolveSubstitution(input.Joined(), GermanQuadgrams(), GermanWords(), settings);
        key = solution.Key;
        result.Found = solution;
    }
    WriteThroughTable(context, result, key, input);
}

// Affine: all keys are scored on all the letters at once.
void SolveAffineCipher(const CommandContext& context, SolveResult& result) {
    const CleanedTexts input = ReadAllLetters(context, result);
    AffineKey key;
    if (result.Letters > 0) {
        const AffineSolution solution = SolveAffine(input.Joined(), GermanQuadgrams());
        key = solution.Key;
        result.Found = solution;
    }
    WriteThroughTable(context, result, AffineDecryptionTable(key), input);
}

// Transposition: each file's letters are put back into their columns whole, so the plaintext
// goes out from the deciphered texts.
void SolveTranspositionCipher(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    result.Seed = options.seed;
    result.ColumnsGiven = options.columns.has_value();
    std::vector<Text> plaintexts = input.Texts();
    if (result.Letters > 0) {
        TranspositionSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds.value_or(settings.Seconds);
        TranspositionSolution solution =
            SolveTransposition(input.Texts(), GermanQuadgrams(), options.columns, settings);
        for (Text& text : plaintexts) {
            text = DecipherColumns(solution.Key, text);
        }
        result.Found = std::move(solution);
    }
    WriteResult(
        context, result, [](char*, std::size_t) {}, [] {},
        [&](TextConsumer& consumer) { Replay(plaintexts, consumer); });
}

namespace {

// Writes the held texts deciphered under the key through the cipher table.
void WriteDeciphered(const CommandContext& context, SolveResult& result, const CipherKey& key,
                     const CleanedTexts& input) {
    std::vector<Text> plaintexts;
    for (const Text& text : input.Texts()) {
        plaintexts.push_back(DecipherText(key, text));
    }
    WriteResult(
        context, result, [](char*, std::size_t) {}, [] {},
        [&](TextConsumer& consumer) { Replay(plaintexts, consumer); });
}

// Refuses a ciphertext that the cipher cannot have made, before any search.
void RequireCipherText(const CleanedTexts& input, bool (*fits)(const Text&),
                       const std::string& message) {
    for (const Text& text : input.Texts()) {
        if (!fits(text)) {
            throw CliFailure(message);
        }
    }
}

// The longest text, on which a search that cannot span texts finds the key for all of them.
const Text& LongestText(const CleanedTexts& input) {
    const Text* longest = &input.Texts().front();
    for (const Text& text : input.Texts()) {
        longest = text.size() > longest->size() ? &text : longest;
    }
    return *longest;
}

} // namespace

// Beaufort and autokey: the key from all the texts' letters by their statistics, against the
// reference, the period or keyword length given or chosen.
template <typename Solver>
void SolveHeldByStatistics(const CommandContext& context, SolveResult& result, Solver solver,
                           const CipherKey& none) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    result.Reference = reference.Name;
    result.PeriodGiven = options.period.has_value();
    if (result.Letters > 0) {
        result.Found = solver(input.Texts(), reference, GermanQuadgrams(), options.period);
    }
    WriteDeciphered(context, result, result.Found ? FoundKey(*result.Found) : none, input);
}

// Beaufort: Vigenère's search on the negated letters of all the texts.
void SolveBeaufortCipher(const CommandContext& context, SolveResult& result) {
    SolveHeldByStatistics(context, result, SolveBeaufort, BeaufortKey{});
}

// Autokey: the keyword's chains one at a time, then the quadgrams of the whole plaintext.
void SolveAutokeyCipher(const CommandContext& context, SolveResult& result) {
    SolveHeldByStatistics(context, result, SolveAutokey, AutokeyKey{});
}

// Playfair: the square is sought on all the texts' pairs at once.
void SolvePlayfairCipher(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    RequireCipherText(
        input,
        [](const Text& text) { return text.size() % 2 == 0 && text.find('J') == Text::npos; },
        "Ein Playfair-Geheimtext hat in jeder Datei eine gerade Zahl von Buchstaben und kein J.");
    result.Seed = options.seed;
    if (result.Letters > 0) {
        PlayfairSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds.value_or(settings.Seconds);
        result.Found = SolvePlayfair(input.Joined(), GermanQuadgrams(), GermanWords(), settings);
    }
    WriteDeciphered(context, result,
                    result.Found ? FoundKey(*result.Found) : CipherKey(PlayfairKey{}), input);
}

// ADFGX: the order and the square are sought on the longest text and decipher every text.
void SolveAdfgxCipher(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    RequireCipherText(
        input,
        [](const Text& text) {
            return text.size() % 2 == 0 && text.find_first_not_of("ADFGX") == Text::npos;
        },
        "Ein ADFGX-Geheimtext besteht nur aus den Buchstaben A, D, F, G und X, in jeder Datei "
        "eine gerade Zahl von ihnen.");
    result.Seed = options.seed;
    if (result.Letters > 0) {
        AdfgxSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds.value_or(settings.Seconds);
        result.Found = SolveAdfgx(LongestText(input), GermanQuadgrams(), GermanWords(), settings);
    }
    WriteDeciphered(context, result, result.Found ? FoundKey(*result.Found) : CipherKey(AdfgxKey{}),
                    input);
}

void RunSolve(const CommandContext& context) {
    const SolverSpec* solver = FindSolver(context.options.subcommand);
    SolveResult result;
    result.Cipher = solver->Kind;
    solver->solve(context, result);
}

} // namespace letterstat::cli
