/*
 * Converts between the caller's byte string and the label's QString, and touches the label only
 * when the converted caption differs.
 */
#include "TStaticText.h"

#include "AnsiString.h"
#include "LabelAccessible.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

std::string TStaticText::Caption() const {
    return QStringToAnsi(text());
}

void TStaticText::SetCaption(std::string_view caption) {
    const QString shown = AnsiToQString(caption);
    if (shown != text()) {
        // Copied before setText replaces it, because CaptionChanged is handed the old text.
        const QString old = text();
        setText(shown);
        adjustSize();
        LabelAccessible::CaptionChanged(this, old);
    }
}
