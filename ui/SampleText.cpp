/*
 * Copies an embedded Qt resource byte for byte into a string, empty if opening fails.
 */
#include "SampleText.h"

#include <QFile>

std::string SampleText() {
    QFile file(QStringLiteral(":/letterstat/SampleText.cp1252"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
