/*
 * Builds TForm1 with the path of a file and checks what the window then holds: the memo's bytes,
 * the states of its controls and the message boxes raised meanwhile. initTestCase records the
 * control states of a form built without a path, and both tests compare against that record, so a
 * start with a file must end in the same state whether or not the file could be read. Write puts
 * the input into a temporary folder shared by the tests. A ModalWatcher stands ready before the
 * form is built, because a message can come up inside the constructor.
 */
#include "UiTestMain.h"

#include "ModalWatcher.h"
#include "SampleText.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TMemo.h"
#include "TStaticText.h"
#include "TextFile.h"
#include "Unit1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The enabled and visible states that the change handler and the commands set.
QList<bool> ControlStates(const TForm1& form) {
    QList<bool> states;
    // The order is fixed and each control adds two entries, so two lists can be compared position
    // by position. isVisibleTo(&form) is asked because these forms are not shown, and isVisible()
    // would then be false for every control.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form.Button1, form.Button2, form.Button3, form.Button4, form.BitBtn1, form.BitBtn2,
             form.BitBtn3, form.StaticText55, form.Edit55}) {
        states << control->isEnabled() << control->isVisibleTo(&form);
    }
    return states;
}

} // namespace

// The window started with a file: its text in place of the sample text, in the same start state.
class StartFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const TForm1 sample;
        sampleStates_ = ControlStates(sample);
    }

    void startsWithTheFileText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // A hex escape takes in every hex digit that follows, so the literals are split before the
        // e. The sharp s is C3 9F in UTF-8 and DF in Windows-1252.
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                             "e\r\naus K\xc3\xb6ln")
                               << QByteArray("Gr\xfc\xdf"
                                             "e\r\naus K\xf6ln");
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xef\xbb\xbf"
                                                                  "\xc3\x84pfel")
                                                    << QByteArray("\xc4pfel");
        // Omega (CE A9) has no place in Windows-1252 and turns into a question mark, while the
        // euro sign (E2 82 AC) has one and becomes the byte 80.
        QTest::newRow("UTF-8 outside Windows-1252")
            << QByteArray("\xce\xa9 kostet 5 \xe2\x82\xac") << QByteArray("? kostet 5 \x80");
        // FC cannot begin a character in UTF-8, so these bytes are not valid UTF-8 and must arrive
        // unchanged as Windows-1252.
        QTest::newRow("Windows-1252") << QByteArray("Gr\xfc\xdf"
                                                    "e \x84zitiert\x93")
                                      << QByteArray("Gr\xfc\xdf"
                                                    "e \x84zitiert\x93");
        QTest::newRow("lone line feeds kept")
            << QByteArray("eins\nzwei\n") << QByteArray("eins\nzwei\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The limit is inclusive: MaxBytes bytes load, and the row "too large" below goes one byte
        // beyond.
        QTest::newRow("exactly the largest size")
            << QByteArray(TextFile::MaxBytes, 'E') << QByteArray(TextFile::MaxBytes, 'E');
    }
    void startsWithTheFileText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        const QString path = Write(QStringLiteral("text.txt"), bytes);
        ModalWatcher watcher;
        const TForm1 form(path);
        QCOMPARE(QByteArray::fromStdString(form.Memo1->Text()), expected);
        QCOMPARE(ControlStates(form), sampleStates_);
        QVERIFY(watcher.seen.empty());
    }

    void aFileThatCannotBeReadIsNamedAndTheSampleTextStays_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("fehlt.txt")
                                 << QStringLiteral("Die Datei gibt es nicht.");
        QTest::newRow("folder") << QStringLiteral("ordner")
                                << QStringLiteral("Das ist ein Ordner, keine Datei.");
        QTest::newRow("too large") << QStringLiteral("gross.txt")
                                   << QStringLiteral("Die Datei ist größer als 2.097.152 Bytes");
        QTest::newRow("no permission")
            << QStringLiteral("gesperrt.txt") << QStringLiteral("Es fehlt die Berechtigung");
    }
    void aFileThatCannotBeReadIsNamedAndTheSampleTextStays() {
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("ordner")));
        Write(QStringLiteral("gross.txt"), QByteArray(TextFile::MaxBytes + 1, 'E'));
        const QString locked = Write(QStringLiteral("gesperrt.txt"), "geheim");
        // Write permission stays, since this setup runs again for every row and Write must be able
        // to overwrite the file.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        if (fileName == QLatin1String("gesperrt.txt") && QFile(locked).open(QIODevice::ReadOnly)) {
            QSKIP("Files without read permission are readable here (run as root).");
        }
        const QString path = folder_.filePath(fileName);
        ModalWatcher watcher;
        const TForm1 form(path);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        const QString& message = watcher.seen[0].text;
        QVERIFY2(message.contains(QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2")
                                      .arg(QDir::toNativeSeparators(path), reason)),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Beispieltext")), qPrintable(message));
        QCOMPARE(form.Memo1->Text(), SampleText());
        QCOMPARE(ControlStates(form), sampleStates_);
    }

private:
    // Returns the full path of the written file. A failure ends the whole run through qFatal,
    // since QVERIFY leaves by a bare return and does not fit a function with a result.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write the test file");
        }
        return file.fileName();
    }

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir folder_;
    QList<bool> sampleStates_;
};

LETTERSTAT_UI_TEST_MAIN(StartFileTest)

#include "StartFileTest.moc"
