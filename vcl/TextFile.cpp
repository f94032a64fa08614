/*
 * Turns a file name into decoded text or a reason for failure. Read rules out missing paths and
 * folders first, then opens, reads and checks the size, and decodes last. An empty file succeeds
 * with both strings empty, so only error tells success from failure.
 */
#include "TextFile.h"

#include "AnsiString.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {

TextFile Failure(const QString& reason) {
    return {QString(), reason};
}

QString TooLarge() {
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("Die Datei ist größer als %1 Bytes; so lange Texte nimmt das Fenster "
                          "nicht auf.")
        .arg(german.toString(TextFile::MaxBytes));
}

QString Decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // One invalid sequence, such as a lone byte 0xE4, sends the whole file through AnsiToQString,
    // not just that byte.
    if (utf8.hasError()) {
        return AnsiToQString(std::string_view(bytes.constData(), bytes.size()));
    }
    return text;
}

} // namespace

TextFile TextFile::Read(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        return Failure(QStringLiteral("Die Datei gibt es nicht."));
    }
    if (info.isDir()) {
        return Failure(QStringLiteral("Das ist ein Ordner, keine Datei."));
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure(info.isReadable()
                           ? QStringLiteral("Die Datei lässt sich nicht öffnen.")
                           : QStringLiteral("Es fehlt die Berechtigung, die Datei zu lesen."));
    }
    // Read one byte beyond the limit, so that files without a size (pipes, devices) end too.
    const QByteArray bytes = file.read(MaxBytes + 1);
    // An empty result from read can mean an empty file or a failure; error() tells them apart.
    if (file.error() != QFileDevice::NoError) {
        return Failure(QStringLiteral("Die Datei lässt sich nicht lesen."));
    }
    // 2097152 bytes still pass; 2097153 are refused.
    if (bytes.size() > MaxBytes) {
        return Failure(TooLarge());
    }
    return {Decoded(bytes), QString()};
}
