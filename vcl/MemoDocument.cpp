#include "MemoDocument.h"

#include "AnsiString.h"

#include <QTextDocument>

#include <atomic>

namespace MemoDocument {
namespace {

constexpr int SoftBreakProperty = QTextFormat::UserProperty + 0x50;

// An int, since Qt hashes a format's int properties by value (a long long only by its type).
std::atomic<int> lastSoftBreakId{0};

bool IsLineBreak(QChar character) {
    return character == u'\r' || character == u'\n' || character == QChar::ParagraphSeparator;
}

// Where the line starting at start ends, and where the next line begins.
qsizetype LineEnd(QStringView text, qsizetype start) {
    while (start < text.size() && !IsLineBreak(text[start])) {
        ++start;
    }
    return start;
}

qsizetype NextLine(QStringView text, qsizetype lineEnd) {
    const bool crLf =
        text[lineEnd] == u'\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == u'\n';
    return lineEnd + (crLf ? 2 : 1);
}

// The length of the screen line that starts rest: up to lineChars characters, or one more when
// that one is a blank, ending after the last blank in it if there is one.
qsizetype ScreenLineLength(QStringView rest, int lineChars) {
    if (rest.size() <= lineChars) {
        return rest.size();
    }
    for (qsizetype length = qMin<qsizetype>(rest.size(), lineChars + 1); length > 0; --length) {
        if (rest[length - 1] == u' ') {
            return length;
        }
    }
    return lineChars;
}

// The length of the next block of a long line: whole screen lines up to LongLine characters.
qsizetype PieceLength(QStringView rest, int lineChars) {
    qsizetype length = ScreenLineLength(rest, lineChars);
    while (length < rest.size()) {
        const qsizetype next = ScreenLineLength(rest.sliced(length), lineChars);
        if (length + next > LongLine) {
            break;
        }
        length += next;
    }
    return length;
}

void InsertLongLine(QTextCursor& cursor, QStringView line, int lineChars,
                    const QTextBlockFormat& hard) {
    for (qsizetype start = 0; start < line.size();) {
        const qsizetype length = PieceLength(line.sliced(start), lineChars);
        if (start > 0) {
            QTextBlockFormat soft = hard;
            soft.setProperty(SoftBreakProperty, ++lastSoftBreakId);
            cursor.insertBlock(soft);
        }
        cursor.insertText(line.sliced(start, length).toString());
        start += length;
    }
}

QVariant SoftBreakId(const QTextBlock& block) {
    return block.blockFormat().property(SoftBreakProperty);
}

// Inserts lines of ordinary length. Qt gives each block it breaks off the format of the block the
// cursor is in; inside a piece of a long line that format carries the piece's soft mark, which
// must not go to lines of their own: an edit that later changes the block before them would let
// them read as soft.
void InsertLines(QTextCursor& cursor, const QString& lines) {
    const bool inPiece = cursor.blockFormat().hasProperty(SoftBreakProperty);
    const int first = cursor.blockNumber();
    cursor.insertText(lines);
    if (!inPiece) {
        return;
    }
    QTextCursor fix(cursor);
    for (QTextBlock block = cursor.document()->findBlockByNumber(first + 1);
         block.isValid() && block.blockNumber() <= cursor.blockNumber(); block = block.next()) {
        fix.setPosition(block.position());
        fix.setBlockFormat(HardFormat(block.blockFormat()));
    }
}

} // namespace

void Insert(QTextCursor& cursor, QStringView text, int lineChars) {
    const QTextBlockFormat hard = HardFormat(cursor.blockFormat());
    lineChars = qBound(1, lineChars, static_cast<int>(LongLine));
    // Runs of ordinary lines go in with one insertText, which breaks them into blocks itself.
    qsizetype runStart = 0;
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype lineEnd = LineEnd(text, lineStart);
        if (lineEnd - lineStart > LongLine) {
            InsertLines(cursor, text.sliced(runStart, lineStart - runStart).toString());
            InsertLongLine(cursor, text.sliced(lineStart, lineEnd - lineStart), lineChars, hard);
            if (lineEnd == text.size()) {
                return;
            }
            lineStart = runStart = NextLine(text, lineEnd);
            cursor.insertBlock(hard);
            continue;
        }
        if (lineEnd == text.size()) {
            break;
        }
        lineStart = NextLine(text, lineEnd);
    }
    InsertLines(cursor, text.sliced(runStart).toString());
}

bool StartsSoft(const QTextBlock& block) {
    const QTextBlock previous = block.previous();
    const QVariant id = SoftBreakId(block);
    return id.isValid() && previous.isValid() && id != SoftBreakId(previous);
}

QTextBlockFormat HardFormat(QTextBlockFormat format) {
    format.clearProperty(SoftBreakProperty);
    return format;
}

std::string Bytes(const QTextDocument& document) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(document.characterCount()));
    QVariant previousId;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QVariant id = SoftBreakId(block);
        const bool soft = id.isValid() && id != previousId;
        if (block != document.begin() && !soft) {
            bytes += "\r\n";
        }
        AppendAnsi(bytes, block.text());
        previousId = id;
    }
    return bytes;
}

QString Text(const QTextDocument& document, int from, int to) {
    QString text;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = qMax(from, block.position());
        if (start > from && !StartsSoft(block)) {
            text += u'\n';
        }
        const int end = qMin(to, block.position() + block.length() - 1);
        text += QStringView(block.text()).sliced(start - block.position(), qMax(0, end - start));
    }
    return text;
}

int TextOffset(const QTextDocument& document, int position) {
    int softBreaks = 0;
    for (QTextBlock block = document.begin().next();
         block.isValid() && block.position() <= position; block = block.next()) {
        softBreaks += StartsSoft(block) ? 1 : 0;
    }
    return position - softBreaks;
}

int Position(const QTextDocument& document, int textOffset) {
    int softBreaks = 0;
    for (QTextBlock block = document.begin().next();
         block.isValid() && block.position() - softBreaks <= textOffset; block = block.next()) {
        // The separator before a soft piece is no character of the text.
        softBreaks += StartsSoft(block) ? 1 : 0;
    }
    return qMin(textOffset + softBreaks, document.characterCount() - 1);
}

} // namespace MemoDocument
