/*
 * Describes each cipher as a row of texts and function pointers, so that a caller can read, draw,
 * print and run keys without knowing which cipher it has. The small functions here adapt the
 * common CipherKey to one kind: they unpack it with std::get, so a row's functions must be given
 * keys of that row's kind. CipherTable builds the rows on first use; FindCipher searches them by
 * name and CipherOf indexes them by kind. EncipherText and DecipherText go from the key to its
 * row, open a stream and pass the whole text through it. Random keys depend on the sequence of
 * draws, so reordering draws changes the keys that a given generator state yields.
 */
#include "engine/ciphers/CipherTable.h"

#include "engine/ciphers/AdfgxCipher.h"
#include "engine/ciphers/CipherKeyReading.h"
#include "engine/ciphers/ColumnCipher.h"
#include "engine/ciphers/LetterCiphers.h"
#include "engine/ciphers/PeriodicCiphers.h"
#include "engine/ciphers/PlayfairCipher.h"
#include "engine/ciphers/SplitMix64.h"

#include <array>
#include <numeric>
#include <utility>

namespace letterstat {

namespace {

// Callers use the result as an index or an offset and rely on it being below bound.
std::size_t Random(SplitMix64& random, std::size_t bound) {
    return static_cast<std::size_t>(random.Below(bound));
}

// Shuffles in place, Fisher and Yates, from the back.
template <typename Container> void Shuffle(Container& items, SplitMix64& random) {
    // i is the length of the part not yet settled. The draw may pick i - 1 itself, so an item can
    // stay where it is; without that, some orders could never come up. n items take n - 1 draws.
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[Random(random, i)]);
    }
}

Text RandomWord(SplitMix64& random) {
    // 4 plus 0 to 4 gives a word of 4 to 8 letters. The length is drawn before the letters.
    Text word(4 + Random(random, 5), 'A');
    for (char& letter : word) {
        letter = static_cast<char>('A' + Random(random, LetterCount));
    }
    return word;
}

TranspositionKey RandomColumns(SplitMix64& random, std::size_t fewest, std::size_t most) {
    // The + 1 makes most reachable: for 4 and 8 the draw is 0 to 4, which gives 4 to 8 columns.
    TranspositionKey columns(fewest + Random(random, most - fewest + 1));
    std::iota(columns.begin(), columns.end(), 0);
    Shuffle(columns, random);
    return columns;
}

PlayfairKey RandomSquare(SplitMix64& random) {
    PlayfairKey key;
    std::size_t next = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Leaving out J brings the 26 letters down to the 25 places of the square.
        if (letter != 'J') {
            key.Square[next++] = letter;
        }
    }
    Shuffle(key.Square, random);
    return key;
}

std::string ColumnsText(const TranspositionKey& columns) {
    std::string text;
    for (const int c : columns) {
        text += (text.empty() ? "" : ",") + std::to_string(c);
    }
    return text;
}

// Escapes nothing, so it is fit only for text without quotes, backslashes or control characters,
// such as the letters of a key.
std::string Quoted(std::string_view letters) {
    return "\"" + std::string(letters) + "\"";
}

std::string SquareText(const PlayfairKey& key) {
    return std::string(key.Square.begin(), key.Square.end());
}

// The key's word, for the three ciphers whose key is one.
const Text& WordOf(const CipherKey& key) {
    if (const auto* vigenere = std::get_if<VigenereKey>(&key)) {
        return vigenere->Word;
    }
    if (const auto* beaufort = std::get_if<BeaufortKey>(&key)) {
        return beaufort->Word;
    }
    // The last case has no test of its own: a key of any other kind makes std::get throw
    // std::bad_variant_access. The reference points into key and lives no longer than it.
    return std::get<AutokeyKey>(key).Word;
}

std::string WordText(const CipherKey& key) {
    return WordOf(key);
}

std::string WordJson(const CipherKey& key) {
    return Quoted(WordOf(key));
}

std::size_t WordPeriod(const CipherKey& key) {
    return WordOf(key).size();
}

std::size_t NoPeriod(const CipherKey&) {
    return 0;
}

CipherKey RandomCaesar(SplitMix64& random) {
    // 1 plus 0 to 24 gives a shift of 1 to 25; a shift of 0 would leave the text as it is.
    return CaesarKey{1 + static_cast<int>(Random(random, LetterCount - 1))};
}

std::string CaesarText(const CipherKey& key) {
    return std::to_string(std::get<CaesarKey>(key).Shift);
}

// The cipher has a single key, so the generator is there for the common signature only and is not
// advanced.
CipherKey RandomAtbash(SplitMix64&) {
    return AtbashKey{};
}

std::string NoText(const CipherKey&) {
    return {};
}

std::string NullJson(const CipherKey&) {
    return "null";
}

CipherKey RandomAffine(SplitMix64& random) {
    for (;;) {
        // Braces evaluate their parts from left to right, so the factor is drawn before B. In a
        // function call the order would be up to the compiler, and the same state could give
        // different keys.
        const AffineKey key{AffineFactors[Random(random, AffineFactors.size())],
                            static_cast<int>(Random(random, LetterCount))};
        // a = 1 with b = 0 maps each letter to itself, so that pair is drawn again.
        if (key.A != 1 || key.B != 0) {
            return key;
        }
    }
}

std::string AffineText(const CipherKey& key) {
    const AffineKey affine = std::get<AffineKey>(key);
    return std::to_string(affine.A) + "," + std::to_string(affine.B);
}

std::string AffineJson(const CipherKey& key) {
    const AffineKey affine = std::get<AffineKey>(key);
    return "{\"a\":" + std::to_string(affine.A) + ",\"b\":" + std::to_string(affine.B) + "}";
}

CipherKey RandomVigenere(SplitMix64& random) {
    return VigenereKey{RandomWord(random)};
}

CipherKey RandomBeaufort(SplitMix64& random) {
    return BeaufortKey{RandomWord(random)};
}

CipherKey RandomAutokey(SplitMix64& random) {
    return AutokeyKey{RandomWord(random)};
}

CipherKey RandomSubstitution(SplitMix64& random) {
    SubstitutionAlphabet alphabet;
    std::iota(alphabet.Letters.begin(), alphabet.Letters.end(), 'A');
    Shuffle(alphabet.Letters, random);
    return alphabet;
}

std::string SubstitutionText(const CipherKey& key) {
    const auto& letters = std::get<SubstitutionAlphabet>(key).Letters;
    return std::string(letters.begin(), letters.end());
}

std::string SubstitutionJson(const CipherKey& key) {
    return Quoted(SubstitutionText(key));
}

CipherKey RandomTransposition(SplitMix64& random) {
    return ColumnKey{RandomColumns(random, 4, 8)};
}

std::string TranspositionText(const CipherKey& key) {
    return ColumnsText(std::get<ColumnKey>(key).Columns);
}

std::string TranspositionJson(const CipherKey& key) {
    // The text form already separates the numbers by commas, so brackets are enough to make a JSON
    // list: "2,0,3,1" becomes [2,0,3,1].
    return "[" + TranspositionText(key) + "]";
}

std::size_t TranspositionPeriod(const CipherKey& key) {
    return std::get<ColumnKey>(key).Columns.size();
}

CipherKey RandomPlayfair(SplitMix64& random) {
    return RandomSquare(random);
}

std::string PlayfairText(const CipherKey& key) {
    return SquareText(std::get<PlayfairKey>(key));
}

std::string PlayfairJson(const CipherKey& key) {
    return Quoted(PlayfairText(key));
}

CipherKey RandomAdfgx(SplitMix64& random) {
    // The square is drawn before the columns; swapping the two would change the key that a given
    // state yields.
    PlayfairKey square = RandomSquare(random);
    return AdfgxKey{square, RandomColumns(random, 5, 8)};
}

std::string AdfgxText(const CipherKey& key) {
    const AdfgxKey& adfgx = std::get<AdfgxKey>(key);
    // ReadAdfgxKey splits this at its first comma, and the square holds none. KeywordSquare keeps
    // the 25 different letters in their order, so the same square comes back.
    return SquareText(adfgx.Square) + "," + ColumnsText(adfgx.Order);
}

std::string AdfgxJson(const CipherKey& key) {
    const AdfgxKey& adfgx = std::get<AdfgxKey>(key);
    return "{\"square\":" + Quoted(SquareText(adfgx.Square)) + ",\"order\":[" +
           ColumnsText(adfgx.Order) + "]}";
}

std::size_t AdfgxPeriod(const CipherKey& key) {
    return std::get<AdfgxKey>(key).Order.size();
}

// What an affine key may be, with the factors named by the code that holds them.
const std::string& AffineKeyForms() {
    // KeyForms is only a view, so the string behind it has to outlive the table. The static keeps
    // it until the program ends; a local string would leave the view dangling.
    static const std::string forms =
        "a,b mit a teilerfremd zu 26 (" + AffineFactorList() + ") und b von 0 bis 25";
    return forms;
}

// The rows must stand in the order of CipherKind, because CipherOf uses the kind as an index, and
// the values in a row follow the order of the fields in CipherSpec. ReadKey is null for Atbash,
// and ReadKeyword is null for Caesar, Atbash, Affine and Adfgx, so callers must test both before
// calling. Where the key is itself a word, one reader fills both places. Caesar uses CaesarText
// twice, as a plain number is also valid JSON.
std::array<CipherSpec, CipherKindCount> MakeTable() {
    return {{
        {CipherKind::Caesar, "caesar", "Caesar",
         "Jeder Buchstabe wird um dieselbe Zahl von Stellen im Alphabet weitergeschoben.",
         "eine Zahl von 0 bis 25 oder ein Buchstabe (D = 3)", ReadCaesarKey, nullptr, RandomCaesar,
         CaesarStream, false, CaesarText, CaesarText, NoPeriod},
        {CipherKind::Atbash, "atbash", "Atbash",
         "Das Alphabet wird rückwärts gelesen: A wird zu Z, B zu Y und so fort.",
         "keinen Schlüssel", nullptr, nullptr, RandomAtbash, AtbashStream, false, NoText, NullJson,
         NoPeriod},
        {CipherKind::Affine, "affine", "affine Chiffre",
         "Der Buchstabe mit der Nummer x (A = 0) wird zum Buchstaben mit der Nummer a · x + b, "
         "modulo 26.",
         AffineKeyForms(), ReadAffineKey, nullptr, RandomAffine, AffineStream, false, AffineText,
         AffineJson, NoPeriod},
        {CipherKind::Vigenere, "vigenere", "Vigenère",
         "Jeder Buchstabe wird um den Buchstaben des immer wiederholten Schlüsselworts "
         "weitergeschoben, der über ihm steht (A = 0).",
         "ein Wort", ReadVigenereKey, ReadVigenereKey, RandomVigenere, VigenereStream, false,
         WordText, WordJson, WordPeriod},
        {CipherKind::Beaufort, "beaufort", "Beaufort",
         "Jeder Geheimbuchstabe ist der Buchstabe des immer wiederholten Schlüsselworts minus "
         "den Klartextbuchstaben (A = 0), so dass Ver- und Entschlüsseln dasselbe sind.",
         "ein Wort", ReadBeaufortKey, ReadBeaufortKey, RandomBeaufort, BeaufortStream, false,
         WordText, WordJson, WordPeriod},
        {CipherKind::Autokey, "autokey", "Autokey",
         "Wie bei Vigenère wird jeder Buchstabe um einen Schlüsselbuchstaben weitergeschoben, "
         "doch auf das Schlüsselwort folgt als Schlüssel der Klartext selbst.",
         "ein Wort", ReadAutokeyKey, ReadAutokeyKey, RandomAutokey, AutokeyStream, false, WordText,
         WordJson, WordPeriod},
        {CipherKind::Substitution, "substitution", "einfache Substitution",
         "Jeder Buchstabe wird durch den Buchstaben ersetzt, der im Geheimalphabet an seiner "
         "Stelle steht.",
         "das Geheimalphabet: 26 verschiedene Buchstaben, die Geheimbuchstaben von A, B, … Z",
         ReadSubstitutionKey, ReadSubstitutionKeyword, RandomSubstitution, SubstitutionStream,
         false, SubstitutionText, SubstitutionJson, NoPeriod},
        {CipherKind::Transposition, "transposition", "Spaltentransposition",
         "Der Text wird zeilenweise in so viele Spalten geschrieben, wie der Schlüssel hat, und "
         "Spalte für Spalte in der Reihenfolge des Schlüssels wieder ausgelesen.",
         "ein Wort oder die Spaltenfolge, mit 0 beginnend (2,0,3,1)", ReadTranspositionKey,
         ReadTranspositionKeyword, RandomTransposition, TranspositionStream, true,
         TranspositionText, TranspositionJson, TranspositionPeriod},
        {CipherKind::Playfair, "playfair", "Playfair",
         "Je zwei Buchstaben werden im 5 × 5-Quadrat des Schlüsselworts ersetzt: in derselben "
         "Zeile durch ihre rechten Nachbarn, in derselben Spalte durch die darunter, sonst durch "
         "die anderen Ecken ihres Rechtecks.",
         "ein Wort (J wird als I gelesen)", ReadPlayfairKey, ReadPlayfairKey, RandomPlayfair,
         PlayfairStream, false, PlayfairText, PlayfairJson, NoPeriod},
        {CipherKind::Adfgx, "adfgx", "ADFGX",
         "Jeder Buchstabe wird durch Zeile und Spalte seines Platzes im 5 × 5-Quadrat ersetzt, "
         "die A, D, F, G und X heißen, und dieser Text wird dann spaltenweise umgestellt.",
         "zwei Teile, durch ein Komma getrennt: ein Wort für das Quadrat, dann ein Wort oder die "
         "Spaltenfolge (GEHEIM,2,0,3,1)",
         ReadAdfgxKey, nullptr, RandomAdfgx, AdfgxStream, true, AdfgxText, AdfgxJson, AdfgxPeriod},
    }};
}

Text Run(const CipherKey& key, std::string_view capitals, CipherDirection direction) {
    const std::unique_ptr<CipherStream> stream = CipherOf(KindOf(key)).Stream(key, direction);
    Text out;
    // Only a first guess that saves reallocations: ADFGX writes two letters for each one it
    // enciphers, and the string then grows by itself.
    out.reserve(capitals.size());
    stream->Add(capitals, out);
    // Needed for each cipher that holds letters back: without it a transposition would give out
    // nothing and Playfair could lose its last letter.
    stream->Finish(out);
    return out;
}

} // namespace

std::span<const CipherSpec> CipherTable() {
    // Built once, and safely so when several threads ask first at the same time. Pointers and
    // references to rows stay valid until the program ends.
    static const std::array<CipherSpec, CipherKindCount> table = MakeTable();
    return table;
}

const CipherSpec* FindCipher(std::string_view name) {
    for (const CipherSpec& cipher : CipherTable()) {
        // The comparison is exact, so "Caesar" does not find "caesar"; the caller has to handle
        // the null pointer.
        if (cipher.Name == name) {
            return &cipher;
        }
    }
    return nullptr;
}

const CipherSpec& CipherOf(CipherKind kind) {
    // There is no range check: kind must be one of the enumerators that have a row.
    return CipherTable()[static_cast<std::size_t>(kind)];
}

Text EncipherText(const CipherKey& key, std::string_view capitals) {
    return Run(key, capitals, CipherDirection::Encipher);
}

// A text that the cipher cannot have made leaves here as the CipherTextError that the stream
// throws; nothing is caught on the way.
Text DecipherText(const CipherKey& key, std::string_view capitals) {
    return Run(key, capitals, CipherDirection::Decipher);
}

} // namespace letterstat
