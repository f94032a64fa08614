#pragma once

#include "TControl.h"

#include <QPlainTextEdit>

#include <string_view>

// A multi-line text field on the window colour: words wrap at the right edge, Enter starts a new
// line, Tab moves the focus on.
class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    // The whole text as Windows-1252 bytes, lines separated by CR LF. A text set by SetText reads
    // back byte for byte (lone CR or LF included) until the user edits it; a character typed or
    // pasted that Windows-1252 lacks reads as one '?'.
    std::string Text() const;

    // Does nothing when the text equals the one shown. Otherwise shows it in one step and raises
    // OnChange, which runs to its end before SetText returns.
    void SetText(std::string_view text);

    // Empties the field without raising OnChange.
    void Clear();

    void SetScrollBars(TScrollStyle style);

    // Replaces the selection with text as a paste does, in one step for undo.
    void ReplaceSelection(QStringView text);

signals:
    // Raised by every change of the text the user makes, and by SetText; never by Clear.
    void OnChange(TObject* Sender);

protected:
    // Enter starts a line of its own, Backspace and Delete step over a soft break, and Alt with a
    // letter types nothing.
    void keyPressEvent(QKeyEvent* event) override;
    // Pasted and dropped text goes in as the text of SetText does; copied text has no soft breaks.
    // Dropped text files go in with their text, as a paste does; a file that cannot be read is
    // named in a message box and nothing is inserted.
    void insertFromMimeData(const QMimeData* source) override;
    // Files go in at the drop point; a drop that inserts nothing leaves the text untouched.
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void DocumentChanged();
    // How many characters Qt puts on a line of the field, taken from a trial layout.
    int LineChars() const;
    QTextDocument* NewDocument(std::string_view text) const;
    void InsertText(QTextCursor cursor, QStringView text);
    void InsertFiles(const QTextCursor& at, const QMimeData& source);
    void InsertNewLine();
    bool DeleteOverSoftBreak(bool backwards);

    // The bytes last set or read, valid until the user edits the text.
    mutable std::string text_;
    mutable bool textValid_ = true;
    // Set while SetText or Clear replace the document, whose change is no user edit.
    bool replacing_ = false;
};
