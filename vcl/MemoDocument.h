#pragma once

#include <QStringView>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <string>

// How a TMemo holds its text in its document. Qt lays out a whole block (paragraph) at once, and
// a line of megabytes takes seconds (minutes without a blank); so a line longer than LongLine
// characters is held as several blocks of whole screen lines, joined by soft breaks. A soft break
// is no part of the text: it reads as nothing, and the memo's editing steps over it.
//
// A block that starts with a soft break carries an id in its block format, new for every soft
// break. Undo and redo restore block formats, so the marks survive them; a block that Qt splits
// off by itself copies the format of the block it came from, and a block whose id equals the one
// before it is therefore a line of its own.
namespace MemoDocument {

// Lines up to this length are held as one block each.
constexpr qsizetype LongLine = 1000;

// Inserts text at the cursor; its lines are separated by CR LF, CR, LF or U+2029. A line longer
// than LongLine is broken into blocks of up to LongLine characters, each block as many screen
// lines of lineChars characters as Qt's word wrap makes of it (a line ends after its last blank,
// or after lineChars characters where it has none), joined by soft breaks.
void Insert(QTextCursor& cursor, QStringView text, int lineChars);

// Whether the block continues the line of the block before it.
bool StartsSoft(const QTextBlock& block);

// The format for a block that starts a line of its own: the given one without the soft mark.
QTextBlockFormat HardFormat(QTextBlockFormat format);

// The whole text as Windows-1252 bytes, each line break as CR LF.
std::string Bytes(const QTextDocument& document);

// The text between two positions, each line break as LF.
QString Text(const QTextDocument& document, int from, int to);

// Where a position of the document stands in the text that Text reads (soft breaks left out),
// and back; a soft break's place maps to the end of the piece before it.
int TextOffset(const QTextDocument& document, int position);
int Position(const QTextDocument& document, int textOffset);

} // namespace MemoDocument
