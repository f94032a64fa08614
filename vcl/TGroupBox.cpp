#include "TGroupBox.h"

#include "AnsiString.h"

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent), TControl(static_cast<QWidget&>(*this)) {
    setAutoFillBackground(true);
}

std::string TGroupBox::Caption() const {
    return QStringToAnsi(QString(title()).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

// An '&' shows as itself: a group box caption gets no access key.
void TGroupBox::SetCaption(std::string_view caption) {
    const QString shown = AnsiToQString(caption).replace(u'&', QStringLiteral("&&"));
    if (shown != title()) {
        setTitle(shown);
    }
}
