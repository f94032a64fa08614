#include "BuiltinReference.h"
#include "Builtins.h"
#include "CleanedTexts.h"
#include "CliFailure.h"
#include "DecimalSeparator.h"
#include "GermanQuadgrams.h"
#include "InputReader.h"
#include "Options.h"
#include "ResultFile.h"
#include "SolveOutput.h"
#include "SubstitutionKey.h"

namespace letterstat::cli {

namespace {

LetterCountArray CountsOf(const Text& letters) {
    LetterCountArray counts{};
    for (const char c : letters) {
        ++counts[static_cast<unsigned char>(c) - 'A'];
    }
    return counts;
}

// Each text decrypted with the key from its first letter, as each was enciphered on its own.
Text DecryptEach(const std::vector<Text>& texts, std::string_view key) {
    Text plain;
    for (const Text& text : texts) {
        plain += DecryptVigenere(text, key);
    }
    return plain;
}

void SolveCaesar(SolveResult& result, const CleanedTexts& input, const Options& options) {
    const ReferenceTable reference = ReferenceNamed(options.reference);
    result.Reference = reference.Name;
    const Text letters = input.Joined();
    if (letters.empty()) {
        return;
    }
    CaesarResult caesar;
    caesar.ChiSquares = CaesarChiSquares(CountsOf(letters), reference);
    caesar.Shift = BestCaesarShift(caesar.ChiSquares);
    result.Plaintext = DecryptVigenere(letters, Text(1, static_cast<char>('A' + caesar.Shift)));
    result.Caesar = caesar;
}

void SolveVigenereText(SolveResult& result, const CleanedTexts& input, const Options& options) {
    const ReferenceTable reference = ReferenceNamed(options.reference);
    result.Reference = reference.Name;
    result.PeriodGiven = options.period.has_value();
    if (result.Letters == 0) {
        return;
    }
    result.Vigenere = SolveVigenere(input.Texts(), reference, GermanQuadgrams(), options.period);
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
    const Text letters = input.Joined();
    result.Substitution = SolveSubstitution(letters, GermanQuadgrams(), settings);
    result.Plaintext = ApplySubstitution(result.Substitution->Key, letters);
}

} // namespace

void RunSolve(const CommandContext& context) {
    const Options& options = context.options;
    if (options.period && options.subcommand != "vigenere") {
        throw CliFailure("--period gilt nur f\xC3\xBCr solve vigenere.");
    }
    CleanedTexts input;
    context.input.Read(input);
    if (input.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    SolveResult result;
    result.Cipher = options.subcommand;
    result.Letters = input.LetterTotal();
    if (options.subcommand == "caesar") {
        SolveCaesar(result, input, options);
    } else if (options.subcommand == "vigenere") {
        SolveVigenereText(result, input, options);
    } else {
        SolveSubstitutionText(result, input, options);
    }
    result.Score = GermanQuadgrams().Score(result.Plaintext);
    const char separator = options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
    WriteResult(context,
                options.json ? SolveJson(result) : SolveText(result, separator, options.encoding));
}

} // namespace letterstat::cli
