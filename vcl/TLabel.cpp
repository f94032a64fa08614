/*
 * Shows plain text and, on a changed caption, resizes the label before reporting the change with
 * the old text, which is saved first because setText replaces it.
 */
#include "TLabel.h"

#include "AnsiString.h"
#include "LabelAccessible.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
    setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
    return QStringToAnsi(text());
}

void TLabel::SetCaption(std::string_view caption) {
    const QString shown = AnsiToQString(caption);
    if (shown != text()) {
        const QString old = text();
        setText(shown);
        adjustSize();
        LabelAccessible::CaptionChanged(this, old);
    }
}
