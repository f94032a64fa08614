#include "cli/cipher/DrawnSeed.h"
#include "cli/commands/Builtins.h"
#include "cli/encoding/Encoding.h"
#include "cli/input/InputReader.h"
#include "cli/input/TextConsumer.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "cli/output/StandardError.h"
#include "cli/pages/WorksheetPage.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/text/ChunkedCleaning.h"

#include <algorithm>
#include <array>

namespace letterstat::cli {

namespace {

// The shortest word that the crib hint gives away.
constexpr std::size_t CribLetters = 5;

// Draws of a key that another pupil has already, before a pupil shares one: a cipher with few
// keys (Caesar) cannot give forty pupils forty.
constexpr int KeyDraws = 64;

// A word of the input: the run of letters that bytes which clean to letters make, from a byte
// that cleans to nothing (or the start of a file) to the next.
struct Word {
    std::size_t Start = 0; // in the cleaned letters, 0-based
    std::size_t Length = 0;
};

// The number of letters that each byte cleans to.
const std::array<unsigned char, 256>& CleanedLengths() {
    static const auto lengths = [] {
        std::array<unsigned char, 256> table{};
        std::array<char, CleanedCapacity(1)> room{};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            table[byte] =
                static_cast<unsigned char>(CleanPiece(std::string_view(&c, 1), room.data()));
        }
        return table;
    }();
    return lengths;
}

// The cleaned letters of the input, and where its words start and end among them.
class WordedText final : public TextConsumer {
public:
    void OnPiece(std::string_view piece) override {
        Characters += piece.size();
        Scratch.Clean(piece, [this](std::string_view letters) { Letters.append(letters); });
        const auto& lengths = CleanedLengths();
        for (const char c : piece) {
            const std::size_t length = lengths[static_cast<unsigned char>(c)];
            if (length == 0) {
                EndWord();
            } else {
                if (!InWord) {
                    Words.push_back({Position, 0});
                    InWord = true;
                }
                Position += length;
            }
        }
    }
    void OnFileEnd(const std::string&) override { EndWord(); }
    bool WritesWhileReading() const override { return false; }

    Text Letters;
    std::vector<Word> Words;
    Number Characters = 0;

private:
    void EndWord() {
        if (InWord) {
            Words.back().Length = Position - Words.back().Start;
            InWord = false;
        }
    }

    CleaningScratch Scratch;
    std::size_t Position = 0;
    bool InWord = false;
};

// The title as the page shows it: UTF-8 as written, else read as Windows-1252.
std::string TitleOf(const Options& options) {
    if (!options.title) {
        return "Arbeitsblatt";
    }
    if (!DecodeUtf8(*options.title).invalidOffset) {
        return *options.title;
    }
    return Cp1252ToUtf8(*options.title);
}

// Whether the cipher's keys have a period; a key drawn from a fixed seed tells.
bool HasPeriod(const CipherSpec& cipher) {
    SplitMix64 random(0);
    return cipher.Period(cipher.RandomKey(random)) != 0;
}

void CheckPeriodHint(const Options& options, const CipherSpec& cipher) {
    if (options.hint != WorksheetHint::Period || HasPeriod(cipher)) {
        return;
    }
    std::string periodic;
    for (const CipherSpec& other : CipherTable()) {
        if (HasPeriod(other)) {
            periodic += (periodic.empty() ? "" : ", ") + std::string(other.Name);
        }
    }
    throw CliFailure("Die Schlüssel von " + std::string(cipher.Name) +
                     " haben keine Periode: --hint period gibt es nur für " + periodic + "; für " +
                     std::string(cipher.Name) + " sind none, frequencies und crib erlaubt.");
}

void CheckLetters(const WordedText& text, const Options& options) {
    if (text.Characters == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    if (text.Letters.empty()) {
        throw CliFailure("Der Text enthält keine Buchstaben; ein Arbeitsblatt braucht einen Text "
                         "mit Buchstaben A bis Z.");
    }
    if (options.letters && text.Letters.size() < *options.letters) {
        throw CliFailure("Der Text hat nur " + std::to_string(text.Letters.size()) +
                         " Buchstaben, weniger als die " + std::to_string(*options.letters) +
                         ", die --letters für jedes Blatt verlangt.");
    }
}

// A key of the cipher that no earlier sheet has, where the cipher has enough of them.
CipherKey DrawKey(const CipherSpec& cipher, SplitMix64& random,
                  const std::vector<WorksheetSheet>& earlier) {
    CipherKey key = cipher.RandomKey(random);
    for (int draw = 1; draw < KeyDraws; ++draw) {
        const std::string text = cipher.KeyText(key);
        if (std::none_of(earlier.begin(), earlier.end(), [&](const WorksheetSheet& sheet) {
                return cipher.KeyText(sheet.Key) == text;
            })) {
            break;
        }
        key = cipher.RandomKey(random);
    }
    return key;
}

// The first letter of the pupil's window: a word start with the window's letters after it.
std::size_t DrawStart(const WordedText& text, std::size_t letters, SplitMix64& random) {
    const std::size_t last = text.Letters.size() - letters;
    const auto end =
        std::upper_bound(text.Words.begin(), text.Words.end(), last,
                         [](std::size_t at, const Word& word) { return at < word.Start; });
    const auto starts = static_cast<std::uint64_t>(end - text.Words.begin());
    return text.Words[random.Below(starts)].Start;
}

// A word of at least CribLetters letters inside the window; one that stands at the same place
// in the deciphered text where there is one, so that it holds for the pupil's decipherment.
std::optional<WorksheetCrib> DrawCrib(const WordedText& text, std::size_t start,
                                      std::size_t letters, const Text& deciphered,
                                      SplitMix64& random) {
    std::vector<WorksheetCrib> inside;
    std::vector<WorksheetCrib> holding;
    for (const Word& word : text.Words) {
        if (word.Start < start || word.Length < CribLetters ||
            word.Start + word.Length > start + letters) {
            continue;
        }
        WorksheetCrib crib{text.Letters.substr(word.Start, word.Length), word.Start - start + 1};
        if (word.Start - start <= deciphered.size() &&
            deciphered.compare(word.Start - start, word.Length, crib.Word) == 0) {
            holding.push_back(crib);
        }
        inside.push_back(std::move(crib));
    }
    const std::vector<WorksheetCrib>& cribs = holding.empty() ? inside : holding;
    if (cribs.empty()) {
        return std::nullopt;
    }
    return cribs[random.Below(cribs.size())];
}

WorksheetSheet MakeSheet(const WordedText& text, const Options& options, const CipherSpec& cipher,
                         SplitMix64& pupil, const std::vector<WorksheetSheet>& earlier) {
    // Separate streams for the key and the window: the same seed cuts the same windows with any
    // cipher or key.
    SplitMix64 keyRandom(pupil.Next());
    SplitMix64 windowRandom(pupil.Next());
    WorksheetSheet sheet;
    // The key of --key or --keyword, read by the parser, for every pupil alike.
    sheet.Key = options.cipherKey ? *options.cipherKey : DrawKey(cipher, keyRandom, earlier);
    const std::size_t letters = options.letters.value_or(text.Letters.size());
    const std::size_t start = options.letters ? DrawStart(text, letters, windowRandom) : 0;
    const std::string_view plain = std::string_view(text.Letters).substr(start, letters);
    try {
        sheet.Cipher = EncipherText(sheet.Key, plain);
        sheet.Plain = DecipherText(sheet.Key, sheet.Cipher);
    } catch (const CipherTextError& error) {
        throw CliFailure(error.what());
    }
    sheet.Period = cipher.Period(sheet.Key);
    if (options.hint == WorksheetHint::Crib) {
        sheet.Crib = DrawCrib(text, start, letters, sheet.Plain, windowRandom);
        if (!sheet.Crib) {
            throw CliFailure("Im Klartext von Blatt " + std::to_string(earlier.size() + 1) +
                             " steht kein Wort aus mindestens " + std::to_string(CribLetters) +
                             " Buchstaben für --hint crib; ein längerer Text oder --letters "
                             "mit mehr Buchstaben hilft.");
        }
    }
    return sheet;
}

} // namespace

void RunWorksheet(const CommandContext& context) {
    const Options& options = context.options;
    const CipherSpec& cipher = *FindCipher(options.subcommand);
    CheckPeriodHint(options, cipher);
    WordedText text;
    context.input.Read(text);
    CheckLetters(text, options);

    WorksheetData data;
    data.Title = TitleOf(options);
    data.Cipher = &cipher;
    data.Hint = options.hint;
    data.Seed = options.seedGiven ? options.seed : DrawnSeed();
    SplitMix64 pupils(data.Seed);
    for (int pupil = 0; pupil < options.pupils; ++pupil) {
        SplitMix64 random(pupils.Next());
        data.Sheets.push_back(MakeSheet(text, options, cipher, random, data.Sheets));
    }
    const std::string page = WorksheetHtml(data, DecimalSeparatorOf(context));
    if (!options.seedGiven) {
        const std::string seed = std::to_string(data.Seed);
        WriteStandardError("Startwert: " + seed + " (mit --seed " + seed + " dieselben Blätter)\n");
    }
    WriteResult(context, page);
}

} // namespace letterstat::cli
