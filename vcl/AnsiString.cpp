#include "AnsiString.h"

#include "Windows1252.h"

QString AnsiToQString(std::string_view text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char byte : text) {
        *out++ = QChar(
            static_cast<char16_t>(letterstat::Cp1252ToUnicode(static_cast<unsigned char>(byte))));
    }
    return result;
}

std::string QStringToAnsi(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    const QChar* it = text.constData();
    const QChar* const end = it + text.size();
    while (it != end) {
        char32_t character = it->unicode();
        if (it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate()) {
            character = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        ++it;
        const auto byte = letterstat::UnicodeToCp1252(character);
        result.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return result;
}
