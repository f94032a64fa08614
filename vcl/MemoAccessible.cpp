/*
 * Exposes a memo's content, selection and editing to assistive technology. Two numberings meet
 * here: callers use text offsets, while QTextCursor uses document positions. Offset and Position
 * translate between them through MemoDocument, and a value must pass through the right one before
 * it crosses over. Selection changes go through Select, and the three editing methods end in
 * replaceText.
 */
#include "MemoAccessible.h"

#include "MemoDocument.h"
#include "TMemo.h"

#include <QFontMetrics>
#include <QTextDocument>

MemoAccessible::MemoAccessible(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

QAccessibleInterface* MemoAccessible::Factory(const QString& /*className*/, QObject* object) {
    if (auto* memo = qobject_cast<TMemo*>(object)) {
        return new MemoAccessible(memo);
    }
    return nullptr;
}

TMemo* MemoAccessible::Memo() const {
    return static_cast<TMemo*>(widget());
}

int MemoAccessible::Offset(int position) const {
    return MemoDocument::TextOffset(*Memo()->document(), position);
}

int MemoAccessible::Position(int offset) const {
    // A negative offset is treated as 0.
    return MemoDocument::Position(*Memo()->document(), qMax(0, offset));
}

QString MemoAccessible::text(QAccessible::Text t) const {
    // The value is the whole text, fetched through the overload that takes offsets.
    if (t == QAccessible::Value) {
        return text(0, characterCount());
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State MemoAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Memo()->isReadOnly();
    state.readOnly = Memo()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        // Each interface is a separate base subobject with its own address, so the pointer is cast
        // to exactly the requested type before it becomes void*.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void MemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = Memo()->textCursor();
    // There is at most one selection, with index 0; any other index or no selection reports the
    // empty range 0 to 0.
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = Offset(cursor.selectionStart());
    *endOffset = Offset(cursor.selectionEnd());
}

int MemoAccessible::selectionCount() const {
    return Memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::Select(int startOffset, int endOffset) {
    QTextCursor cursor = Memo()->textCursor();
    // The first call moves anchor and cursor together, the second moves only the cursor. Equal
    // offsets thus select nothing and just place the cursor, which setCursorPosition relies on.
    cursor.setPosition(Position(startOffset));
    cursor.setPosition(Position(endOffset), QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
}

void MemoAccessible::addSelection(int startOffset, int endOffset) {
    // A text cursor holds a single range, so this replaces the present selection.
    Select(startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = Memo()->textCursor();
        cursor.clearSelection();
        Memo()->setTextCursor(cursor);
    }
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Select(startOffset, endOffset);
    }
}

int MemoAccessible::cursorPosition() const {
    return Offset(Memo()->textCursor().position());
}

void MemoAccessible::setCursorPosition(int position) {
    Select(position, position);
}

QString MemoAccessible::text(int startOffset, int endOffset) const {
    return MemoDocument::Text(*Memo()->document(), Position(startOffset), Position(endOffset));
}

int MemoAccessible::characterCount() const {
    // Qt counts the final paragraph separator too, so the last cursor position is one less; an
    // empty document has count 1 and position 0.
    return Offset(Memo()->document()->characterCount() - 1);
}

QRect MemoAccessible::characterRect(int offset) const {
    QTextCursor cursor = Memo()->textCursor();
    // This cursor is a copy; moving it leaves the user's cursor and selection alone.
    cursor.setPosition(Position(offset));
    const QRect at = Memo()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    const int width = QFontMetrics(Memo()->font()).horizontalAdvance(character);
    const QPoint topLeft = Memo()->viewport()->mapToGlobal(at.topLeft());
    // At least one pixel wide, even where there is no character to measure.
    return {topLeft, QSize(qMax(width, 1), at.height())};
}

int MemoAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Memo()->viewport()->mapFromGlobal(point);
    if (!Memo()->viewport()->rect().contains(local)) {
        return -1;
    }
    // Finds the nearest cursor position, so a point in the blank area beside the text still gives
    // an offset; only points outside the viewport give -1.
    return Offset(Memo()->cursorForPosition(local).position());
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scrolling works by moving the cursor, so it also replaces the user's selection.
    Select(startIndex, endIndex);
    Memo()->ensureCursorVisible();
}

// The whole text is one run without attributes of its own.
QString MemoAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void MemoAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void MemoAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void MemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Checked before Select, so that a refused edit leaves the selection as it was.
    if (Memo()->isReadOnly()) {
        return;
    }
    // insertText arrives with an empty range and deleteText with an empty text, so this one path
    // serves all three edits.
    Select(startOffset, endOffset);
    Memo()->ReplaceSelection(text);
}
