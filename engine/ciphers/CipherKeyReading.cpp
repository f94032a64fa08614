/*
 * Turns the key a user typed into a KeyReading: either a filled Key with an empty Problem, or no
 * Key and a German sentence. Each reader passes its input through the shared helpers and then
 * checks ranges. Words go through KeyWord, which refuses a text without letters, and column orders
 * go through ReadColumns, which chooses between a word and a number list. Nothing here keeps state
 * between calls, and the table in CipherTable.cpp holds pointers to the readers.
 */
#include "engine/ciphers/CipherKeyReading.h"

#include "engine/ciphers/KeyWords.h"

#include <algorithm>
#include <cctype>

namespace letterstat {

namespace {

KeyReading Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// Strips spaces and tabs only. The result is a view into the caller's text, so it must not outlive
// it; a text of nothing but blanks comes back empty.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole number of at most a few digits, nothing else; none otherwise.
std::optional<int> SmallNumber(std::string_view text) {
    text = Trimmed(text);
    // Four digits allow 9999 at most, so the sum below cannot overflow an int. A sign is refused
    // like any other non-digit, while leading zeros pass: "0003" gives 3.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int number = 0;
    for (const char c : text) {
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string WordProblem(std::string_view cipher) {
    return "Der Schlüssel von " + std::string(cipher) +
           " muss ein Wort mit mindestens einem Buchstaben sein";
}

// The cleaned word, or none where nothing of it is a letter.
std::optional<Text> KeyWord(std::string_view key) {
    Text word = CleanKeyWord(key);
    if (word.empty()) {
        return std::nullopt;
    }
    return word;
}

// A column order from a word or, where the text holds a digit, from a list of columns.
std::optional<TranspositionKey> ReadColumns(std::string_view key) {
    // One digit anywhere decides for the list. "ZEBRA" is read as a word, but "ZEBRA1" goes to
    // ReadNumberList, which stops at the Z and refuses it.
    if (HoldsDigit(key)) {
        std::optional<TranspositionKey> list = ReadNumberList(key);
        // A list can be well formed and still name no column order: "2,0,2" parses, but repeats
        // column 2 and leaves out column 1.
        if (!list || !IsColumnOrder(*list)) {
            return std::nullopt;
        }
        return list;
    }
    const std::optional<Text> word = KeyWord(key);
    if (!word) {
        return std::nullopt;
    }
    return KeywordColumns(*word);
}

constexpr std::string_view ColumnsAllowed =
    " muss ein Wort mit mindestens einem Buchstaben sein oder die Spaltenfolge, die jede der "
    "Spalten 0 bis n - 1 genau einmal nennt, durch Kommas getrennt (2,0,3,1)";

// The letters that the cleaned alphabet holds more than once and those that it lacks.
std::string AlphabetProblem(std::string_view letters) {
    std::array<int, LetterCount> counts{};
    for (const char c : letters) {
        // The index needs capitals from A to Z, which is why the cleaned letters are passed in and
        // not the user's text.
        ++counts[static_cast<std::size_t>(c - 'A')];
    }
    std::string doubled, missing;
    for (int i = 0; i < LetterCount; ++i) {
        // The list is chosen before the count is tested, so a letter that occurs once points at
        // doubled but is not added. "AAC" puts A into doubled, and B and D to Z into missing.
        std::string& list = counts[static_cast<std::size_t>(i)] == 0 ? missing : doubled;
        if (counts[static_cast<std::size_t>(i)] != 1) {
            list += (list.empty() ? "" : ", ") + std::string(1, static_cast<char>('A' + i));
        }
    }
    std::string problem = "Das Geheimalphabet von substitution muss jeden Buchstaben von A bis Z "
                          "genau einmal enthalten, als Geheimbuchstaben von A, B, … Z (";
    if (!doubled.empty()) {
        // The semicolon is written only where a second part follows. 25 different letters give
        // just the missing one.
        problem += "mehrfach: " + doubled + (missing.empty() ? "" : "; ");
    }
    if (!missing.empty()) {
        problem += "es fehlt: " + missing;
    }
    return problem + ")";
}

} // namespace

std::string AffineFactorList() {
    std::string list;
    // Built from AffineFactors, the same array that ReadAffineKey searches, so the message and the
    // check cannot drift apart.
    for (const int a : AffineFactors) {
        list += (list.empty() ? "" : ", ") + std::to_string(a);
    }
    return list;
}

KeyReading ReadCaesarKey(std::string_view key) {
    const std::string_view text = Trimmed(key);
    // "25" is taken here. "26" fails the range and then, being two characters long, the letter
    // test below as well, so it is refused.
    if (const std::optional<int> shift = SmallNumber(text); shift && *shift < LetterCount) {
        return {CaesarKey{*shift}, {}};
    }
    // isalpha needs an unsigned char, as a negative value is undefined. The limit of 0x80 shuts
    // out accented Windows-1252 letters that a locale may count as alphabetic and whose distance
    // from 'A' would be no valid shift.
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])) &&
        static_cast<unsigned char>(text[0]) < 0x80) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return {CaesarKey{letter - 'A'}, {}};
    }
    return Refused("Der Schlüssel von caesar muss eine Zahl von 0 bis 25 oder ein Buchstabe "
                   "sein (D = 3)");
}

KeyReading ReadAffineKey(std::string_view key) {
    // Splits at the first comma only. "5,8" gives a = 5 and b = 8; "5,8,1" leaves "8,1" for b,
    // which SmallNumber refuses because of the comma.
    const std::size_t comma = key.find(',');
    const std::optional<int> a =
        comma == std::string_view::npos ? std::nullopt : SmallNumber(key.substr(0, comma));
    const std::optional<int> b =
        comma == std::string_view::npos ? std::nullopt : SmallNumber(key.substr(comma + 1));
    if (!a || !b) {
        return Refused("Der Schlüssel von affine muss die Form a,b haben, mit a teilerfremd zu "
                       "26 (" +
                       AffineFactorList() + ") und b von 0 bis 25");
    }
    // A factor that shares a divisor with 26 could not be undone: with a = 13, A (0) and C (2)
    // would both become the letter numbered b.
    if (std::find(AffineFactors.begin(), AffineFactors.end(), *a) == AffineFactors.end()) {
        return Refused("Die Zahl a im Schlüssel a,b von affine muss teilerfremd zu 26 sein (" +
                       AffineFactorList() + ")");
    }
    if (*b >= LetterCount) {
        return Refused("Die Zahl b im Schlüssel a,b von affine muss eine Zahl von 0 bis 25 sein");
    }
    return {AffineKey{*a, *b}, {}};
}

KeyReading ReadVigenereKey(std::string_view key) {
    std::optional<Text> word = KeyWord(key);
    return word ? KeyReading{VigenereKey{std::move(*word)}, {}} : Refused(WordProblem("vigenere"));
}

KeyReading ReadBeaufortKey(std::string_view key) {
    std::optional<Text> word = KeyWord(key);
    return word ? KeyReading{BeaufortKey{std::move(*word)}, {}} : Refused(WordProblem("beaufort"));
}

KeyReading ReadAutokeyKey(std::string_view key) {
    std::optional<Text> word = KeyWord(key);
    return word ? KeyReading{AutokeyKey{std::move(*word)}, {}} : Refused(WordProblem("autokey"));
}

KeyReading ReadSubstitutionKey(std::string_view key) {
    const Text letters = CleanKeyWord(key);
    SubstitutionAlphabet alphabet;
    std::array<bool, LetterCount> seen{};
    // The length is tested first, so the loop is skipped for any other length and i stays inside
    // alphabet.Letters. The loop ends at the first repeat; the half-filled alphabet is then
    // dropped.
    bool distinct = letters.size() == LetterCount;
    for (std::size_t i = 0; distinct && i < letters.size(); ++i) {
        bool& letterSeen = seen[static_cast<std::size_t>(letters[i] - 'A')];
        distinct = !letterSeen;
        letterSeen = true;
        alphabet.Letters[i] = letters[i];
    }
    if (!distinct) {
        return Refused(AlphabetProblem(letters));
    }
    return {alphabet, {}};
}

// Unlike ReadSubstitutionKey, which insists on 26 different letters, this takes any word with a
// letter, because KeywordAlphabet fills in the rest.
KeyReading ReadSubstitutionKeyword(std::string_view word) {
    const std::optional<Text> letters = KeyWord(word);
    if (!letters) {
        return Refused(WordProblem("substitution"));
    }
    return {SubstitutionAlphabet{KeywordAlphabet(*letters)}, {}};
}

KeyReading ReadTranspositionKey(std::string_view key) {
    std::optional<TranspositionKey> columns = ReadColumns(key);
    if (!columns) {
        return Refused("Der Schlüssel von transposition" + std::string(ColumnsAllowed));
    }
    return {ColumnKey{std::move(*columns)}, {}};
}

// Does not look for digits as ReadTranspositionKey does: "2,0,3,1" holds no letter and is refused
// here, though it is a valid key there.
KeyReading ReadTranspositionKeyword(std::string_view word) {
    const std::optional<Text> letters = KeyWord(word);
    if (!letters) {
        return Refused(WordProblem("transposition"));
    }
    return {ColumnKey{KeywordColumns(*letters)}, {}};
}

KeyReading ReadPlayfairKey(std::string_view key) {
    const std::optional<Text> word = KeyWord(key);
    return word ? KeyReading{KeywordSquare(*word), {}} : Refused(WordProblem("playfair"));
}

KeyReading ReadAdfgxKey(std::string_view key) {
    // Only the first comma separates the parts; later ones belong to the column list.
    // "GEHEIM,2,0,3,1" becomes "GEHEIM" and "2,0,3,1".
    const std::size_t comma = key.find(',');
    if (comma == std::string_view::npos) {
        return Refused("Der Schlüssel von adfgx muss aus zwei Teilen bestehen, durch ein Komma "
                       "getrennt: einem Wort für das Quadrat, dann einem Wort oder der "
                       "Spaltenfolge (GEHEIM,ZEBRA oder GEHEIM,2,0,3,1)");
    }
    const std::optional<Text> square = KeyWord(key.substr(0, comma));
    if (!square) {
        return Refused("Das Quadrat vor dem Komma im Schlüssel von adfgx muss ein Wort mit "
                       "mindestens einem Buchstaben sein");
    }
    std::optional<TranspositionKey> order = ReadColumns(key.substr(comma + 1));
    if (!order) {
        return Refused("Die Spaltenfolge nach dem Komma im Schlüssel von adfgx" +
                       std::string(ColumnsAllowed));
    }
    return {AdfgxKey{KeywordSquare(*square), std::move(*order)}, {}};
}

} // namespace letterstat
