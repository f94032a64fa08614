/*
 * Pins down the bytes that SampleText() returns, in Windows-1252 and with CR LF line ends. The
 * tests look at it from four sides: the shape of the lines, total counts, a list of permitted
 * characters, and the presence of each special one. Each test fetches the text for itself, so they
 * do not depend on one another or on their order.
 */
#include "SampleText.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The lines between the CR LF pairs; the piece after the last pair is returned last.
std::vector<std::string> SplitLines(const std::string& text) {
    // "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty piece. A lone CR or LF
    // does not split and stays inside its piece, where the lines test looks for it.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Covers ASCII only: a byte such as 0xE4 fails both ranges, whether char is signed or not, and has
// to be listed in OtherAllowed.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Umlauts and sharp s (no capital A umlaut), the punctuation, and the low quotation mark.
constexpr std::string_view OtherAllowed = "\xE4\xF6\xFC\xD6\xDC\xDF .,:-/()\"\x84";

} // namespace

class SampleTextTest : public QObject {
    Q_OBJECT
private slots:
    void lines() {
        std::vector<std::string> lines = SplitLines(SampleText());
        // 111 lines plus the empty piece after the last CR LF. A different count returns here,
        // which keeps the fixed indexes below within bounds.
        QCOMPARE(lines.size(), std::size_t{112});
        QVERIFY2(lines.back().empty(), "the text ends with CR LF");
        lines.pop_back();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            QVERIFY2(line.size() <= 66, qPrintable(QStringLiteral("line %1 too long").arg(i + 1)));
            QVERIFY2(line.find_first_of("\r\n") == std::string::npos,
                     qPrintable(QStringLiteral("lone CR or LF in line %1").arg(i + 1)));
        }
        QCOMPARE(lines[65], std::string(" "));
        QCOMPARE(lines[110], std::string());
        for (std::size_t i = 0; i < 110; ++i) {
            if (i != 65) {
                QVERIFY2(!lines[i].empty() && lines[i] != " ",
                         qPrintable(QStringLiteral("line %1 is blank").arg(i + 1)));
            }
        }
    }

    void figures_data() {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        const std::string text = SampleText();
        const auto count = [&](auto predicate) {
            return static_cast<int>(std::count_if(text.begin(), text.end(), predicate));
        };
        const int breaks = count([](char c) { return c == '\r' || c == '\n'; });
        QTest::newRow("bytes") << static_cast<int>(text.size()) << 6642;
        // Agrees with the line count: 111 breaks of two bytes are 222, and 6642 - 222 = 6420.
        QTest::newRow("characters without line breaks")
            << static_cast<int>(text.size()) - breaks << 6420;
        QTest::newRow("digits") << count(IsDigit) << 91;
        QTest::newRow("low quotation marks") << count([](char c) { return c == '\x84'; }) << 1;
        // Only the parity is checked. One quotation mark closes the low one and the rest form
        // pairs, so the total must be odd; 7 would be 1 + 3 * 2.
        QTest::newRow("straight quotation marks, one closing the low one")
            << count([](char c) { return c == '"'; }) % 2 << 1;
    }

    void figures() {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void onlyAllowedCharacters() {
        const std::string text = SampleText();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool lineBreak = c == '\r' || c == '\n';
            const bool allowed = IsAsciiLetter(c) || IsDigit(c) ||
                                 OtherAllowed.find(c) != std::string_view::npos || lineBreak;
            // Without the cast, a signed char holding 0xE4 would be -28 and print as a long run of
            // f digits.
            QVERIFY2(allowed, qPrintable(QStringLiteral("byte 0x%1 at %2")
                                             .arg(static_cast<unsigned char>(c), 2, 16)
                                             .arg(i)));
        }
    }

    void containsEveryKind_data() {
        QTest::addColumn<char>("character");
        // The two letters stand in for the alphabet; the rest repeats OtherAllowed, so a character
        // added there belongs here too. Digits are left to the count in figures_data.
        const std::string_view required = "aZ\xE4\xF6\xFC\xD6\xDC\xDF .,:-/()\"\x84";
        for (const char c : required) {
            const QString name = QStringLiteral("0x%1").arg(static_cast<unsigned char>(c), 2, 16);
            QTest::newRow(qPrintable(name)) << c;
        }
    }

    void containsEveryKind() {
        QFETCH(char, character);
        QVERIFY(SampleText().find(character) != std::string::npos);
    }
};

// Creates no application object, which is enough because nothing here needs an event loop or a
// window.
QTEST_APPLESS_MAIN(SampleTextTest)

#include "SampleTextTest.moc"
