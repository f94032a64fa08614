/*
 * Fills the fixture's memo with lines of thousands of characters and checks that the pieces they
 * are held in never show in the text read, copied, edited or undone. The pieces are blocks of the
 * memo's document, and each block boundary takes up one cursor position. A cursor position
 * therefore runs ahead of the index in the plain text by one for each soft break before it, and
 * the tests convert between the two. Expected results come from doing the same edit on a
 * std::string.
 */
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include <string>

namespace {

// Runs through A to Z again and again, with no blank at which a line could be broken. A lost or
// doubled character shifts all that follow, so a comparison finds it.
std::string Letters(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(static_cast<char>('A' + i % 26));
    }
    return text;
}

// Puts a blank at every sixth place while the letters keep counting: "ABCDE GHIJK MNOPQ ". This
// offers places to break between words.
std::string FiveBlocks(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(i % 6 == 5 ? ' ' : static_cast<char>('A' + i % 26));
    }
    return text;
}

} // namespace

// A line far longer than the field is wide is held in pieces; reading and editing it behave as
// if it were one line.
class MemoLongLineTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = std::make_unique<FixtureForm>();
        form_->Memo->SetFont({"Courier New", 13, true, false, clWindowText});
    }
    void cleanup() { form_.reset(); }

    void longLinesReadBackWhole_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("letters") << QByteArray::fromStdString(Letters(20000));
        QTest::newRow("five-letter blocks") << QByteArray::fromStdString(FiveBlocks(20000));
        // Mixes the three kinds of line break: CR LF, a lone LF and a lone CR at the very end.
        QTest::newRow("between short lines")
            << QByteArray::fromStdString("Anfang\r\n" + Letters(5000) + "\nEnde\r");
        QTest::newRow("long blanks") << QByteArray::fromStdString(std::string(5000, ' '));
    }
    void longLinesReadBackWhole() {
        QFETCH(QByteArray, text);
        TMemo& memo = *form_->Memo;
        memo.SetText(text.toStdString());
        // A text of a single line has more than two blocks only if it really is held in pieces.
        QVERIFY(memo.document()->blockCount() > 2);
        memo.moveCursor(QTextCursor::End);
        // Typing makes the memo's text an edited one, whose line breaks read back as CR LF
        // whatever they were when set.
        QTest::keyClick(&memo, Qt::Key_X);
        std::string expected = text.toStdString();
        std::size_t pos = 0;
        // Turns each break into CR LF, taking an existing pair as one, and steps over the two
        // characters written so they are not found again. "Ende\r" becomes "Ende\r\n", and the
        // typed x stands on the line after it.
        while ((pos = expected.find_first_of("\r\n", pos)) != std::string::npos) {
            const bool crLf = expected.compare(pos, 2, "\r\n") == 0;
            expected.replace(pos, crLf ? 2 : 1, "\r\n");
            pos += 2;
        }
        QCOMPARE(memo.Text(), expected + "x");
    }

    void editingStepsOverThePieceBoundaries_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("atPieceStart");
        QTest::addColumn<int>("removed"); // index of the character removed, from the boundary
        QTest::newRow("backspace at the start of a piece") << Qt::Key_Backspace << true << -1;
        QTest::newRow("delete at the end of a piece") << Qt::Key_Delete << false << 0;
    }
    void editingStepsOverThePieceBoundaries() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, atPieceStart);
        QFETCH(int, removed);
        TMemo& memo = *form_->Memo;
        const std::string text = Letters(3000);
        memo.SetText(text);
        // The cursor position at the end of the first piece, and also the text index of the second
        // piece's first character. If the first piece held 1000 characters, the next block would
        // start at 1001 and boundary would be 1000. Backspace at 1001 then removes index 999,
        // Delete at 1000 removes index 1000.
        const int boundary = memo.document()->begin().next().position() - 1;
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(atPieceStart ? boundary + 1 : boundary);
        memo.setTextCursor(cursor);
        QTest::keyClick(&memo, key);
        std::string expected = text;
        expected.erase(static_cast<std::size_t>(boundary + removed), 1);
        QCOMPARE(memo.Text(), expected);
    }

    void enterInAPieceStartsALineThere() {
        TMemo& memo = *form_->Memo;
        const std::string text = Letters(3000);
        memo.SetText(text);
        QTextCursor cursor = memo.textCursor();
        const int split = memo.document()->begin().next().position() + 3;
        cursor.setPosition(split);
        memo.setTextCursor(cursor);
        QTest::keyClick(&memo, Qt::Key_Return);
        std::string expected = text;
        // One soft break lies before split, so the text index is one less. With a first piece of
        // 1000 characters split is 1004, and the break goes in at index 1003, behind three
        // characters of the second piece.
        expected.insert(static_cast<std::size_t>(split - 1), "\r\n");
        QCOMPARE(memo.Text(), expected);
        // A single undo must take back the new line together with any rearranging of pieces it
        // caused.
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo.Text(), text);
    }

    void deletingAcrossPiecesUndoesAndRedoesExactly() {
        TMemo& memo = *form_->Memo;
        const std::string text = FiveBlocks(5000);
        memo.SetText(text);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(500);
        cursor.setPosition(3000, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        QTest::keyClick(&memo, Qt::Key_Delete);
        const std::string deleted = memo.Text();
        QVERIFY(deleted.size() < text.size() - 2000);
        // The selection spans 2500 cursor positions, but soft breaks among them are no characters,
        // so the number removed is worked out from the result. If 2502 characters remain, the
        // first 500 are the old start and the other 2002 must be the old text from index 2998 on.
        QCOMPARE(deleted, text.substr(0, 500) + text.substr(text.size() - (deleted.size() - 500)));
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo.Text(), text);
        QTest::keyClick(&memo, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(memo.Text(), deleted);
    }

    void copyAndPasteKeepALongLineWhole() {
        TMemo& memo = *form_->Memo;
        const std::string line = Letters(4000);
        memo.SetText(line);
        memo.selectAll();
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        // The full count and the missing line feed show that soft breaks do not reach the
        // clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text().size(), 4000);
        QVERIFY(!QGuiApplication::clipboard()->text().contains(u'\n'));

        memo.SetText("Anfang\r\nEnde");
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(3);
        memo.setTextCursor(cursor);
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo.Text(), "Anf" + line + "ang\r\nEnde");
        QTest::keyClick(&memo, Qt::Key_Return);
        // The first undo takes back Enter, the second the whole paste, however many pieces the
        // pasted line was split into.
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo.Text(), std::string("Anfang\r\nEnde"));
    }

    void replacedTextsLeaveNothingBehind() {
        TMemo& memo = *form_->Memo;
        // Goes from long to short, to empty and back, so texts with and without pieces replace
        // each other.
        for (const std::size_t length : {3000, 10, 5000, 0, 20}) {
            memo.SetText(Letters(length));
        }
        // The search covers all descendants of the memo, so a document kept from an earlier
        // SetText would be counted.
        QCOMPARE(memo.findChildren<QTextDocument*>().size(), 1);
    }

private:
    std::unique_ptr<FixtureForm> form_;
};

VCL_TEST_MAIN(MemoLongLineTest)
#include "MemoLongLineTest.moc"
