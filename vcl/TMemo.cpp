#include "TMemo.h"

#include "AnsiString.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TControl(static_cast<QWidget&>(*this)) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A cleaned text is one line without blanks, so a line must break anywhere.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::DocumentChanged);
}

std::string TMemo::Text() const {
    if (!textValid_) {
        // The raw text keeps no-break spaces, which toPlainText() would turn into blanks.
        QString raw = document()->toRawText();
        raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        text_ = QStringToAnsi(raw);
        textValid_ = true;
    }
    return text_;
}

void TMemo::SetText(std::string_view text) {
    if (text == Text()) {
        return;
    }
    {
        const QScopedValueRollback<bool> replacing(replacing_, true);
        setPlainText(AnsiToQString(text));
    }
    text_.assign(text);
    textValid_ = true;
    emit OnChange(this);
}

void TMemo::Clear() {
    if (document()->isEmpty()) {
        return;
    }
    {
        const QScopedValueRollback<bool> replacing(replacing_, true);
        clear();
    }
    text_.clear();
    textValid_ = true;
}

void TMemo::SetScrollBars(TScrollStyle style) {
    setVerticalScrollBarPolicy(style == ssVertical ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::DocumentChanged() {
    if (replacing_) {
        return;
    }
    textValid_ = false;
    text_.clear();
    emit OnChange(this);
}
