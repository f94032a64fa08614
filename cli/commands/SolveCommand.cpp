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
#include "engine/ciphers/AffineSolver.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/ciphers/TranspositionKey.h"
#include "engine/ciphers/TranspositionSolver.h"
#include "engine/ciphers/VigenereDecryptor.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramScore.h"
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
void SolveByCounts(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const bool vigenere = options.subcommand == "vigenere";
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
        result.Vigenere = SolveVigenereTally(survey.Tally(), survey.Opening(), reference,
                                             GermanQuadgrams(), options.period);
        key = result.Vigenere->Key;
    } else if (result.Letters > 0) {
        CaesarResult caesar;
        caesar.ChiSquares = CaesarChiSquares(survey.Counts(), reference);
        caesar.Shift = BestCaesarShift(caesar.ChiSquares);
        result.Caesar = caesar;
        key = Text(1, static_cast<char>('A' + caesar.Shift));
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

// Substitution: the hill climbing works on all the letters at once.
void SolveSubstitutionText(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    result.Seed = options.seed;
    if (result.Letters > 0) {
        SubstitutionSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds;
        result.Substitution =
            SolveSubstitution(input.Joined(), GermanQuadgrams(), GermanWords(), settings);
    }
    WriteThroughTable(context, result,
                      result.Substitution ? result.Substitution->Key : IdentityKey(), input);
}

// Affine: all keys are scored on all the letters at once.
void SolveAffineText(const CommandContext& context, SolveResult& result) {
    const CleanedTexts input = ReadAllLetters(context, result);
    if (result.Letters > 0) {
        result.Affine = SolveAffine(input.Joined(), GermanQuadgrams());
    }
    WriteThroughTable(context, result,
                      AffineDecryptionTable(result.Affine ? result.Affine->Key : AffineKey()),
                      input);
}

// Transposition: each file's letters are put back into their columns whole, so the plaintext
// goes out from the deciphered texts.
void SolveTranspositionText(const CommandContext& context, SolveResult& result) {
    const Options& options = context.options;
    const CleanedTexts input = ReadAllLetters(context, result);
    result.Seed = options.seed;
    result.ColumnsGiven = options.columns.has_value();
    std::vector<Text> plaintexts = input.Texts();
    if (result.Letters > 0) {
        TranspositionSettings settings;
        settings.Seed = options.seed;
        settings.Seconds = options.seconds;
        result.Transposition =
            SolveTransposition(input.Texts(), GermanQuadgrams(), options.columns, settings);
        for (Text& text : plaintexts) {
            text = DecipherColumns(result.Transposition->Key, text);
        }
    }
    WriteResult(
        context, result, [](char*, std::size_t) {}, [] {},
        [&](TextConsumer& consumer) { Replay(plaintexts, consumer); });
}

} // namespace

void RunSolve(const CommandContext& context) {
    SolveResult result;
    result.Cipher = context.options.subcommand;
    if (result.Cipher == "substitution") {
        SolveSubstitutionText(context, result);
    } else if (result.Cipher == "affine") {
        SolveAffineText(context, result);
    } else if (result.Cipher == "transposition") {
        SolveTranspositionText(context, result);
    } else {
        SolveByCounts(context, result);
    }
}

} // namespace letterstat::cli
