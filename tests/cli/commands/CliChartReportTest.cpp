/*
 * Checks the CSV, chart and report outputs of the program, mostly by running it again with JSON
 * output on the same input and comparing the figures, otherwise against values worked out by hand.
 * CSV goes through a strict reader of its own, so that format errors show up as a wrong number of
 * records. Report tests build their input from one cached German text, sometimes enciphered here
 * with a known key. The rendering tests call external programs through the shell and skip
 * themselves when these are not installed.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

using cli_test::RunCli;
using cli_test::TemporaryDirectory;
using cli_test::TemporaryFile;
using Json = nlohmann::json;

namespace {

using Record = std::vector<std::string>;

// Reads CSV strictly after RFC 4180: every record ends in CR LF, a quoted field doubles its
// quotes. An empty result means the text is not such CSV.
std::vector<Record> ParseCsv(const std::string& csv) {
    std::vector<Record> records;
    Record record;
    std::string field;
    std::size_t i = 0;
    // Each pass reads one field. A comma leads to the next field of the same record, and CR LF
    // completes the record.
    while (i < csv.size()) {
        if (csv[i] == '"') {
            // This loop has no end condition of its own: it leaves at the closing quote, or
            // rejects the whole text when the quote is never closed. Commas and line breaks in
            // between are plain content.
            for (++i;; ++i) {
                if (i >= csv.size()) {
                    return {};
                }
                if (csv[i] == '"') {
                    // Two quotes in a row stand for one: in "b""" the b is taken, the next two
                    // quotes add one quote to the field, and the last one closes it.
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += csv[i];
                }
            }
        }
        // Reads an unquoted field. After a quoted one it stops at once if a comma or CR follows
        // the closing quote.
        for (; i < csv.size() && csv[i] != ',' && csv[i] != '\r'; ++i) {
            // A quote inside an unquoted field or a line feed without its CR makes the whole text
            // invalid.
            if (csv[i] == '"' || csv[i] == '\n') {
                return {};
            }
            field += csv[i];
        }
        record.push_back(field);
        field.clear();
        if (i < csv.size() && csv[i] == ',') {
            ++i;
            continue;
        }
        // At the end of the text compare sees an empty piece and differs as well, so a last record
        // without its line end is rejected.
        if (csv.compare(i, 2, "\r\n") != 0) {
            return {};
        }
        i += 2;
        records.push_back(record);
        record.clear();
    }
    return records;
}

// Binary mode and stream buffer iterators keep every byte, white space included. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// True only for exit status 0. The shell interprets the command, so paths put into it must not
// contain spaces or special characters.
bool Runs(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Groups of five with a space between them, the last one possibly shorter: ABCDEFG becomes ABCDE
// FG.
std::string Blocks(const std::string& letters) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); i += 5) {
        out += (i == 0 ? "" : " ") + letters.substr(i, 5);
    }
    return out;
}

// Expects only A to Z and a shift that is not negative, since the remainder of a negative number
// would fall before A. With shift 3, Y is 24, 27 % 26 is 1, and the result is B.
std::string Shifted(const std::string& letters, int shift) {
    std::string out = letters;
    for (char& c : out) {
        c = static_cast<char>('A' + (c - 'A' + shift) % 26);
    }
    return out;
}

// The child runs once, at the first call, and later calls share the result. The last character cut
// off is the line break that clean puts at the end.
const std::string& GermanLetters() {
    static const std::string letters = [] {
        const auto run = RunCli({"clean", LETTERSTAT_TEST_DATA "/zitate.txt"});
        return run.out.substr(0, run.out.size() - 1);
    }();
    return letters;
}

TEST(CliChartReportTest, FreqCsvHoldsTheFiguresOfItsJson) {
    const std::string text = "ERDBEERE und Äpfel";
    const auto csv = RunCli({"freq", "--csv"}, text);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto records = ParseCsv(csv.out);
    // One header and a row for each letter, including those that do not occur.
    ASSERT_EQ(records.size(), 27U) << csv.out;
    EXPECT_EQ(records[0], (Record{"letter", "count", "share", "rank"}));
    const Json json = Json::parse(RunCli({"freq", "--json"}, text).out);
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const Record& row = records[i + 1];
        EXPECT_EQ(row[0], letter);
        EXPECT_EQ(row[1], std::to_string(json["counts"][letter].get<int>()));
        std::string share = json["shares"][letter].get<std::string>(); // "mit 12,50 %"
        // Four characters in front and two behind are cut: "mit 12,50 %" has 11, so five remain,
        // 12,50. The comma then becomes a point, as the CSV writes it.
        share = share.substr(4, share.size() - 6);
        share[share.find(',')] = '.';
        EXPECT_EQ(row[2], share) << letter;
        const auto& ranking = json["ranking"];
        // The rank is the position in the ranking counted from 1. A letter that the ranking does
        // not list has an empty field in the CSV.
        const auto first = std::find(ranking.begin(), ranking.end(), letter);
        EXPECT_EQ(row[3], first == ranking.end() ? std::string()
                                                 : std::to_string(first - ranking.begin() + 1))
            << letter;
    }
    // Row 0 is the header, so E is row 5. Only capitals count for a letter, but the share is taken
    // of all 18 characters, spaces and small letters included: 4 / 18 is 22.22 %.
    EXPECT_EQ(records[5], (Record{"E", "4", "22.22", "1"})); // 4 of 18 characters
    EXPECT_EQ(records[4], (Record{"D", "1", "5.56", ""}));   // B has the rank of the ones
}

TEST(CliChartReportTest, BigramCsvQuotesCommasQuotesAndLineBreaks) {
    // The carriage return and line feed are part of the text, so some bigrams contain a line
    // break. ParseCsv must keep these inside their quoted fields, or the number of records would
    // be wrong.
    const std::string text = "a,b\"c\r\nd";
    const auto csv = RunCli({"bigrams", "--csv"}, text);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto records = ParseCsv(csv.out);
    // The text has only seven overlapping pairs, yet ten places are expected beside the header,
    // and the loop below compares all ten with the JSON.
    ASSERT_EQ(records.size(), 11U) << csv.out;
    EXPECT_EQ(records[0], (Record{"place", "bigram", "count"}));
    const Json json = Json::parse(RunCli({"bigrams", "--json"}, text).out);
    for (int place = 1; place <= 10; ++place) {
        EXPECT_EQ(records[place][0], std::to_string(place));
        EXPECT_EQ(records[place][1], json["places"][place - 1]["bigram"]) << place;
        EXPECT_EQ(records[place][2], std::to_string(json["places"][place - 1]["count"].get<int>()));
    }
    EXPECT_EQ(records[1][1], "a,");
    EXPECT_EQ(records[3][1], "b\"");
}

TEST(CliChartReportTest, NgramAndReferenceCsvHoldTheirJson) {
    const std::string file = LETTERSTAT_TEST_DATA "/zitate.txt";
    const auto records = ParseCsv(RunCli({"ngrams", "--csv", "-n", "3", file}).out);
    const Json json = Json::parse(RunCli({"ngrams", "--json", "-n", "3", file}).out);
    // Thirty n-grams are expected when no --top is given, plus the header.
    ASSERT_EQ(records.size(), 31U);
    EXPECT_EQ(records[0], (Record{"place", "ngram", "count", "share"}));
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(records[i + 1][0], std::to_string(i + 1));
        EXPECT_EQ(records[i + 1][1], json["ngrams"][i]["ngram"]);
        EXPECT_EQ(std::stoi(records[i + 1][2]), json["ngrams"][i]["count"]);
        // The comparison is exact, so the CSV must write enough digits to give the same double as
        // the JSON.
        EXPECT_EQ(std::strtod(records[i + 1][3].c_str(), nullptr), json["ngrams"][i]["share"]);
    }

    const auto reference = ParseCsv(RunCli({"reference", "--csv", file}).out);
    // Without --csv the command already writes JSON, so no --json is needed here.
    const Json table = Json::parse(RunCli({"reference", file}).out);
    ASSERT_EQ(reference.size(), 27U);
    EXPECT_EQ(reference[0], (Record{"letter", "count", "share"}));
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        EXPECT_EQ(std::strtod(reference[i + 1][2].c_str(), nullptr), table["shares"][letter]);
    }
}

TEST(CliChartReportTest, ChartIsAnSvgWithTitleLettersAxisAndLegend) {
    const auto run = RunCli({"chart"}, "Eeee Nn");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& svg = run.out;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(
        svg.rfind(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"",
            0),
        0U);
    EXPECT_NE(svg.find(">Buchstabenhäufigkeit im Text und in der Referenz de</text>"),
              std::string::npos);
    // Here small letters count as well and the space does not: four E and two N make 6.
    EXPECT_NE(svg.find(">Text (6 Buchstaben)</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Referenz de</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Anteil in Prozent</text>"), std::string::npos);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The end of a tag in front and the closing tag behind make sure that the letter is the
        // whole content of a text element.
        EXPECT_NE(svg.find("\">" + std::string(1, letter) + "</text>"), std::string::npos)
            << letter;
    }
    // E has two thirds of the letters: the axis reaches 70 % in steps of ten, German decimals.
    EXPECT_NE(svg.find(">0 %</text>"), std::string::npos);
    EXPECT_NE(svg.find(">70 %</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">80 %</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>E im Text: 66,67 %</title>"), std::string::npos);
    EXPECT_EQ(svg.back(), '\n');
}

TEST(CliChartReportTest, ChartEscapesTheNameOfTheReference) {
    // The name reads <b>&"Mein" once the JSON is decoded, so it holds all the characters that the
    // chart must escape.
    std::string table = R"({"name": "<b>&\"Mein\"", "shares": {)";
    for (char c = 'A'; c <= 'Z'; ++c) {
        // Twenty-five letters at 0.04 add up to 1, which leaves exactly 0 for Z.
        table += std::string(c == 'A' ? "" : ",") + "\"" + c + "\":" + (c == 'Z' ? "0.0" : "0.04");
    }
    const std::string file = TemporaryFile("mein.json", table + "}}");
    const auto run = RunCli({"chart", "--reference", file}, "Zebra");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("<b>"), std::string::npos);
    EXPECT_NE(run.out.find("Referenz &lt;b&gt;&amp;&quot;Mein&quot;</text>"), std::string::npos);
    const auto stats = Json::parse(RunCli({"stats", "--json", "--reference", file}, "Zebra").out);
    // The term for Z would divide by an expected count of 0, so there is no finite sum and null is
    // expected in the JSON.
    EXPECT_TRUE(stats["chiSquare"].is_null()); // Z occurs although the table never expects it
    EXPECT_TRUE(stats["caesar"]["chiSquares"][0].is_null());
}

TEST(CliChartReportTest, ChartRendersWithRsvg) {
    // The shell's own command -v fails when the program is not installed, so the test is skipped
    // there instead of failing.
    if (!Runs("command -v rsvg-convert")) {
        GTEST_SKIP() << "rsvg-convert fehlt (Paket librsvg2-bin): das SVG wird nicht gerendert";
    }
    const std::string directory = TemporaryDirectory();
    ASSERT_EQ(
        RunCli({"chart", "-o", directory + "/c.svg", LETTERSTAT_TEST_DATA "/zitate.txt"}).exitCode,
        0);
    ASSERT_TRUE(Runs("rsvg-convert -o " + directory + "/c.png " + directory + "/c.svg"));
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(ReadFile(directory + "/c.png").substr(1, 3), "PNG");
}

TEST(CliChartReportTest, ReportIsOneSelfContainedPageWithEverySection) {
    const std::string plain = GermanLetters().substr(0, 400);
    // The file name contains markup, which the report must show in escaped form. The shift by 3 is
    // the one the report has to find.
    const std::string file = TemporaryFile("a<b>.txt", Shifted(plain, 3));
    const auto run = RunCli({"report", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& html = run.out;
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0U);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    // Each of these would load or point to something outside the page, which has to work as a
    // single file.
    for (const char* outside : {"<script", "<link", "src=", "url(", "@import", "https:"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    // The lookahead allows a plain http address only if it is the SVG namespace directly followed
    // by the closing quote; anything longer or different matches and fails the test.
    const std::regex address("http://(?!www\\.w3\\.org/2000/svg\")");
    EXPECT_FALSE(std::regex_search(html, address));
    for (const char* heading :
         {"<h2>Häufigkeit der Buchstaben</h2>", "<h2>Bigramme und Trigramme</h2>",
          "<h2>Kennzahlen</h2>", "<h2>Perioden</h2>", "<h2>Kasiski-Test</h2>",
          "<h2>Caesar-Verschiebung</h2>"}) {
        EXPECT_NE(html.find(heading), std::string::npos) << heading;
    }
    EXPECT_NE(html.find("a&lt;b&gt;.txt"), std::string::npos);
    EXPECT_EQ(html.find("a<b>"), std::string::npos);
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n') > 100, true);
    EXPECT_NE(html.find("mittlere Koinzidenz"), std::string::npos);
    // The best shift, and the first 80 letters moved back by it: the plain text.
    EXPECT_NE(html.find("die Verschiebung <b>3</b>"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"letters\">" + Blocks(plain.substr(0, 80)) + "</p>"),
              std::string::npos);
    // Twenty bigram and twenty trigram rows, the first of each as ngrams counts it.
    const Json bigrams = Json::parse(RunCli({"ngrams", "--json", "--top", "1", file}).out);
    const std::string top = bigrams["ngrams"][0]["ngram"];
    EXPECT_NE(html.find("<td>1</td><td class=\"text\">" + top + "</td><td>" +
                        std::to_string(bigrams["ngrams"][0]["count"].get<int>()) + "</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>20</td><td class=\"text\">"), std::string::npos);
    // The search covers the whole page, so neither table may have a row 21.
    EXPECT_EQ(html.find("<td>21</td><td class=\"text\">"), std::string::npos);
}

// The autocorrelation chart beside the period chart, and the factors of kasiski as a table.
TEST(CliChartReportTest, ReportShowsTheAutocorrelationAndTheKasiskiFactors) {
    const std::string file = TemporaryFile("k.txt", GermanLetters().substr(0, 500));
    const auto run = RunCli({"report", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& html = run.out;
    const auto periods = html.find("period-chart-title");
    const auto shifts = html.find("autocorrelation-chart-title");
    ASSERT_NE(shifts, std::string::npos);
    // A missing period chart fails here too, because npos is the largest value and cannot be less
    // than the other position.
    EXPECT_LT(periods, shifts);
    const Json stats = Json::parse(RunCli({"stats", "--json", file}).out);
    // The list starts with distance 1, so index 6 belongs to distance 7.
    EXPECT_NE(html.find("Abstand 7: " +
                        std::to_string(stats["autocorrelation"][6]["coincidences"].get<int>())),
              std::string::npos);
    const Json kasiski = Json::parse(RunCli({"kasiski", "--json", file}).out);
    // Only the first two cells of each row are compared, so the row may go on with further
    // columns.
    for (const Json& factor : kasiski["factors"]) {
        const std::string row = "<tr><td>" + std::to_string(factor["period"].get<int>()) +
                                "</td><td>" + std::to_string(factor["distances"].get<int>()) +
                                "</td>";
        EXPECT_NE(html.find(row), std::string::npos) << row;
    }
    EXPECT_NE(html.find(std::to_string(kasiski["distances"].get<int>()) + " Abständen"),
              std::string::npos);
}

// A 12-letter key over 15 letters a column: too few for the column coincidence, which would
// pick a short period, so the report must choose the period by the deciphered quadgrams as
// solve vigenere does, and show the same key.
TEST(CliChartReportTest, ReportBreaksVigenereAsSolveDoes) {
    const std::string key = "KRYPTOGAMIEN";
    // Twelve key letters times 15 give 180 letters of text.
    std::string cipher = GermanLetters().substr(0, 15 * key.size());
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        // Both letters become numbers from 0 to 25 and are added modulo 26: R under K is 17 + 10 =
        // 27, which wraps to 1, the letter B.
        cipher[i] = static_cast<char>('A' + (cipher[i] - 'A' + key[i % key.size()] - 'A') % 26);
    }
    const std::string file = TemporaryFile("v.txt", cipher);
    const auto solved = RunCli({"solve", "vigenere", "--json", file});
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    const Json solution = Json::parse(solved.out);
    EXPECT_EQ(solution["period"], 12);
    EXPECT_EQ(solution["key"], key);
    const auto report = RunCli({"report", file});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    // The key is taken from the result of solve, so the report is held to the same answer and not
    // just to a plausible one.
    EXPECT_NE(report.out.find("Vigenère mit dem Schlüssel <b>" +
                              solution["key"].get<std::string>() + "</b>"),
              std::string::npos);
}

// The page in a real browser: it renders to a picture that is not blank, and prints on A4.
TEST(CliChartReportTest, ReportRendersAndPrintsInChromium) {
    if (!Runs("command -v chromium")) {
        GTEST_SKIP() << "chromium fehlt: der Bericht wird nicht im Browser geprüft";
    }
    const std::string directory = TemporaryDirectory();
    const std::string page = directory + "/bericht.html";
    ASSERT_EQ(RunCli({"report", "-o", page, LETTERSTAT_TEST_DATA "/zitate.txt"}).exitCode, 0);
    // The profile lies in the temporary directory, so the browser leaves the user's own profile
    // alone and its files are removed at the end of the test program.
    const std::string browser = "chromium --headless --no-sandbox --disable-gpu "
                                "--hide-scrollbars --user-data-dir=" +
                                directory + "/profil ";
    ASSERT_TRUE(Runs(browser + "--window-size=900,2400 --screenshot=" + directory +
                     "/bericht.png file://" + page));
    const std::string png = ReadFile(directory + "/bericht.png");
    // A page of one colour compresses to far less than this. ASSERT also stops the test before
    // substr, which would throw on an empty string.
    ASSERT_GT(png.size(), 20000U) << "the picture is empty";
    EXPECT_EQ(png.substr(1, 3), "PNG");

    ASSERT_TRUE(Runs(browser + "--no-pdf-header-footer --print-to-pdf=" + directory +
                     "/bericht.pdf file://" + page));
    const std::string pdf = ReadFile(directory + "/bericht.pdf");
    // A4 measures about 595.28 by 841.89 points. The pattern accepts 594 or 595 by 841 or 842,
    // with or without decimals, to allow for rounding.
    const std::regex a4("/MediaBox \\[0 0 59[45](\\.\\d+)? 84[12](\\.\\d+)?\\]");
    EXPECT_TRUE(std::regex_search(pdf, a4)) << "not printed on A4";
    // The last character class leaves out /Pages, the node that groups the pages, so only single
    // pages are counted.
    const std::regex pageObject("/Type\\s*/Page[^s]");
    const auto pages = std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pageObject),
                                     std::sregex_iterator());
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 4);
}

} // namespace
