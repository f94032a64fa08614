/*
 * Converts between Windows-1252 bytes and UTF-16. QStringToAnsi and Ansi both start an empty
 * string and leave the work to AppendAnsi, which keeps what out already holds.
 */
#include "AnsiString.h"

#include "engine/text/Windows1252.h"

#include <array>

QString AnsiToQString(std::string_view text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    for (const char byte : text) {
        *out++ = QChar(
            static_cast<char16_t>(letterstat::Cp1252ToUnicode(static_cast<unsigned char>(byte))));
    }
    return result;
}

void AppendAnsi(std::string& out, QStringView text) {
    const QChar* it = text.begin();
    const QChar* const end = text.end();
    while (it != end) {
        char32_t character = it->unicode();
        // In these ranges both encodings agree, so U+00FC becomes byte 0xFC without a lookup.
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
            out.push_back(static_cast<char>(character));
            ++it;
            continue;
        }
        // Joining the pair makes U+1F600 (D83D DE00) one '?' instead of two.
        if (it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate()) {
            character = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        ++it;
        const auto byte = letterstat::UnicodeToCp1252(character);
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
}

std::string QStringToAnsi(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    AppendAnsi(result, text);
    return result;
}

std::string Ansi(std::u16string_view text) {
    std::string out;
    AppendAnsi(out, QStringView(text.data(), static_cast<qsizetype>(text.size())));
    return out;
}
