/*
 * Tests the solve command and what builds on it: the workbench page, the report and the list of
 * ciphers. Letters are cut from a German prose text, enciphered by small functions here or by the
 * encrypt command, and written to temporary files; the tool must then find the key, or at least
 * the plaintext. The enciphering functions are written out again in the test, so an error in the
 * tool's own ciphers does not cancel out. Searches that use chance get a time budget, and some
 * also a fixed seed, and where a result has to repeat the test makes sure that the time did not
 * run out.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>

using cli_test::RunCli;
using cli_test::TemporaryFile;
using Json = nlohmann::json;

namespace {

// The cleaned letters of the test prose, as clean gives them.
const std::string& ProseLetters() {
    // The tool runs once, at the first call, and the later tests share the result. They cut pieces
    // as far in as position 40000 plus 180 letters, so a shorter prose text would break them.
    static const std::string letters = [] {
        auto result = RunCli({"clean", "--encoding", "cp1252", LETTERSTAT_GERMAN_PROSE});
        std::string text = result.out;
        // Line ends at the end would be enciphered as if they were letters, so they are removed
        // here.
        while (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    }();
    return letters;
}

std::string Vigenere(const std::string& letters, const std::string& key) {
    std::string out = letters;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The key starts at the first letter of the string given, so each call stands for a text
        // enciphered on its own. L (11) under K (10) gives 21, so V.
        out[i] = static_cast<char>('A' + (out[i] - 'A' + key[i % key.size()] - 'A') % 26);
    }
    return out;
}

std::string Substituted(const std::string& letters, const std::string& key) {
    std::string out = letters;
    for (char& c : out) {
        // The key lists the cipher letters for A to Z in order: with QWERTZ at its start, A
        // becomes Q and C becomes E. Applied with the inverse key, the same function deciphers.
        c = key[c - 'A'];
    }
    return out;
}

std::string Affine(const std::string& letters, int a, int b) {
    std::string out = letters;
    for (char& c : out) {
        // With a = 7 and b = 3, A (0) becomes D (3) and B (1) becomes K (10). The factor must
        // share no divisor with 26, or two letters would fall together.
        c = static_cast<char>('A' + (a * (c - 'A') + b) % 26);
    }
    return out;
}

// The letters read column by column in the order of the key.
std::string Transposed(const std::string& letters, const std::vector<int>& key) {
    std::string out;
    // ABCDEFG under the key 2, 0, 1 stands in the rows ABC, DEF and G and is read as CF, ADG, BE.
    // A last row that is not full simply makes some columns shorter.
    for (const int column : key) {
        for (std::size_t i = static_cast<std::size_t>(column); i < letters.size();
             i += key.size()) {
            out += letters[i];
        }
    }
    return out;
}

double AgreeingShare(const std::string& a, const std::string& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        same += a[i] == b[i] ? 1 : 0;
    }
    // Measured against the length of the first text: places missing from the second count as
    // different, surplus ones are ignored. The first text must not be empty, as its size is the
    // divisor.
    return static_cast<double>(same) / static_cast<double>(a.size());
}

TEST(CliSolveTest, BreaksEachKindOfCipherOfRealProse) {
    const std::string plain = ProseLetters().substr(3000, 1200);
    // Lower case and line breaks in the file: the ciphertext is cleaned first.
    std::string caesarFile = Vigenere(plain, "L");
    // The line break goes in behind position 10, so the letter made lower case next is still the
    // one meant. Adding 32 turns an ASCII capital into its small letter.
    caesarFile.insert(500, "\n");
    caesarFile[10] = static_cast<char>(caesarFile[10] + 32);
    const auto caesar = RunCli({"solve", "caesar", "--json", TemporaryFile("c.txt", caesarFile)});
    ASSERT_EQ(caesar.exitCode, 0) << caesar.err;
    const Json c = Json::parse(caesar.out);
    EXPECT_EQ(c["cipher"], "caesar");
    // The key is the shift used to encipher, not the one that undoes it: L is letter number 11
    // counted from 0.
    EXPECT_EQ(c["key"], 11);
    EXPECT_EQ(c["keyLetter"], "L");
    EXPECT_EQ(c["plaintext"], plain);
    EXPECT_EQ(c["letters"], plain.size());
    EXPECT_EQ(c["chiSquares"].size(), 26u);
    EXPECT_EQ(c["reference"], "de");
    EXPECT_TRUE(c["score"].is_number());

    const auto vigenere =
        RunCli({"solve", "vigenere", "--json", TemporaryFile("v.txt", Vigenere(plain, "KRYPTO"))});
    ASSERT_EQ(vigenere.exitCode, 0) << vigenere.err;
    const Json v = Json::parse(vigenere.out);
    EXPECT_EQ(v["key"], "KRYPTO");
    EXPECT_EQ(v["period"], 6);
    EXPECT_EQ(v["periodGiven"], false);
    EXPECT_EQ(v["periods"].size(), 20u);
    // The periods are listed from 1 upwards, so index 5 holds period 6.
    EXPECT_EQ(v["periods"][5]["period"], 6);
    EXPECT_EQ(v["plaintext"], plain);

    const std::string key = "QWERTZUIOPASDFGHJKLYXCVBNM";
    const auto substitution = RunCli({"solve", "substitution", "--json", "--seed", "5", "--seconds",
                                      "120", TemporaryFile("s.txt", Substituted(plain, key))});
    ASSERT_EQ(substitution.exitCode, 0) << substitution.err;
    const Json s = Json::parse(substitution.out);
    const std::string found = s["key"];
    // 26 different letters show that the key is a full permutation, also for letters that the text
    // may not contain.
    EXPECT_EQ(std::set<char>(found.begin(), found.end()).size(), 26u);
    EXPECT_GE(AgreeingShare(s["plaintext"], plain), 0.95);
    EXPECT_EQ(s["seed"], 5);
    EXPECT_GT(s["restarts"], 0);
    // The search must end by its own restarts within the 120 seconds; a result cut off by the
    // clock would depend on the speed of the machine.
    EXPECT_EQ(s["outOfTime"], false);
    // The score is that of the plaintext, whichever kind found it.
    EXPECT_NEAR(s["score"].get<double>(), c["score"].get<double>(), 1e-6 * 5000);
}

TEST(CliSolveTest, BreaksAffineAndTranspositionOfRealProse) {
    // 301 letters in 11 columns make 27 full rows and 4 letters over, so the first four columns
    // are one letter longer and the solver has to allow for that.
    const std::string plain = ProseLetters().substr(12000, 301);
    const auto affine =
        RunCli({"solve", "affine", "--json", TemporaryFile("a.txt", Affine(plain, 7, 3))});
    ASSERT_EQ(affine.exitCode, 0) << affine.err;
    const Json a = Json::parse(affine.out);
    EXPECT_EQ(a["cipher"], "affine");
    // nlohmann reads a braced list of pairs that begin with strings as an object, so this compares
    // with the members a and b.
    EXPECT_EQ(a["key"], Json({{"a", 7}, {"b", 3}}));
    EXPECT_EQ(a["plaintext"], plain);
    EXPECT_EQ(a["letters"], plain.size());

    // Each file is written into its columns on its own, under the same key.
    const std::vector<int> key = {3, 9, 0, 7, 1, 10, 5, 2, 8, 4, 6};
    // 180 letters make 16 rows and 4 over. Joined to the first file the columns would fall
    // elsewhere, so the plaintext below comes out right only if each file is undone separately.
    const std::string second = ProseLetters().substr(40000, 180);
    const auto transposition =
        RunCli({"solve", "transposition", "--json", "--seed", "3", "--seconds", "120",
                TemporaryFile("t1.txt", Transposed(plain, key)),
                TemporaryFile("t2.txt", Transposed(second, key))});
    ASSERT_EQ(transposition.exitCode, 0) << transposition.err;
    const Json t = Json::parse(transposition.out);
    EXPECT_EQ(t["cipher"], "transposition");
    // The solver reports the key in the convention of Transposed: the plaintext columns, counted
    // from 0, in the order they are read.
    EXPECT_EQ(t["key"], Json(key));
    EXPECT_EQ(t["columns"], 11);
    EXPECT_EQ(t["columnsGiven"], false);
    EXPECT_EQ(t["seed"], 3);
    EXPECT_GT(t["restarts"], 0);
    EXPECT_EQ(t["outOfTime"], false);
    EXPECT_EQ(t["plaintext"], plain + second);

    const auto given = RunCli({"solve", "transposition", "--columns", "4", "--seconds", "120",
                               TemporaryFile("t4.txt", Transposed(plain, {2, 0, 3, 1}))});
    ASSERT_EQ(given.exitCode, 0) << given.err;
    EXPECT_NE(given.out.find("Chiffre: Spaltentransposition\n"
                             "Schl\xC3\xBCssel: 2,0,3,1 (Klartextspalten in Lesereihenfolge, ab "
                             "0)\nSpalten: 4 (vorgegeben)\n"),
              std::string::npos)
        << given.out;
    // The plaintext stands whole on one line, and the score after it begins with a minus sign.
    EXPECT_NE(given.out.find("Klartext:\n" + plain + "\nBewertung: -"), std::string::npos);

    // A factor of 25 acts as minus 1 modulo 26, so with b = 0 B becomes Z and A stays. This checks
    // that the text form names both parts of the key.
    const auto text = RunCli({"solve", "affine", TemporaryFile("a2.txt", Affine(plain, 25, 0))});
    EXPECT_NE(text.out.find("Chiffre: affine Chiffre\nSchl\xC3\xBCssel: 25,0 (a = 25, b = 0:"),
              std::string::npos)
        << text.out;
}

// The circle of a lesson: what encrypt made, solve breaks, and the key it prints (keyText, and
// the text form's key line) deciphers it again with decrypt.
TEST(CliSolveTest, PrintsAKeyThatDecryptTakes) {
    struct SolvedCipher {
        std::string cipher;
        std::string key;
        std::vector<std::string> solveOptions;
    };
    const std::vector<SolvedCipher> cases = {
        {"caesar", "K", {}},
        {"vigenere", "SCHLUESSEL", {}},
        {"substitution", "QWERTZUIOPASDFGHJKLYXCVBNM", {"--seconds", "20"}},
        {"affine", "5,8", {}},
        {"transposition", "3,1,4,0,2", {"--seconds", "60"}},
        {"beaufort", "FORTIFICATION", {}},
        {"autokey", "QUEENLY", {}},
        {"playfair", "PLAYFAIREXAMPLE", {"--seconds", "60"}},
        {"adfgx", "GEHEIM,KRIEG", {"--seconds", "60"}},
    };
    const std::string plain = ProseLetters().substr(20000, 400);
    for (const SolvedCipher& c : cases) {
        SCOPED_TRACE(c.cipher);
        // Without --no-blocks the output would be grouped, and the comparisons with a plaintext on
        // one line would fail.
        const auto cipher = RunCli({"encrypt", c.cipher, "--key", c.key, "--no-blocks",
                                    TemporaryFile("plain.txt", plain)});
        ASSERT_EQ(cipher.exitCode, 0) << cipher.err;
        const std::string cipherFile = TemporaryFile("cipher.txt", cipher.out);
        std::vector<std::string> solve = {"solve", c.cipher, "--json"};
        // The options follow the kind and come before the file; the empty lists leave the solver
        // at its defaults.
        solve.insert(solve.end(), c.solveOptions.begin(), c.solveOptions.end());
        solve.push_back(cipherFile);
        const auto solved = RunCli({solve});
        ASSERT_EQ(solved.exitCode, 0) << solved.err;
        const Json found = Json::parse(solved.out);
        // Playfair's plaintext keeps its fillers, as deciphering with the key gives it.
        const auto deciphered =
            RunCli({"decrypt", c.cipher, "--key", c.key, "--no-blocks", cipherFile});
        // The solved plaintext carries no line end in JSON, while decrypt writes one, hence the
        // added newline.
        EXPECT_EQ(found["plaintext"].get<std::string>() + "\n", deciphered.out);
        const std::string keyText = found["keyText"];
        if (c.cipher == "substitution") {
            EXPECT_EQ(found["cipherAlphabet"], keyText);
        }
        // The key found is not compared with the one used but judged by what it deciphers to, so a
        // differently written key with the same effect passes.
        const auto back =
            RunCli({"decrypt", c.cipher, "--key", keyText, "--no-blocks", cipherFile});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        EXPECT_EQ(back.out, deciphered.out);
    }
}

TEST(CliSolveTest, PrintsTheKeyThePlaintextAndTheScoreInGerman) {
    const std::string plain = ProseLetters().substr(8000, 900);
    const auto result =
        RunCli({"solve", "vigenere", TemporaryFile("t.txt", Vigenere(plain, "EIS"))});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Chiffre: Vigen\xC3\xA8re\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Schl\xC3\xBCssel: EIS\n"), std::string::npos);
    EXPECT_NE(result.out.find("Periode: 3 (nach der Bewertung der Schlüssel)\n"),
              std::string::npos);
    // The score follows the plaintext, which goes out as it is decrypted.
    EXPECT_NE(result.out.find("Klartext:\n" + plain + "\nBewertung: -"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(','), std::string::npos); // the German decimal comma
}

TEST(CliSolveTest, TakesTheGivenPeriodAndEachFileFromItsStart) {
    const std::string& prose = ProseLetters();
    // 1001 leaves 1 when divided by 5, so the second file is in step only if the key begins again
    // there. The plaintext must still come out as both pieces joined.
    const std::string first = TemporaryFile("a.txt", Vigenere(prose.substr(0, 1001), "WOLKE"));
    const std::string second = TemporaryFile("b.txt", Vigenere(prose.substr(9000, 999), "WOLKE"));
    const auto found = RunCli({"solve", "vigenere", "--json", first, second});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(Json::parse(found.out)["key"], "WOLKE");
    EXPECT_EQ(Json::parse(found.out)["plaintext"], prose.substr(0, 1001) + prose.substr(9000, 999));

    // The true period is 5. The given 4 must be obeyed all the same, so only the length of the key
    // is checked, not its letters.
    const auto given = RunCli({"solve", "vigenere", "--json", "--period=4", first, second});
    ASSERT_EQ(given.exitCode, 0) << given.err;
    const Json g = Json::parse(given.out);
    EXPECT_EQ(g["period"], 4);
    EXPECT_EQ(g["periodGiven"], true);
    EXPECT_EQ(g["key"].get<std::string>().size(), 4u);
}

TEST(CliSolveTest, SameSeedSameAnswer) {
    const std::string file = TemporaryFile(
        "seed.txt", Substituted(ProseLetters().substr(15000, 500), "MNBVCXYLKJHGFDSAPOIUZTREWQ"));
    // A budget that the restarts end before, also in a slow sanitizer build.
    const std::vector<std::string> call = {"solve", "substitution", "--json", "--seed",
                                           "99",    "--seconds",    "120",    file};
    const auto first = RunCli(call);
    const auto second = RunCli(call);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Two runs are comparable only if the clock did not cut the search short, so this is asserted
    // before the outputs are compared byte for byte.
    ASSERT_EQ(Json::parse(first.out)["outOfTime"], false);
    EXPECT_EQ(first.out, second.out);
}

TEST(CliSolveTest, TextWithoutLettersHasNoKeyAndNoScore) {
    for (const std::string kind :
         {"caesar", "vigenere", "substitution", "affine", "transposition"}) {
        // The input is not empty, it only lacks letters. That is a success with null values,
        // whereas input without any bytes ends with status 1.
        const auto result = RunCli({"solve", kind, "--json"}, "!?.\n");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const Json json = Json::parse(result.out);
        EXPECT_TRUE(json["key"].is_null()) << kind;
        EXPECT_TRUE(json["score"].is_null()) << kind;
        EXPECT_EQ(json["plaintext"], "") << kind;
    }
}

TEST(CliSolveTest, RefusesWrongCallsAndInputs) {
    const std::string file = TemporaryFile("x.txt", "HALLOWELT");
    struct Refusal {
        std::vector<std::string> Arguments;
        std::string Input;
        int ExitCode;
        std::string Message;
    };
    // Status 2 stands for a wrong call and 1 for an input or reference file that cannot be used.
    // Numbers are tried just outside the range, such as periods 0 and 21, and as text that is not
    // wholly a number. Bytes that are not valid UTF-8 must come back as visible escapes, and an
    // empty kind as a pair of quotes. The cases with status 1 that name no file read the empty
    // standard input.
    const Refusal cases[] = {
        {{"solve"}, "", 2, "braucht die Art"},
        {{"solve", "rot13", file}, "", 2, "Unbekannte Art f\xC3\xBCr solve: rot13"},
        {{"solve",
          "\xFF"
          "0",
          file},
         "",
         2,
         "Unbekannte Art f\xC3\xBCr solve: \\xFF0"},
        {{"solve", "", file}, "", 2, "Unbekannte Art f\xC3\xBCr solve: \"\""},
        {{"solve", "vigenere", "--period", "0", file}, "", 2, "Periode"},
        {{"solve", "vigenere", "--period", "21", file}, "", 2, "Periode"},
        {{"solve", "vigenere", "--period", "3x", file}, "", 2, "Periode"},
        {{"solve", "substitution", "--seconds", "0", file}, "", 2, "Sekunden"},
        {{"solve", "substitution", "--seconds", "nan", file}, "", 2, "Sekunden"},
        {{"solve", "substitution", "--seed", "-1", file}, "", 2, "Startwert"},
        {{"solve", "substitution", "--seed", "\xAC\xFF", file}, "", 2, "sein: \\xAC\\xFF"},
        {{"solve", "caesar", "--period", "3", file}, "", 2, "--period gilt nur"},
        {{"solve", "transposition", "--columns", "1", file}, "", 2, "Spalten"},
        {{"solve", "transposition", "--columns", "21", file}, "", 2, "Spalten"},
        {{"solve", "transposition", "--columns=x", file}, "", 2, "Spalten"},
        {{"solve", "affine", "--columns", "5", file}, "", 2, "--columns gilt nur"},
        {{"--columns", "5", "stats", file}, "", 2, "gilt nicht f\xC3\xBCr den Befehl stats"},
        {{"solve", "affine"}, "", 1, "Die Eingabeseite darf nicht leer sein!"},
        {{"solve", "transposition"}, "", 1, "Die Eingabeseite darf nicht leer sein!"},
        {{"solve", "caesar", "--reference", "fehlt.json", file}, "", 1, "fehlt.json"},
        {{"solve", "caesar"}, "", 1, "Die Eingabeseite darf nicht leer sein!"},
        {{"workbench", "--period", "3", file}, "", 2, "gilt nicht f\xC3\xBCr den Befehl workbench"},
        {{"workbench", file, file}, "", 2, "Zu viele Argumente"},
    };
    for (const Refusal& refusal : cases) {
        const auto result = RunCli(refusal.Arguments, refusal.Input);
        EXPECT_EQ(result.exitCode, refusal.ExitCode) << refusal.Message;
        EXPECT_NE(result.err.find(refusal.Message), std::string::npos) << result.err;
        // A refused call must leave standard output empty, so that nothing half done reaches a
        // pipe.
        EXPECT_EQ(result.out, "") << refusal.Message;
    }
}

std::string FileContents(const std::string& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // which the comparisons of the callers then reject.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(CliSolveTest, WritesToTheFileOfOptionO) {
    const std::string directory = cli_test::TemporaryDirectory();
    const std::string input = TemporaryFile("o.txt", Vigenere(ProseLetters().substr(0, 400), "F"));
    // With -o the result goes to the file alone and standard output stays empty. The key letter F
    // is shift 5.
    const auto solved = RunCli({"solve", "caesar", "--json", "-o", directory + "/key.json", input});
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    EXPECT_EQ(solved.out, "");
    EXPECT_EQ(Json::parse(FileContents(directory + "/key.json"))["key"], 5);

    // The folder does not exist and is not created for the output; the message has to name the
    // path.
    const auto missing = RunCli({"solve", "caesar", "-o", directory + "/nicht/da.txt", input});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find(directory + "/nicht/da.txt"), std::string::npos) << missing.err;
}

// A regular file is read twice, a pipe once with its letters kept: the same bytes either way, also
// where the output goes to the input file itself.
TEST(CliSolveTest, ReadsAFileTwiceAndAPipeOnceToTheSameResult) {
    const std::string& prose = ProseLetters();
    std::string firstText = Vigenere(prose.substr(100, 1500), "HUND");
    // Adds a line break, a digit, two Windows-1252 letters and small letters, so that cleaning
    // changes the length of the text. These are not enciphered, which does no harm because runs
    // are only compared with each other, not with the prose.
    firstText.insert(700, "\r\n7 \xE4\xDF ab");
    const std::string secondText = Vigenere(prose.substr(5000, 700), "HUND") + "\n";
    const std::string first = TemporaryFile("first.txt", firstText);
    const std::string second = TemporaryFile("second.txt", secondText);
    for (const std::string kind : {"caesar", "vigenere"}) {
        for (const bool json : {false, true}) {
            std::vector<std::string> call = {"solve", kind, "--encoding", "cp1252"};
            if (json) {
                call.push_back("--json");
            }
            // Puts the files behind the options, so that the calls differ only in where the bytes
            // come from.
            const auto with = [&](std::vector<std::string> files) {
                std::vector<std::string> arguments = call;
                arguments.insert(arguments.end(), files.begin(), files.end());
                return arguments;
            };
            const auto files = RunCli(with({first, second}));
            ASSERT_EQ(files.exitCode, 0) << files.err;
            // A single dash stands for standard input, here a pipe that cannot be read a second
            // time.
            EXPECT_EQ(RunCli(with({first, "-"}), secondText).out, files.out) << kind;
            cli_test::CliCall redirected;
            redirected.arguments = with({first, "-"});
            // The same dash, but with standard input opened from a regular file instead of a pipe.
            redirected.inputFile = second;
            EXPECT_EQ(RunCli(redirected).out, files.out) << kind;

            const std::string target = TemporaryFile("target.txt", firstText);
            std::vector<std::string> intoInput = call;
            // The same file is source and target, so all letters must have been read before the
            // first byte is written. The result has to equal a run on an untouched file with the
            // same content.
            intoInput.insert(intoInput.end(), {"-o", target, target});
            ASSERT_EQ(RunCli(intoInput).exitCode, 0);
            EXPECT_EQ(FileContents(target), RunCli(with({first})).out) << kind;
        }
    }
}

TEST(CliSolveTest, WorkbenchWritesOneSelfContainedPageWithTheSolvedKey) {
    const std::string plain = ProseLetters().substr(20000, 1000);
    // The alphabet backwards is its own inverse: A becomes Z and Z becomes A, so one string serves
    // for enciphering and deciphering.
    const std::string key = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
    const auto result = RunCli({"workbench", TemporaryFile("w.txt", Substituted(plain, key))});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& page = result.out;
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    // The page has to work without a network, so nothing in it may load or link to anything else.
    for (const char* outside : {"http:", "https:", "src=", "href=", "@import"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    for (const char* part : {"Vorschlag nach H\xC3\xA4ufigkeit", "Automatisch l\xC3\xB6sen",
                             "Zur\xC3\xBC"
                             "cksetzen",
                             "<label for=\"k-Q\">Q</label>"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    // The embedded data: the ciphertext and the key that solve substitution finds for it, which
    // on this much text is the inverse of the enciphering one (the alphabet backwards again).
    const auto begin = page.find("<script type=\"application/json\" id=\"daten\">");
    ASSERT_NE(begin, std::string::npos);
    // Takes what lies between the end of the opening tag and the next closing tag; the search for
    // the latter starts behind the former.
    const auto start = page.find('>', begin) + 1;
    const Json data = Json::parse(page.substr(start, page.find("</script>", start) - start));
    EXPECT_EQ(data["geheimtext"], Substituted(plain, key));
    EXPECT_EQ(data["buchstaben"], 1000);
    // The solution lists the plaintext letter for each cipher letter, so applying it to the
    // ciphertext must give the prose back. A share of 0.98 of 1000 letters leaves room for 20
    // wrong ones.
    EXPECT_GE(AgreeingShare(Substituted(Substituted(plain, key), data["loesung"]), plain), 0.98);
    EXPECT_EQ(data["bigramme"].size(), 12u);
}

} // namespace

namespace {

TEST(CliSolveTest, ReportShowsTheBreaksThatReadAsGerman) {
    const std::string plain = ProseLetters().substr(500, 1500);
    struct ReportCase {
        std::string Name;
        std::string Cipher;
        std::string Shown; // empty: no section
    };
    // A break is shown only where the tool's attempt reads as German. Text that was never
    // enciphered and a general substitution must both leave the section out.
    const ReportCase cases[] = {
        {"caesar", Vigenere(plain, "H"), "Caesar mit dem Schl\xC3\xBCssel <b>H</b>"},
        {"vigenere", Vigenere(plain, "KRYPTO"),
         "Vigen\xC3\xA8re mit dem Schl\xC3\xBCssel <b>KRYPTO</b>"},
        {"plain", plain, ""},
        {"substitution", Substituted(plain, "QWERTZUIOPASDFGHJKLYXCVBNM"), ""},
    };
    for (const ReportCase& c : cases) {
        const auto result = RunCli({"report", TemporaryFile(c.Name + ".txt", c.Cipher)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const bool section =
            result.out.find("Gebrochene Verschl\xC3\xBCsselung") != std::string::npos;
        EXPECT_EQ(section, !c.Shown.empty()) << c.Name;
        if (!c.Shown.empty()) {
            EXPECT_NE(result.out.find(c.Shown), std::string::npos) << c.Name;
            // The deciphered text appears in groups of five, so the first ten letters are looked
            // for with a space in the middle.
            EXPECT_NE(result.out.find(plain.substr(0, 5) + " " + plain.substr(5, 5)),
                      std::string::npos)
                << c.Name;
        }
    }
    // Caesar and Vigenère do not both show for a Caesar text.
    const auto caesar = RunCli({"report", TemporaryFile("only.txt", Vigenere(plain, "H"))});
    EXPECT_EQ(caesar.out.find("Vigen\xC3\xA8re mit"), std::string::npos);
}

} // namespace

// The page offers the ciphers as the program lists them: every cipher that encrypt takes, with
// a solver exactly where solve takes it, and the options that solver reads.
TEST(CliSolveTest, ListsItsCiphersForThePage) {
    const auto listed = RunCli(std::vector<std::string>{"--ciphers"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const Json ciphers = Json::parse(listed.out);
    // Splits at newlines and counts on one after each word, the last included, since the search
    // moves on to the place behind it.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> words;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            words.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return words;
    };
    const auto encrypt =
        lines(RunCli(std::vector<std::string>{"--complete", "kinds", "encrypt"}).out);
    const auto solve = lines(RunCli(std::vector<std::string>{"--complete", "kinds", "solve"}).out);
    // Both lists must have the same length and order, because the loop pairs them by index.
    ASSERT_EQ(ciphers.size(), encrypt.size());
    std::set<std::string> solved;
    for (std::size_t i = 0; i < ciphers.size(); ++i) {
        EXPECT_EQ(ciphers[i]["name"], encrypt[i]);
        EXPECT_FALSE(ciphers[i]["germanName"].get<std::string>().empty());
        // A null here means that the cipher can be encrypted but not solved. The names left over
        // must be exactly those that the completion for solve offers.
        if (!ciphers[i]["solve"].is_null()) {
            solved.insert(ciphers[i]["name"].get<std::string>());
        }
    }
    EXPECT_EQ(solved, std::set<std::string>(solve.begin(), solve.end()));
    EXPECT_EQ(ciphers[3]["name"], "vigenere");
    // The solver for Vigenère reads --period and has no time budget, which is written as null.
    EXPECT_EQ(ciphers[3]["solve"], Json({{"options", {"--period"}}, {"seconds", nullptr}}));
}

// A ciphertext that Playfair or ADFGX cannot have made is refused before any search.
TEST(CliSolveTest, RefusesCiphertextsThatThePairCiphersCannotHaveMade) {
    struct ImpossibleCiphertext {
        std::string cipher;
        std::string text;
        std::string message;
    };
    // One Playfair text has an odd length and the other is even but contains a J. For ADFGX one
    // has a foreign letter and the other only allowed letters in an odd number, and both get the
    // same message.
    const std::vector<ImpossibleCiphertext> cases = {
        {"playfair", "ABC", "gerade Zahl von Buchstaben und kein J"},
        {"playfair", "JA", "gerade Zahl von Buchstaben und kein J"},
        {"adfgx", "ADFGXB", "nur aus den Buchstaben A, D, F, G und X"},
        {"adfgx", "ADF", "nur aus den Buchstaben A, D, F, G und X"},
    };
    for (const ImpossibleCiphertext& c : cases) {
        const auto result = RunCli({"solve", c.cipher, TemporaryFile("bad.txt", c.text)});
        // The call itself is correct and only the text is impossible, hence 1 and not 2.
        EXPECT_EQ(result.exitCode, 1) << c.cipher << " " << c.text;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}
