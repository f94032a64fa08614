/*
 * Breaks a Caesar, Vigenère or substitution cipher and writes the key and plaintext. The input is
 * read completely into separate cleaned texts, one solver fills the SolveResult for the chosen
 * cipher, and the plaintexts are then scored and written. The key is sought over all texts
 * together but applied to each text on its own. Input with characters but no letters is still
 * reported, with the cipher's own result left unset.
 */
#include "Builtins.h"
#include "CleanedTexts.h"
#include "CliFailure.h"
#include "DecimalSeparator.h"
#include "GermanQuadgrams.h"
#include "InputReader.h"
#include "Options.h"
#include "ReferenceOption.h"
#include "ResultFile.h"
#include "SolveOutput.h"
#include "SubstitutionKey.h"

#include <utility>

namespace letterstat::cli {

namespace {

LetterCountArray CountsOf(const std::vector<Text>& texts) {
    LetterCountArray counts{};
    for (const Text& text : texts) {
        for (const char c : text) {
            // Relies on the texts holding only 'A' to 'Z'; another byte would index outside the 26
            // counts.
            ++counts[static_cast<unsigned char>(c) - 'A'];
        }
    }
    return counts;
}

// Each text decrypted with the key from its first letter, as each was enciphered on its own.
std::vector<Text> DecryptEach(std::vector<Text>& texts, std::string_view key) {
    for (Text& text : texts) {
        DecryptVigenereInPlace(text, key);
    }
    // Moves the texts out of the caller's container, so neither counts nor letter totals may be
    // taken from it afterwards.
    return std::move(texts);
}

void SolveCaesar(SolveResult& result, CleanedTexts& input, const Options& options) {
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    // Set before the early return, so the reference is named even when there are no letters.
    result.Reference = reference.Name;
    if (result.Letters == 0) {
        return;
    }
    CaesarResult caesar;
    caesar.ChiSquares = CaesarChiSquares(CountsOf(input.Texts()), reference);
    caesar.Shift = BestCaesarShift(caesar.ChiSquares);
    // A Caesar shift is a Vigenère key of one letter: shift 3 becomes the key "D". The counts had
    // to be taken earlier, since this overwrites the ciphertext.
    result.Plaintext = DecryptEach(input.Texts(), Text(1, static_cast<char>('A' + caesar.Shift)));
    result.Caesar = caesar;
}

void SolveVigenereText(SolveResult& result, CleanedTexts& input, const Options& options) {
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    result.Reference = reference.Name;
    result.PeriodGiven = options.period.has_value();
    if (result.Letters == 0) {
        return;
    }
    result.Vigenere = SolveVigenere(input.Texts(), reference, GermanQuadgrams(), options.period);
    // The solver must have finished with the texts, as they are decrypted in place here.
    result.Plaintext = DecryptEach(input.Texts(), result.Vigenere->Key);
}

void SolveSubstitutionText(SolveResult& result, const CleanedTexts& input, const Options& options) {
    result.Seed = options.seed;
    if (result.Letters == 0) {
        return;
    }
    SubstitutionSettings settings;
    settings.Seed = options.seed;
    settings.Seconds = options.seconds;
    // The search sees all texts as one, while the loop below applies the key to each separately
    // and keeps the division into texts.
    result.Substitution = SolveSubstitution(input.Joined(), GermanQuadgrams(), settings);
    for (const Text& text : input.Texts()) {
        result.Plaintext.push_back(ApplySubstitution(result.Substitution->Key, text));
    }
}

} // namespace

void RunSolve(const CommandContext& context) {
    const Options& options = context.options;
    CleanedTexts input;
    context.input.Read(input);
    if (input.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    SolveResult result;
    result.Cipher = options.subcommand;
    // Stored now because the Caesar and Vigenère paths later move the texts away.
    result.Letters = input.LetterTotal();
    if (options.subcommand == "caesar") {
        SolveCaesar(result, input, options);
    } else if (options.subcommand == "vigenere") {
        SolveVigenereText(result, input, options);
    } else {
        SolveSubstitutionText(result, input, options);
    }
    for (const Text& plain : result.Plaintext) {
        // Scoring text by text keeps quadgrams from spanning the boundary between two files.
        result.Score += GermanQuadgrams().Score(plain);
    }
    // Opening truncates an existing file, so this waits until reading and solving have succeeded.
    ResultFile file(context);
    if (options.json) {
        WriteSolveJson(result, file);
    } else {
        const char separator = options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
        WriteSolveText(result, separator, options.encoding, file);
    }
    // Called explicitly because the destructor would close the file without reporting an error.
    file.Finish();
}

} // namespace letterstat::cli
