#include "TButton.h"

#include "AnsiString.h"

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(static_cast<QWidget&>(*this)) {
    // A focused button takes Enter itself; TForm moves the default frame between buttons.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

std::string TButton::Caption() const {
    return QStringToAnsi(text());
}

void TButton::SetCaption(std::string_view caption) {
    const QString shown = AnsiToQString(caption);
    if (shown != text()) {
        setText(shown);
    }
}

void TButton::Click() {
    emit OnClick(this);
}
