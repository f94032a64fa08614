/*
 * Runs the worksheet command on a short fable and reads the HTML page back to check it. The
 * helpers at the top go two ways: some derive the expected letters and word starts from the fable
 * on their own, the others cut the page into sheets and solutions and collect their ciphertext,
 * key and plaintext. The tests then compare the two, decipher the sheets with the printed keys,
 * and check seeds, hints, windows, file output and refusals. The helpers depend on the page's
 * class names and line breaks, so a change of markup has to be followed here.
 */
#include "tests/cli/CliProcess.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/statistics/ReferenceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

using cli_test::RunCli;
using cli_test::TemporaryDirectory;
using cli_test::TemporaryFile;
using letterstat::CipherSpec;
using letterstat::CipherTable;

namespace {

// A text without J (which Playfair and ADFGX read as I), with umlauts, a sharp s and
// punctuation between its words.
const std::string Fable =
    "Ein Fuchs schlich über die Wiese, als der Morgen graute. Am Rand des Waldes wartete "
    "geduldig eine alte Krähe auf ihn; sie hatte in der Nacht einen großen Käse gefunden und "
    "hielt ihn fest im Schnabel. Der Fuchs lobte ihre Federn, ihre Augen und ihre schöne "
    "Stimme, bis sie zu singen begann. Da fiel der Käse herab, und der Fuchs trug ihn davon.\n";

// What clean makes of the fable: capitals, umlauts and ß as two letters, all else dropped.
std::string Cleaned(const std::string& text) {
    // Each left side is a UTF-8 sequence of two bytes, so it is compared as a string and not as
    // one character.
    static const std::vector<std::pair<std::string, std::string>> Umlauts{
        {"ä", "AE"}, {"ö", "OE"}, {"ü", "UE"}, {"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}, {"ß", "SS"}};
    std::string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto umlaut = std::find_if(Umlauts.begin(), Umlauts.end(), [&](const auto& u) {
            return text.compare(i, u.first.size(), u.first) == 0;
        });
        if (umlaut != Umlauts.end()) {
            letters += umlaut->second;
            // The loop's own step passes the last byte of the sequence, so only the bytes before
            // it are skipped here: 2 - 1 = 1 for ä.
            i += umlaut->first.size() - 1;
        } else if (std::isalpha(static_cast<unsigned char>(text[i]))) {
            // The casts matter because isalpha and toupper are undefined for negative values,
            // which bytes from 0x80 have where char is signed.
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        } else {
            // A space keeps the word boundary that Words splits at. Several in a row, as from a
            // comma and a blank, do no harm there.
            letters += ' ';
        }
    }
    return letters;
}

// The cleaned words of the text: where each starts among the letters, and its letters.
std::vector<std::pair<std::size_t, std::string>> Words(const std::string& text) {
    // The starts count letters only, not bytes or spaces: "Ein Fuchs schlich über" gives (0, EIN),
    // (3, FUCHS), (8, SCHLICH), (15, UEBER).
    std::vector<std::pair<std::size_t, std::string>> words;
    const std::string spaced = Cleaned(text);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        if (spaced[i] == ' ') {
            continue;
        }
        // A letter at the very start or behind a space opens a new word, so back() below has an
        // entry to add to.
        if (i == 0 || spaced[i - 1] == ' ') {
            words.emplace_back(letters, "");
        }
        words.back().second += spaced[i];
        ++letters;
    }
    return words;
}

// The words joined without gaps, so that the starts from Words are valid indexes into this string.
std::string FableLetters() {
    std::string letters;
    for (const auto& word : Words(Fable)) {
        letters += word.second;
    }
    return letters;
}

// The parts of a sheet and of a solution, read back from the page.
struct Sheet {
    // From the section's opening tag to the next sheet; for the last sheet, to the end of the
    // page.
    std::string html;
    // The ciphertext letters without the spaces between the blocks.
    std::string cipher;
};
struct Solution {
    // The key as the page prints it, which the cipher's own ReadKey must be able to read again.
    std::string keyText;
    std::string plain;
};

// The sections of a class that follow one another, each up to the next or the end.
std::vector<std::string> Sections(const std::string& page, const std::string& opening) {
    std::vector<std::string> parts;
    // Searching on from at + 1 keeps the same opening from being found again. The last part has no
    // next opening and runs to the end of the page, so it also holds whatever follows that
    // section.
    for (std::size_t at = page.find(opening); at != std::string::npos;) {
        const std::size_t next = page.find(opening, at + 1);
        parts.push_back(page.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return parts;
}

// The letters of the first blocks of five in the html, checked to stand ten blocks a line.
std::string BlockLetters(const std::string& html) {
    const std::size_t start = html.find("<div class=\"buchstaben\">");
    // The range ends at the first closing div whose next line starts with another closing tag. A
    // line of blocks followed by a further line does not match, so all lines up to there are read.
    const std::size_t end = html.find("</div>\n</", start);
    const std::string lines = html.substr(start, end - start);
    std::string letters;
    // The capture stops at the first character that is neither a capital nor a space, so anything
    // else behind the blocks in a line stays out of the letters.
    static const std::regex Line("<div>([A-Z ]*)");
    for (auto it = std::sregex_iterator(lines.begin(), lines.end(), Line);
         it != std::sregex_iterator(); ++it) {
        const std::string line = (*it)[1];
        // One to ten groups of one to five letters, at most 50 letters a line; an empty line
        // fails. Being an EXPECT, it reports the line and still lets the letters be collected.
        EXPECT_TRUE(std::regex_match(line, std::regex("[A-Z]{1,5}( [A-Z]{1,5}){0,9}"))) << line;
        std::copy_if(line.begin(), line.end(), std::back_inserter(letters),
                     [](char c) { return c != ' '; });
    }
    return letters;
}

std::vector<Sheet> SheetsOf(const std::string& page) {
    std::vector<Sheet> sheets;
    for (const std::string& html : Sections(page, "<section class=\"blatt\"")) {
        // The search starts at the ciphertext's class, so that blocks standing earlier in the
        // section are not taken for it. Without that class substr throws and the test fails.
        sheets.push_back({html, BlockLetters(html.substr(html.find("class=\"geheimtext\"")))});
    }
    return sheets;
}

std::vector<Solution> SolutionsOf(const std::string& page) {
    std::vector<Solution> solutions;
    static const std::regex Key("<span class=\"schluessel\">([^<]*)</span>");
    for (const std::string& html : Sections(page, "<section class=\"loesung\">")) {
        std::smatch key;
        EXPECT_TRUE(std::regex_search(html, key, Key));
        // The match points into html, so the key is copied into the solution while html still
        // lives.
        solutions.push_back({key[1], BlockLetters(html)});
    }
    return solutions;
}

// Takes the arguments by value, so putting the command in front leaves the caller's list as it was
// and tests can use it again.
cli_test::CliResult Worksheet(std::vector<std::string> arguments,
                              const std::string& input = Fable) {
    arguments.insert(arguments.begin(), "worksheet");
    return RunCli(arguments, input);
}

// Moves on by one character after a find, so overlapping finds count: "aa" stands twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CliWorksheetTest, PageHoldsASheetPerPupilAndTheirSolutions) {
    struct SheetCase {
        std::vector<std::string> arguments;
        std::size_t pupils;
        // As it must stand in the HTML, with <, > and & escaped, while the argument holds the
        // plain characters.
        std::string title;
        std::string cipherName;
    };
    // The last check of the test takes arguments[2] as the seed, so each case has to begin with
    // the cipher, --seed and its number.
    const std::vector<SheetCase> cases{
        {{"caesar", "--seed", "1"}, 1, "Arbeitsblatt", "Caesar"},
        {{"vigenere", "--seed", "2", "--pupils", "3", "--title", "Klasse 8b: <Geheim> & mehr"},
         3,
         "Klasse 8b: &lt;Geheim&gt; &amp; mehr",
         "Vigenère"},
        {{"substitution", "--seed", "3", "--pupils", "40", "--letters", "20"},
         40,
         "Arbeitsblatt",
         "einfache Substitution"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const auto result = Worksheet(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::string& page = result.out;
        EXPECT_NE(page.find("<html lang=\"de\">"), std::string::npos);
        EXPECT_NE(page.find("<title>" + c.title + "</title>"), std::string::npos);
        // Once for the whole page, however many sheets it holds.
        EXPECT_EQ(Count(page, "@page { size: A4;"), 1u);
        // The page must stand alone: no links, no scripts and nothing to load from elsewhere.
        EXPECT_FALSE(std::regex_search(page, std::regex("(src|href)\\s*=|url\\(|<script")));
        const std::vector<Sheet> sheets = SheetsOf(page);
        // Asserted, not only expected, because the sheets are counted against the pupils' number
        // in the checks below.
        ASSERT_EQ(sheets.size(), c.pupils);
        ASSERT_EQ(SolutionsOf(page).size(), c.pupils);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const std::string& sheet = sheets[i].html;
            EXPECT_NE(sheet.find(">" + c.title + "</h1>"), std::string::npos);
            EXPECT_NE(sheet.find("Blatt " + std::to_string(i + 1) + " von " +
                                 std::to_string(c.pupils) + "</p>"),
                      std::string::npos);
            EXPECT_NE(sheet.find("<h2>" + c.cipherName + "</h2>"), std::string::npos);
            // The table for the pupil's counts: 26 letters, and two rows of 13 empty cells each.
            EXPECT_EQ(Count(sheet, "<td></td>"), 52u);
            EXPECT_EQ(Count(sheet, "<th scope=\"row\">Anteil in %</th>"), 2u);
            EXPECT_NE(sheet.find("<div class=\"zeile\"></div>"), std::string::npos);
            EXPECT_NE(sheet.find("<b>Schlüssel:</b>"), std::string::npos);
            // No case asks for a hint, so the word must not turn up in any sheet.
            EXPECT_EQ(sheet.find("Hinweis"), std::string::npos);
        }
        EXPECT_NE(page.find("Startwert: <span class=\"startwert\">" + c.arguments[2] + "</span>"),
                  std::string::npos);
    }
}

TEST(CliWorksheetTest, EveryCipherDeciphersToTheSolutionsPlaintext) {
    const std::string letters = FableLetters();
    for (const CipherSpec& cipher : CipherTable()) {
        SCOPED_TRACE(std::string(cipher.Name));
        const auto result = Worksheet({std::string(cipher.Name), "--seed", "11"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<Sheet> sheets = SheetsOf(result.out);
        const std::vector<Solution> solutions = SolutionsOf(result.out);
        ASSERT_EQ(sheets.size(), 1u);
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_NE(sheets[0].html.find("<p>" + std::string(cipher.Description) + "</p>"),
                  std::string::npos);
        // A cipher without a key reader gets the Atbash key, which has no content; for the others
        // the printed key text itself is read back, so a wrongly printed key fails here.
        const std::optional<letterstat::CipherKey> key =
            cipher.ReadKey == nullptr ? letterstat::CipherKey{letterstat::AtbashKey{}}
                                      : cipher.ReadKey(solutions[0].keyText).Key;
        ASSERT_TRUE(key) << solutions[0].keyText;
        EXPECT_EQ(letterstat::DecipherText(*key, sheets[0].cipher), solutions[0].plain);
        // Deciphering alone would also succeed with a key that changes nothing, so the ciphertext
        // has to differ from the plaintext.
        EXPECT_NE(sheets[0].cipher, solutions[0].plain);
        // Playfair works on pairs and puts filler letters between equal ones and behind an odd
        // last one, so its plaintext may differ from the fable's letters.
        if (cipher.Kind != letterstat::CipherKind::Playfair) {
            EXPECT_EQ(solutions[0].plain, letters);
        }
    }
}

TEST(CliWorksheetTest, SameSeedGivesTheSamePageByteForByte) {
    const std::vector<std::string> arguments{"adfgx",  "--seed", "77",        "--pupils", "4",
                                             "--hint", "crib",   "--letters", "60"};
    const auto first = Worksheet(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Worksheet(arguments).out, first.out);
    std::vector<std::string> other = arguments;
    // Index 2 is the value behind --seed; all else stays equal, so only the seed can change the
    // page.
    other[2] = "78";
    EXPECT_NE(Worksheet(other).out, first.out);
}

TEST(CliWorksheetTest, WithoutSeedTellsTheSeedThatMakesTheSamePage) {
    const auto drawn = Worksheet({"transposition", "--pupils", "2"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    std::smatch seed;
    // The whole of standard error has to match, so the seed line is the only message. The match
    // refers to drawn.err, which therefore must outlive it.
    ASSERT_TRUE(std::regex_match(
        drawn.err, seed,
        std::regex("Startwert: ([0-9]+) \\(mit --seed ([0-9]+) dieselben Blätter\\)\n")));
    EXPECT_EQ(seed[1], seed[2]);
    EXPECT_NE(drawn.out.find("<span class=\"startwert\">" + seed[1].str() + "</span>"),
              std::string::npos);
    const auto again = Worksheet({"transposition", "--pupils", "2", "--seed", seed[1]});
    EXPECT_EQ(again.out, drawn.out);
    // A seed that was given is not told again.
    EXPECT_EQ(again.err, "");
}

TEST(CliWorksheetTest, EachPupilGetsAKeyOfItsOwnUnlessOneIsGiven) {
    for (const std::string cipher : {"caesar", "vigenere", "playfair"}) {
        SCOPED_TRACE(cipher);
        const auto result = Worksheet({cipher, "--seed", "5", "--pupils", "12"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::set<std::string> keys;
        for (const Solution& solution : SolutionsOf(result.out)) {
            keys.insert(solution.keyText);
        }
        // Caesar has only 25 shifts that change the text, so twelve independent draws would mostly
        // repeat one. Twelve different keys show that the pupils' keys are kept apart.
        EXPECT_EQ(keys.size(), 12u);
    }
    const auto given = Worksheet({"caesar", "--key", "D", "--seed", "5", "--pupils", "3"});
    ASSERT_EQ(given.exitCode, 0) << given.err;
    const std::vector<Solution> solutions = SolutionsOf(given.out);
    ASSERT_EQ(solutions.size(), 3u);
    for (const Solution& solution : solutions) {
        // The letter D stands for a shift of 3, counted from A = 0. The solution prints the
        // number, with the letter behind it.
        EXPECT_EQ(solution.keyText, "3");
    }
    EXPECT_NE(given.out.find("3</span> (D)"), std::string::npos);
}

TEST(CliWorksheetTest, LettersCutEachPupilAWindowThatStartsAtAWord) {
    const std::string letters = FableLetters();
    std::set<std::size_t> wordStarts;
    for (const auto& word : Words(Fable)) {
        wordStarts.insert(word.first);
    }
    // The last length is the whole text, the largest that can be cut. The cast gives the list a
    // single element type.
    for (const std::size_t length : {20u, 57u, static_cast<unsigned>(letters.size())}) {
        SCOPED_TRACE(length);
        const auto result = Worksheet(
            {"caesar", "--seed", "9", "--pupils", "10", "--letters", std::to_string(length)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::set<std::string> windows;
        for (const Solution& solution : SolutionsOf(result.out)) {
            ASSERT_EQ(solution.plain.size(), length);
            std::size_t at = letters.find(solution.plain);
            // The same letters may also occur inside a word, so the search goes on until a find
            // starts at a word. Running out of finds leaves npos and fails the check.
            while (at != std::string::npos && wordStarts.count(at) == 0) {
                at = letters.find(solution.plain, at + 1);
            }
            EXPECT_NE(at, std::string::npos) << solution.plain;
            windows.insert(solution.plain);
        }
        // At full length only one window fits, so all pupils share it; for the shorter lengths the
        // ten pupils must get at least two different ones.
        EXPECT_EQ(windows.size() > 1, length < letters.size());
    }
}

TEST(CliWorksheetTest, HintsGiveFrequenciesPeriodOrAWord) {
    const auto frequencies = Worksheet({"caesar", "--seed", "4", "--hint", "frequencies"});
    ASSERT_EQ(frequencies.exitCode, 0) << frequencies.err;
    const Sheet sheet = SheetsOf(frequencies.out).at(0);
    std::string counts;
    // The table has 13 letters a row, so the cells behind the first row heading are the counts for
    // A to M, in order and without gaps.
    for (char letter = 'A'; letter <= 'M'; ++letter) {
        counts += "<td>" +
                  std::to_string(std::count(sheet.cipher.begin(), sheet.cipher.end(), letter)) +
                  "</td>";
    }
    EXPECT_NE(sheet.html.find("<th scope=\"row\">Geheimtext</th>" + counts), std::string::npos);
    // Zero-filled, so the text stays terminated. A share of 0.174 would be printed as 17.40 and
    // then, with the German decimal comma, looked for as 17,40.
    std::array<char, 16> share{};
    std::snprintf(share.data(), share.size(), "%.2f",
                  100 * letterstat::GermanReference().Shares['E' - 'A']);
    std::replace(share.begin(), share.end(), '.', ',');
    EXPECT_NE(sheet.html.find("<td>" + std::string(share.data()) + "</td>"), std::string::npos)
        << share.data();

    // The period is the keyword's length: GEHEIM has six letters.
    const auto period = Worksheet({"vigenere", "--keyword", "GEHEIM", "--hint", "period"});
    ASSERT_EQ(period.exitCode, 0) << period.err;
    EXPECT_NE(period.out.find("Periode <b class=\"wert\">6</b>"), std::string::npos);

    const auto words = Words(Fable);
    for (const std::string cipher : {"vigenere", "playfair"}) {
        SCOPED_TRACE(cipher);
        const auto crib = Worksheet(
            {cipher, "--seed", "6", "--pupils", "5", "--letters", "40", "--hint", "crib"});
        ASSERT_EQ(crib.exitCode, 0) << crib.err;
        const std::vector<Sheet> sheets = SheetsOf(crib.out);
        const std::vector<Solution> solutions = SolutionsOf(crib.out);
        ASSERT_EQ(sheets.size(), 5u);
        // Captures the word and the place where it begins, which the page counts from 1.
        static const std::regex Crib("das Wort <b class=\"wert\">([A-Z]+)</b>; es beginnt mit "
                                     "dem ([0-9]+)\\. Buchstaben");
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            std::smatch hint;
            ASSERT_TRUE(std::regex_search(sheets[i].html, hint, Crib));
            const std::string word = hint[1];
            EXPECT_GE(word.size(), 5u);
            // It must be a whole word of the fable, so a word cut off by the end of the 40-letter
            // window does not count.
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) {
                return w.second == word;
            })) << word;
            // Less 1 for the index, as the 1st letter is at 0. The place counts in the solution's
            // own plaintext, which matters for Playfair and its fillers.
            EXPECT_EQ(solutions[i].plain.substr(std::stoul(hint[2]) - 1, word.size()), word);
        }
    }
}

TEST(CliWorksheetTest, WritesThePageToTheFileOfO) {
    const std::string file = TemporaryDirectory() + "/blaetter.html";
    const auto result = Worksheet({"atbash", "--seed", "1", "-o", file});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // Binary mode keeps line ends as they are, so the file can be compared byte for byte with the
    // page on standard output.
    std::ifstream written(file, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(written)), {});
    EXPECT_EQ(page, Worksheet({"atbash", "--seed", "1"}).out);
    EXPECT_EQ(SheetsOf(page).size(), 1u);
}

TEST(CliWorksheetTest, RefusesInputsThatMakeNoSheetWithAGermanMessage) {
    struct RefusalCase {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    // In order: no input, input without letters, more letters asked for than the text has, a
    // period for two ciphers without one, and a crib from a text whose words all have two letters.
    const std::vector<RefusalCase> cases{
        {{"caesar"}, "", "Die Eingabeseite darf nicht leer sein!"},
        {{"caesar"}, "... !!! ???\n", "Der Text enthält keine Buchstaben"},
        {{"caesar", "--letters", "500"},
         Fable,
         "Der Text hat nur " + std::to_string(FableLetters().size()) +
             " Buchstaben, weniger als die 500"},
        {{"caesar", "--hint", "period"}, Fable, "Die Schlüssel von caesar haben keine Periode"},
        {{"substitution", "--hint", "period"}, Fable, "nur für vigenere, beaufort, autokey"},
        {{"vigenere", "--hint", "crib"},
         "Ab an am da du er es im in ob so um zu.\n",
         "kein Wort aus mindestens 5 Buchstaben"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = Worksheet(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // No case gives a seed, yet none may be told, since there is no page that it could make
        // again.
        EXPECT_EQ(result.err.find("Startwert"), std::string::npos);
    }
}

} // namespace
