#include "TEdit.h"

#include "AltTyping.h"
#include "AnsiString.h"

#include <QKeyEvent>

// QLineEdit itself selects its whole text when the focus comes by Tab or Shift+Tab.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(static_cast<QWidget&>(*this)) {}

std::string TEdit::Text() const {
    return QStringToAnsi(text());
}

void TEdit::SetText(std::string_view text) {
    const QString shown = AnsiToQString(text);
    if (shown != this->text()) {
        setText(shown);
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsAltTyping(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
