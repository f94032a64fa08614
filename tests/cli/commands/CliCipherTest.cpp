/*
 * Runs the command-line program's encrypt and decrypt commands and compares exit status, standard
 * output and standard error with fixed or computed expectations. Arguments and input go in through
 * RunCli, and results come back as plain text or as JSON that is parsed here. The cipher table
 * serves two tests: one takes each cipher's name from it, another asks a cipher for the reason it
 * gives when it refuses a key. Other tests compare one run with another, such as a seeded run with
 * one that is given the drawn key. Exit status 1 stands for refused input, 2 for wrong usage.
 */
#include "engine/ciphers/CipherTable.h"
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>

using cli_test::RunCli;
using Json = nlohmann::json;

namespace {

// Kept apart from the messages so that the tables below hold the bare text and the comparison puts
// the two together.
const std::string Prefix = "letterstat-cli: ";

// The text with every capital as "." and all else as it is: the layout alone.
std::string Shape(std::string text) {
    // Blanks and line breaks pass through, so "AB CD\n" becomes ".. ..\n" and a test can check
    // word lengths without knowing the letters.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }, '.');
    return text;
}

// Binary mode keeps line breaks as they were written, so that the content can be compared byte for
// byte with standard output. A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Vigenère as a class does it by hand: each capital shifted by the key letter above it.
std::string Vigenere(const std::string& capitals, const std::string& key) {
    // Both arguments must hold capitals alone and the key must not be empty, because its size is
    // the divisor for the index.
    std::string out = capitals;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The key repeats through i % key.size(), and the sum wraps at 26: with LEMON over ATT, A
        // + L is 0 + 11 = L, T + E is 19 + 4 = X, and T + M is 19 + 12 = 31, which wraps to 5 = F.
        out[i] = static_cast<char>('A' + (out[i] - 'A' + key[i % key.size()] - 'A') % 26);
    }
    return out;
}

TEST(CliCipherTest, PublishedExamplesEncipherAndDecipher) {
    struct CliExample {
        std::string Cipher;
        std::string Option;
        std::string Key;
        std::string Plain;
        std::string Enciphered;
        std::string Deciphered; // the plaintext as the cipher gives it back
    };
    // Deciphered differs from the cleaned plaintext where the cipher changes it: Playfair splits
    // the EE of "tree" with an X, so TREE comes back as TREXE. In the Caesar row blanks and commas
    // vanish before V moves three places to Y. Beaufort subtracts the plain letter from the key
    // letter: F - D is 5 - 3 = 2 = C.
    const CliExample examples[] = {
        {"vigenere", "--key", "LEMON", "attack at dawn", "LXFOPVEFRNHR", "ATTACKATDAWN"},
        {"autokey", "--key", "QUEENLY", "ATTACKATDAWN", "QNXEPVYTWTWP", "ATTACKATDAWN"},
        {"playfair", "--keyword", "PLAYFAIREXAMPLE", "Hide the gold in the tree stump",
         "BMODZBXDNABEKUDMUIXMMOUVIF", "HIDETHEGOLDINTHETREXESTUMP"},
        {"caesar", "--key", "3", "VENI, VIDI, VICI", "YHQLYLGLYLFL", "VENIVIDIVICI"},
        {"beaufort", "--key", "FORTIFICATION", "DEFENDTHEEASTWALLOFTHECASTLE",
         "CKMPVCPVWPIWUJOGIUAPVWRIWUUK", "DEFENDTHEEASTWALLOFTHECASTLE"},
    };
    for (const CliExample& e : examples) {
        // The line break added to the plaintext must leave no trace: the output ends in one line
        // break of its own.
        const auto encrypted =
            RunCli({"encrypt", e.Cipher, e.Option, e.Key, "--no-blocks"}, e.Plain + "\n");
        EXPECT_EQ(encrypted.exitCode, 0) << e.Cipher << encrypted.err;
        EXPECT_EQ(encrypted.out, e.Enciphered + "\n") << e.Cipher;
        // With a key on the command line there is nothing to announce, unlike the runs below that
        // draw one.
        EXPECT_EQ(encrypted.err, "") << e.Cipher;

        const auto decrypted =
            RunCli({"decrypt", e.Cipher, e.Option, e.Key, "--no-blocks"}, e.Enciphered);
        EXPECT_EQ(decrypted.exitCode, 0) << e.Cipher << decrypted.err;
        EXPECT_EQ(decrypted.out, e.Deciphered + "\n") << e.Cipher;
    }
}

// Every cipher of the table, with a key drawn from the system's random source and read back from
// the JSON: no J and no pair of equal letters, which Playfair and ADFGX would change.
TEST(CliCipherTest, DecryptUndoesEncryptWithADrawnKeyForEveryCipher) {
    // Umlaut, digit, comma and mixed case make the cleaning part of the round trip, so decryption
    // must give back the cleaned letters and not this text.
    const std::string plain = "Dieser Text wird verschlüsselt, 2 Mal heute";
    // The double S is letters 24 and 25, so a division into pairs falls between them (ES, SE). The
    // 40 letters also leave no half pair. A changed sentence must keep both properties, or
    // Playfair would add fillers and the comparison would fail.
    const std::string cleaned = "DIESERTEXTWIRDVERSCHLUESSELTZWEIMALHEUTE";
    // The names come from the table itself, so a cipher added there is tested without a change
    // here.
    for (const letterstat::CipherSpec& cipher : letterstat::CipherTable()) {
        const std::string name(cipher.Name);
        const auto encrypted = RunCli({"encrypt", name, "--json", "--no-blocks"}, plain);
        ASSERT_EQ(encrypted.exitCode, 0) << name << encrypted.err;
        // With --json the drawn key and its seed are part of the result, so standard error stays
        // empty.
        EXPECT_EQ(encrypted.err, "") << name;
        const Json result = Json::parse(encrypted.out);
        EXPECT_EQ(result["cipher"], name);
        // Holds because --no-blocks keeps blanks and line breaks out of the text; with blocks the
        // text would be longer than its number of letters.
        EXPECT_EQ(result["letters"], result["text"].get<std::string>().size()) << name;
        // A null ReadKey marks a cipher without a key: nothing is drawn, so there is no seed to
        // report.
        EXPECT_EQ(result.contains("seed"), cipher.ReadKey != nullptr) << name;

        std::vector<std::string> decrypt{"decrypt", name, "--no-blocks"};
        // A keyless cipher would refuse --key as a usage error, so the option is added only where
        // a key exists.
        if (cipher.ReadKey != nullptr) {
            decrypt.insert(decrypt.end(), {"--key", result["keyText"].get<std::string>()});
        }
        const auto decrypted = RunCli(decrypt, result["text"].get<std::string>());
        EXPECT_EQ(decrypted.exitCode, 0) << name << decrypted.err;
        EXPECT_EQ(decrypted.out, cleaned + "\n") << name << " " << result.dump();
    }
}

// A key that the command line refuses is a usage error: its message, exit status 2 and nothing
// written. Keys refused by their cipher are shown as written, after the cipher's reason.
TEST(CliCipherTest, WrongKeysAreUsageErrors) {
    // Takes the expected wording from the cipher, so that a reworded reason needs no change here.
    // The result is used unchecked, so the name must be in the table and its cipher must have a
    // ReadKey; the atbash rows therefore spell their messages out.
    const auto reason = [](std::string_view cipher, std::string_view key) {
        return letterstat::FindCipher(cipher)->ReadKey(key).Problem;
    };
    struct WrongKey {
        std::vector<std::string> Arguments;
        std::string Message;
    };
    // The ü arrives as two UTF-8 bytes, reaches the cipher as the single Windows-1252 byte FC, and
    // is shown as UTF-8 again in the message. FF is not UTF-8, so the command line refuses it
    // before a cipher is asked and shows it escaped. The remaining rows cover options that do not
    // fit the cipher, a missing key and options that exclude one another.
    const WrongKey cases[] = {
        {{"encrypt", "affine", "--key", "4,3"}, reason("affine", "4,3") + ": 4,3"},
        {{"encrypt", "caesar", "--key", "26"}, reason("caesar", "26") + ": 26"},
        {{"decrypt", "caesar", "--key", "\xC3\xBC"}, reason("caesar", "\xFC") + ": \xC3\xBC"},
        {{"encrypt", "substitution", "--key", "ABC"}, reason("substitution", "ABC") + ": ABC"},
        {{"encrypt", "transposition", "--key", "0,0,1"},
         reason("transposition", "0,0,1") + ": 0,0,1"},
        {{"encrypt", "adfgx", "--key", "GEHEIM"}, reason("adfgx", "GEHEIM") + ": GEHEIM"},
        {{"encrypt", "vigenere", "--key", ""}, reason("vigenere", "") + ": \"\""},
        {{"encrypt", "vigenere", "--key", "\xFF"},
         "Der Wert von --key muss gültiges UTF-8 sein: \\xFF"},
        {{"encrypt", "caesar", "--keyword", "ABC"},
         "Die Chiffre caesar nimmt kein Schlüsselwort (--keyword), nur --key: eine Zahl von 0 "
         "bis 25 oder ein Buchstabe (D = 3)."},
        {{"decrypt", "vigenere"},
         "decrypt braucht einen Schlüssel: --key K oder --keyword W (vigenere: ein Wort)."},
        {{"encrypt", "atbash", "--key", "3"},
         "Die Chiffre atbash hat keinen Schlüssel: --key gilt nicht für sie."},
        {{"decrypt", "atbash", "--seed", "3"},
         "Die Chiffre atbash hat keinen Schlüssel: --seed gilt nicht für sie."},
        {{"encrypt", "vigenere", "--key", "A", "--keyword", "B"},
         "Die Optionen --key und --keyword schließen einander aus."},
        {{"encrypt", "vigenere", "--no-blocks", "--keep-spaces"},
         "Die Optionen --no-blocks und --keep-spaces schließen einander aus."},
        {{"--seed", "1", "encrypt", "vigenere", "--keyword", "ABC"},
         "--seed gilt nur ohne --key und --keyword."},
    };
    for (const WrongKey& c : cases) {
        // The text is valid for encryption and decryption alike, so a failure can come from the
        // arguments alone.
        const auto run = RunCli(c.Arguments, "ABC");
        EXPECT_EQ(run.exitCode, 2) << c.Message;
        EXPECT_EQ(run.out, "") << c.Message;
        // Compares the first line alone, as more text may follow it. Without a line break find
        // gives npos, npos + 1 wraps to 0, and the empty substring makes the comparison fail.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), Prefix + c.Message + "\n");
    }
}

TEST(CliCipherTest, LaysTheResultOutInBlocksInOneLineOrInTheInputsWords) {
    const std::string fifty(50, 'A');
    // Ten blocks of five with nine blanks between them: the full line of 50 letters. A 51st letter
    // starts the next line, while exactly 50 must not leave an empty line behind.
    const std::string line = "AAAAA AAAAA AAAAA AAAAA AAAAA AAAAA AAAAA AAAAA AAAAA AAAAA";
    struct Layout {
        std::vector<std::string> Options;
        std::string Input;
        std::string Output;
    };
    // An input without letters still succeeds and gives an empty line. With --keep-spaces, runs of
    // blanks count as one, leading blanks and final line breaks go, and \r\n, \r and \n each end a
    // line once. A lone "-" has no letters and so makes no word, while the hyphen in "d-e"
    // disappears without splitting it.
    const Layout layouts[] = {
        {{}, fifty + "bbc", line + "\nBBC\n"},
        {{}, fifty, line + "\n"},
        {{}, "!?", "\n"},
        {{"--no-blocks"}, fifty + "\nb b", fifty + "BB\n"},
        {{"--keep-spaces"},
         "  Grüße aus  Köln,\r\n\r\n\t liebe Leute - bis 3!\n\n",
         "GRUESSE AUS KOELN\n\nLIEBE LEUTE BIS DREI\n"},
        {{"--keep-spaces"}, "a\rb\r\rc, d-e\n", "A\nB\n\nC DE\n"},
    };
    for (const Layout& layout : layouts) {
        // Key 0 leaves the letters unchanged, so the expected outputs show the layout and nothing
        // else.
        std::vector<std::string> arguments{"encrypt", "caesar", "--key", "0"};
        arguments.insert(arguments.end(), layout.Options.begin(), layout.Options.end());
        const auto text = RunCli(arguments, layout.Input);
        EXPECT_EQ(text.exitCode, 0) << layout.Input << text.err;
        EXPECT_EQ(text.out, layout.Output) << layout.Input;

        arguments.push_back("--json");
        const auto json = RunCli(arguments, layout.Input);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const Json result = Json::parse(json.out);
        // The JSON text has the same layout as the plain output but lacks its final line break.
        EXPECT_EQ(result["text"], layout.Output.substr(0, layout.Output.size() - 1));
        // Blanks and line breaks of the layout are not letters: the first row has 50 + 3 = 53 of
        // them, though its text is longer.
        EXPECT_EQ(result["letters"], std::count_if(layout.Output.begin(), layout.Output.end(),
                                                   [](char c) { return c >= 'A' && c <= 'Z'; }));
    }
}

// More letters than the input's words hold go at the end of the last word; fewer leave the
// words after them out.
TEST(CliCipherTest, KeptSpacesFillTheWordLengthsInOrder) {
    // Three words of two letters, with the line break before the third.
    const std::string input = "ab cd\nef";
    const auto doubled =
        RunCli({"encrypt", "adfgx", "--key", "GEHEIM,1,0", "--keep-spaces"}, input);
    EXPECT_EQ(doubled.exitCode, 0) << doubled.err;
    // ADFGX writes two letters for one, so 6 become 12: the first two words take 2 each and the
    // last takes the remaining 8.
    EXPECT_EQ(Shape(doubled.out), ".. ..\n........\n");

    const auto halved =
        RunCli({"decrypt", "adfgx", "--key", "GEHEIM,1,0", "--keep-spaces"}, "AD FG\nXX");
    EXPECT_EQ(halved.exitCode, 0) << halved.err;
    // Six letters decipher to three: the first word takes two, the second one, and the third is
    // left out together with the line break before it.
    EXPECT_EQ(Shape(halved.out), ".. .\n");

    // LX LA BX: two fillers, at the end of the last word.
    const auto filled = RunCli({"encrypt", "playfair", "--key", "KEY", "--keep-spaces"}, "ll ab");
    EXPECT_EQ(filled.exitCode, 0) << filled.err;
    EXPECT_EQ(Shape(filled.out), ".. ....\n");
}

// Several files are one text, and the letters stream through the cipher across files and pieces.
TEST(CliCipherTest, StreamsAcrossFilesAndPieces) {
    std::string first;
    // A piece is 28 bytes long, ß counting as two. 10,714 pieces make 299,992 bytes, so the cut at
    // 300,001 falls 9 bytes into the next one, right after "Ein Satz ". A changed sentence must
    // not let the cut fall inside the ß, or the text would no longer be UTF-8.
    for (int i = 0; first.size() < 300'001; ++i) {
        first += "Ein Satz mit ß und Zahl " + std::to_string(i % 10) + ". ";
    }
    first.resize(300'001);
    const std::string second = "und noch ein Ende";
    const std::string a = cli_test::TemporaryFile("first.txt", first);
    const std::string b = cli_test::TemporaryFile("second.txt", second);
    // Cleaning the joined text in one run gives the letters that the two files must yield
    // together.
    const auto cleaned = RunCli({"clean"}, first + second);
    ASSERT_EQ(cleaned.exitCode, 0);
    const std::string letters = cleaned.out.substr(0, cleaned.out.size() - 1);

    const auto run = RunCli({"encrypt", "vigenere", "--key", "LEMON", "--no-blocks", a, b});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both texts of over
    // 200,000 letters.
    EXPECT_TRUE(run.out == Vigenere(letters, "LEMON") + "\n");

    const auto json = RunCli({"encrypt", "vigenere", "--key", "LEMON", "--json", a, b});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out)["letters"], letters.size());

    // An odd number of letters in the first file: the pair goes on into the second.
    const auto pairs = RunCli({"encrypt", "playfair", "--key", "PLAYFAIREXAMPLE", "--no-blocks",
                               cli_test::TemporaryFile("odd.txt", "hide the goldin"),
                               cli_test::TemporaryFile("rest.txt", "the tree stump")});
    EXPECT_EQ(pairs.out, "BMODZBXDNABEKUDMUIXMMOUVIF\n") << pairs.err;

    // The line break at the end of the first file separates the words, just as it would inside a
    // single text.
    const auto words = RunCli({"encrypt", "caesar", "--key", "1", "--keep-spaces",
                               cli_test::TemporaryFile("line.txt", "Hallo\n"),
                               cli_test::TemporaryFile("word.txt", "Welt")});
    EXPECT_EQ(words.out, "IBMMP\nXFMU\n") << words.err;
}

// A drawn key is named on standard error with its seed, and the same seed draws it again.
TEST(CliCipherTest, TheSeedDrawsTheKeyAgain) {
    const std::string plain = "Ein geheimer Text";
    const auto seeded = RunCli({"encrypt", "vigenere", "--seed", "42"}, plain);
    ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
    // The back-reference \2 demands that the seed in the hint equals the seed named before it.
    // Group 1 is the key, group 2 the seed, and regex_match leaves no room for further output on
    // standard error.
    const std::regex notice("Schlüssel: ([A-Z]+)\nStartwert: (\\d+) \\(mit --seed \\2 derselbe "
                            "Schlüssel\\)\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(seeded.err, match, notice)) << seeded.err;
    EXPECT_EQ(match[2], "42");
    EXPECT_EQ(RunCli({"encrypt", "vigenere", "--seed", "42"}, plain).out, seeded.out);
    // The announced key must give the same ciphertext as the seed. The groups point into
    // seeded.err, so they are used before the next match replaces them.
    EXPECT_EQ(RunCli({"encrypt", "vigenere", "--key", match[1]}, plain).out, seeded.out);
    EXPECT_NE(RunCli({"encrypt", "vigenere", "--seed", "43"}, plain).out, seeded.out);

    // Without --seed the program picks the seed itself, and the announced one must be enough to
    // repeat the run.
    const auto drawn = RunCli({"encrypt", "substitution"}, plain);
    ASSERT_TRUE(std::regex_match(drawn.err, match, notice)) << drawn.err;
    EXPECT_EQ(RunCli({"encrypt", "substitution", "--seed", match[2]}, plain).out, drawn.out);

    const Json json =
        Json::parse(RunCli({"encrypt", "vigenere", "--seed", "42", "--json"}, plain).out);
    EXPECT_EQ(json["seed"], 42u);
    EXPECT_EQ(json["text"].get<std::string>() + "\n", seeded.out);
}

TEST(CliCipherTest, WritesToTheFileOfTheOutputOption) {
    const std::string folder = cli_test::TemporaryDirectory();
    // Both rounds write to the same path, so the JSON round also shows that the earlier content is
    // replaced and not added to.
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments{"encrypt", "caesar", "--key",
                                           "3",       "-o",     folder + "/out.txt"};
        if (json) {
            arguments.push_back("--json");
        }
        const auto run = RunCli(arguments, "veni vidi vici");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // Positions 4 and 5 hold -o and its path. Without them the same command prints to standard
        // output, which gives the expected content of the file; --json, if present, stays.
        arguments.erase(arguments.begin() + 4, arguments.begin() + 6);
        EXPECT_EQ(FileText(folder + "/out.txt"), RunCli(arguments, "veni vidi vici").out);
    }
}

// An empty input is refused before a key is named; a ciphertext that the cipher cannot have made
// is refused with the cipher's reason.
TEST(CliCipherTest, RefusesEmptyInputsAndImpossibleCiphertexts) {
    // No key is given, so one would have to be drawn; the exact comparison of standard error shows
    // that no key notice comes before the refusal.
    const auto empty = RunCli({"encrypt", "vigenere"}, "");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, Prefix + "Die Eingabeseite darf nicht leer sein!\n");

    // Playfair works on pairs and ABC has three letters; HALLO contains letters other than A, D,
    // F, G and X.
    for (const auto& [cipher, key, text] : std::vector<std::array<std::string, 3>>{
             {"playfair", "KEY", "ABC"}, {"adfgx", "GEHEIM,1,0", "HALLO"}}) {
        const auto run = RunCli({"decrypt", cipher, "--key", key, "--json"}, text);
        EXPECT_EQ(run.exitCode, 1) << cipher;
        // The wording is left open: it takes the prefix and more than ten further characters, so
        // that a bare prefix does not pass. The message is plain text even with --json.
        EXPECT_TRUE(run.err.starts_with(Prefix) && run.err.size() > Prefix.size() + 10) << run.err;
    }
}

} // namespace
