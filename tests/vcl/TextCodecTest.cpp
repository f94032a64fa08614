/*
 * Checks that Windows-1252 bytes survive the way into Qt's Unicode and back, first through the
 * conversion functions alone, then through the memo, edit and caption setters of a fresh
 * FixtureForm. Qt Test runs a slot once per row of the _data slot named after it, or once if it
 * has none. Simulated keys separate two memo cases: untouched text reads back as it was set, while
 * edited text comes back with CR LF line ends.
 */
#include "AnsiString.h"
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <string>

namespace {

// The index of each byte equals its value, so text.at(0xE4) in a test looks up byte 0xE4. Byte 0
// is included, so the string must be handled by its length.
std::string AllBytes() {
    std::string bytes;
    // The counter is an int because an eight-bit char could not reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

} // namespace

// The Windows-1252 bytes of our code against Qt's Unicode, through the conversion and the fields.
class TextCodecTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTripsThroughTheConversion() {
        const std::string bytes = AllBytes();
        const QString text = AnsiToQString(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x84), QChar(0x201E));
        QCOMPARE(text.at(0xE4), QChar(0x00E4));
        QCOMPARE(QStringToAnsi(text), bytes);
    }

    void charactersOutsideTheCodePageReadAsOneQuestionMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("latin extended") << QString::fromUtf8("A\u0100B") << QByteArray("A?B");
        QTest::newRow("check mark") << QString::fromUtf8("\u2713") << QByteArray("?");
        // U+1F600 is a surrogate pair in the QString, yet gives one question mark: four units
        // become three bytes.
        QTest::newRow("emoji, two UTF-16 units")
            << QString::fromUtf8("x\U0001F600y") << QByteArray("x?y");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
        QTest::newRow("euro and low quote stay")
            << QString::fromUtf8("\u20AC\u201E") << QByteArray("\x80\x84");
    }
    void charactersOutsideTheCodePageReadAsOneQuestionMark() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QStringToAnsi(text), bytes.toStdString());
    }

    void memoReadsBackWhatWasSetByteForByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        // fromStdString carries the length, so the NUL at index 0 does not end the data.
        QTest::newRow("all 256 bytes") << QByteArray::fromStdString(AllBytes());
        QTest::newRow("lone CR") << QByteArray("eins\rzwei");
        QTest::newRow("lone LF") << QByteArray("eins\nzwei");
        QTest::newRow("LF CR") << QByteArray("eins\n\rzwei");
        QTest::newRow("CR LF, two at the end") << QByteArray("eins\r\nzwei\r\n\r\n");
        // The literal is split because \xA0b would be read as one longer hex escape.
        QTest::newRow("no-break space") << QByteArray("a\xA0"
                                                      "b");
    }
    void memoReadsBackWhatWasSetByteForByte() {
        QFETCH(QByteArray, bytes);
        FixtureForm form;
        form.Memo->SetText(bytes.toStdString());
        QCOMPARE(form.Memo->Text(), bytes.toStdString());
    }

    void memoJoinsLinesWithCrLfOnceTheUserEdits() {
        FixtureForm form;
        form.Memo->SetText("eins\rzwei\ndrei\xA0vier");
        form.Memo->moveCursor(QTextCursor::End);
        QTest::keyClick(form.Memo, Qt::Key_X);
        // The lone CR and the lone LF both come back as CR LF, while byte A0 must not turn into a
        // space.
        QCOMPARE(form.Memo->Text(), std::string("eins\r\nzwei\r\ndrei\xA0vierx"));
        QTest::keyClick(form.Memo, Qt::Key_Return);
        QCOMPARE(form.Memo->Text(), std::string("eins\r\nzwei\r\ndrei\xA0vierx\r\n"));
    }

    void memoKeepsEveryOtherByteThroughAUserEdit() {
        FixtureForm form;
        std::string bytes = AllBytes();
        // Line ends are taken out first, since an edit rewrites them as CR LF; 254 bytes are left.
        std::erase_if(bytes, [](char byte) { return byte == '\r' || byte == '\n'; });
        form.Memo->SetText(bytes);
        form.Memo->moveCursor(QTextCursor::End);
        QTest::keyClick(form.Memo, Qt::Key_X);
        QCOMPARE(form.Memo->Text(), bytes + "x");
    }

    void pastedCharactersOutsideTheCodePageReadAsQuestionMarks_data() {
        QTest::addColumn<bool>("intoMemo");
        QTest::newRow("memo") << true;
        QTest::newRow("edit") << false;
    }
    void pastedCharactersOutsideTheCodePageReadAsQuestionMarks() {
        QFETCH(bool, intoMemo);
        FixtureForm form;
        form.Memo->Clear();
        form.Edit1->SetText("");
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8("\u00C4rger \u2713 \U0001F600 \u20AC"));
        // The cast gives both branches of the conditional the common type QWidget*.
        QWidget* field = intoMemo ? static_cast<QWidget*>(form.Memo) : form.Edit1;
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        const std::string text = intoMemo ? form.Memo->Text() : form.Edit1->Text();
        QCOMPARE(text, std::string("\xC4rger ? ? \x80"));
    }

    void editReadsBackEveryByte() {
        FixtureForm form;
        std::string bytes = AllBytes();
        form.Edit1->SetText(bytes);
        QCOMPARE(form.Edit1->Text(), bytes);
    }

    void captionsReadBackEveryPrintableByte() {
        FixtureForm form;
        // Drops the 32 control bytes 0x00 to 0x1F and leaves 224, among them the ampersand, which
        // Qt itself reads as a shortcut marker in button captions.
        std::string bytes = AllBytes().substr(0x20);
        form.Button1->SetCaption(bytes);
        form.Label->SetCaption(bytes);
        form.Group->SetCaption(bytes);
        form.SetCaption(bytes);
        QCOMPARE(form.Button1->Caption(), bytes);
        QCOMPARE(form.Label->Caption(), bytes);
        QCOMPARE(form.Group->Caption(), bytes);
        QCOMPARE(form.Caption(), bytes);
    }
};

VCL_TEST_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
