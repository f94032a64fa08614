#include "TMemo.h"

#include "AltTyping.h"
#include "AnsiString.h"
#include "MemoDocument.h"
#include "TApplication.h"
#include "TextFile.h"

#include <QDir>
#include <QDropEvent>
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
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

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

// True when the data names files of this machine and nothing else, as a file manager drags them.
bool HoldsLocalFiles(const QMimeData& source) {
    const QList<QUrl> urls = source.urls();
    return !urls.isEmpty() &&
           std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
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
    if (!isReadOnly() && HoldsLocalFiles(*source)) {
        InsertFiles(textCursor(), *source);
        return;
    }
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    InsertText(textCursor(), source->text());
}

// Qt's own drop wraps the insertion in an edit block, which reports a change even when nothing
// goes in.
void TMemo::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !HoldsLocalFiles(*event->mimeData())) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    QDragLeaveEvent leave; // takes the drop marker away
    QPlainTextEdit::dragLeaveEvent(&leave);
    event->acceptProposedAction();
    InsertFiles(cursorForPosition(event->position().toPoint()), *event->mimeData());
}

void TMemo::ReplaceSelection(QStringView text) {
    InsertText(textCursor(), text);
}

void TMemo::InsertText(QTextCursor cursor, QStringView text) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    MemoDocument::Insert(cursor, text, LineChars());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// All files or none: the first that cannot be read is reported once the drop has ended, so that
// no modal loop runs inside the drag and drop protocol.
void TMemo::InsertFiles(const QTextCursor& at, const QMimeData& source) {
    QString text;
    for (const QUrl& url : source.urls()) {
        const QString fileName = url.toLocalFile();
        const TextFile file = TextFile::Read(fileName);
        if (!file.error.isEmpty()) {
            const QString message = QStringLiteral("Die Datei „%1“ kann nicht eingefügt werden: %2")
                                        .arg(QDir::toNativeSeparators(fileName), file.error);
            QTimer::singleShot(0, this, [message] {
                if (Application) {
                    Application->ShowException(std::runtime_error(message.toStdString()));
                }
            });
            return;
        }
        text += file.text;
    }
    InsertText(at, text);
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
