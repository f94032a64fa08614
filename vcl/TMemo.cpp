#include "TMemo.h"

#include "AltTyping.h"
#include "AnsiString.h"
#include "MemoDocument.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace {

// As QPlainTextEdit takes Backspace: with or without Shift.
bool IsBackspace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace &&
           !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool IsNewLine(const QKeyEvent& event) {
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enterKey && !(event.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TControl(static_cast<QWidget&>(*this)) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A cleaned text is one line without blanks, so a line must break anywhere.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::DocumentChanged);
}

std::string TMemo::Text() const {
    if (!textValid_) {
        text_ = MemoDocument::Bytes(*document());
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
        // Qt deletes the field's first document itself; the later ones are the field's children.
        const QPointer<QTextDocument> old = document();
        setDocument(NewDocument(text));
        if (old && old->parent() == this) {
            delete old;
        }
    }
    text_.assign(text);
    textValid_ = true;
    emit OnChange(this);
}

// A document filled while no view follows it, so the text goes in at the cost of the text alone.
QTextDocument* TMemo::NewDocument(std::string_view text) const {
    const QTextDocument* old = document();
    auto* doc = new QTextDocument(const_cast<TMemo*>(this));
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultTextOption(old->defaultTextOption());
    doc->setDocumentMargin(old->documentMargin());
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    // In one edit block the layout hears of the text once, at its end, and lays out lazily.
    cursor.beginEditBlock();
    MemoDocument::Insert(cursor, AnsiToQString(text), LineChars());
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    return doc;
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

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (IsAltTyping(*event)) {
        event->ignore();
        return;
    }
    if (!isReadOnly()) {
        if (IsNewLine(*event)) {
            InsertNewLine();
            return;
        }
        if ((IsBackspace(*event) && DeleteOverSoftBreak(true)) ||
            (event->matches(QKeySequence::Delete) && DeleteOverSoftBreak(false))) {
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    ReplaceSelection(source->text());
}

void TMemo::ReplaceSelection(QStringView text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    MemoDocument::Insert(cursor, text, LineChars());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setText(MemoDocument::Text(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void TMemo::DocumentChanged() {
    if (replacing_) {
        return;
    }
    textValid_ = false;
    text_.clear();
    emit OnChange(this);
}

int TMemo::LineChars() const {
    // The field's own width, as its viewport will have it once laid out, less the margins.
    qreal width = contentsRect().width() - 2 * document()->documentMargin();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        width -= verticalScrollBar()->sizeHint().width();
    }
    QTextLayout layout(QString(400, u'M'), document()->defaultFont());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(qMax<qreal>(width, 1));
    layout.endLayout();
    return line.textLength();
}

void TMemo::InsertNewLine() {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertBlock(MemoDocument::HardFormat(cursor.blockFormat()), cursor.charFormat());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Deletes the character before (or after) the cursor where a soft break lies between them.
bool TMemo::DeleteOverSoftBreak(bool backwards) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        return false;
    }
    const auto softAhead = [&] {
        if (backwards) {
            return cursor.atBlockStart() && MemoDocument::StartsSoft(cursor.block());
        }
        return cursor.atBlockEnd() && MemoDocument::StartsSoft(cursor.block().next());
    };
    if (!softAhead()) {
        return false;
    }
    while (softAhead()) {
        cursor.setPosition(cursor.position() + (backwards ? -1 : 1));
    }
    backwards ? cursor.deletePreviousChar() : cursor.deleteChar();
    return true;
}
