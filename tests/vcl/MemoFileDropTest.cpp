/*
 * Simulates drags onto the fixture's memo by sending it the enter, move and drop events that Qt
 * would send. Test files are written to a temporary folder, their URLs packed into mime data, and
 * the data dropped before the text "Anfang". The tests then compare the memo's text, the OnChange
 * signals and the messages recorded by a ModalWatcher. Files that can be read must go in without a
 * message; one that cannot must give a message and leave the text alone.
 */
#include "FixtureForm.h"
#include "ModalWatcher.h"
#include "TextFile.h"
#include "VclTestMain.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

namespace {

// Drags the data onto the start of the memo's text and drops it there, as a file manager does;
// returns whether the memo accepted the drag.
bool DropAtStart(TMemo& memo, const QMimeData& data) {
    // A new cursor on the document stands at position 0. cursorRect gives viewport coordinates,
    // which is why the events go to the viewport and not to the memo itself.
    const QPoint at = memo.cursorRect(QTextCursor(memo.document())).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &move);
    // Qt delivers no drop to a widget that refused the drag, so none is sent here either.
    if (!enter.isAccepted() || !move.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &drop);
    return true;
}

// Many file managers put the names beside the URLs as text; the file's text must win over them.
void SetFiles(QMimeData& data, const QStringList& fileNames, bool namesAsText = true) {
    QList<QUrl> urls;
    for (const QString& name : fileNames) {
        urls.append(QUrl::fromLocalFile(name));
    }
    data.setUrls(urls);
    if (namesAsText) {
        data.setText(fileNames.join(u'\n'));
    }
}

} // namespace

// Text files dropped onto a memo go in with their text, as a paste does.
class MemoFileDropTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(folder_.isValid());
        // The new form is complete before the assignment destroys the one from the previous row.
        // The folder, in contrast, lives as long as the test object, and its files are overwritten
        // from row to row.
        form_ = std::make_unique<FixtureForm>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->Memo->SetText("Anfang");
        // The drop point, not the cursor, is where the text goes in.
        form_->Memo->moveCursor(QTextCursor::End);
    }

    void droppedFilesGoInWithTheirTextAndRaiseOnChange_data() {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("namesAsText");
        // The literals are split before "e" because it is a hex digit and would otherwise become
        // part of the escape \x9f or \xdf. The memo's text reads back in Windows-1252: the UTF-8
        // pair C3 BC becomes the single byte FC, and C3 9F becomes DF.
        QTest::newRow("UTF-8") << QList<QByteArray>{"Gr\xc3\xbc\xc3\x9f"
                                                    "e "}
                               << QByteArray("Gr\xfc\xdf"
                                             "e Anfang")
                               << true;
        // These bytes are not valid UTF-8, so they have to be taken as Windows-1252 and come back
        // unchanged.
        QTest::newRow("Windows-1252") << QList<QByteArray>{"Gr\xfc\xdf"
                                                           "e \x80 "}
                                      << QByteArray("Gr\xfc\xdf"
                                                    "e \x80 Anfang")
                                      << true;
        // Omega (CE A9) does not exist in Windows-1252 and reads back as "?", while the euro sign
        // (E2 82 AC) does and becomes 80.
        QTest::newRow("UTF-8 outside Windows-1252")
            << QList<QByteArray>{"\xce\xa9 \xe2\x82\xac "} << QByteArray("? \x80 Anfang") << true;
        QTest::newRow("two files in their order")
            << QList<QByteArray>{"eins ", "zwei "} << QByteArray("eins zwei Anfang") << true;
        QTest::newRow("URLs alone")
            << QList<QByteArray>{"nur "} << QByteArray("nur Anfang") << false;
    }
    void droppedFilesGoInWithTheirTextAndRaiseOnChange() {
        QFETCH(QList<QByteArray>, files);
        QFETCH(QByteArray, expected);
        QFETCH(bool, namesAsText);
        QStringList names;
        for (const QByteArray& bytes : files) {
            names.append(Write(QStringLiteral("datei%1.txt").arg(names.size()), bytes));
        }
        QMimeData data;
        SetFiles(data, names, namesAsText);
        // Created after init has set "Anfang", so that change is not counted.
        QSignalSpy changes(form_->Memo, &TMemo::OnChange);
        ModalWatcher watcher;

        QVERIFY(DropAtStart(*form_->Memo, data));
        // Lets queued events run first, so a message that came up only after the drop would still
        // be seen below.
        QCoreApplication::processEvents();
        QCOMPARE(QByteArray::fromStdString(form_->Memo->Text()), expected);
        QVERIFY(changes.count() >= 1);
        QVERIFY(watcher.seen.empty());
    }

    void aFileThatCannotBeReadIsNamedAndNothingChanges_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("fehlt.txt") << QStringLiteral("gibt es nicht");
        QTest::newRow("folder") << QStringLiteral("ordner") << QStringLiteral("Ordner");
        QTest::newRow("too large") << QStringLiteral("gross.txt") << QStringLiteral("größer als");
    }
    void aFileThatCannotBeReadIsNamedAndNothingChanges() {
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        // mkpath also succeeds when the folder is already there, as it is from the second row on.
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("ordner")));
        // One byte over the limit, the smallest file that must be refused.
        Write(QStringLiteral("gross.txt"), QByteArray(TextFile::MaxBytes + 1, 'E'));
        const QString good = Write(QStringLiteral("gut.txt"), "gut ");
        const QString path = folder_.filePath(fileName);
        QMimeData data;
        // The readable file comes first. If files were inserted one after the other, "gut " would
        // already be in the memo when the second one fails; the test demands all or nothing.
        SetFiles(data, {good, path});
        QSignalSpy changes(form_->Memo, &TMemo::OnChange);
        ModalWatcher watcher;

        QVERIFY(DropAtStart(*form_->Memo, data));
        // The message may open only after the drop has returned, so the test waits for it.
        QTRY_COMPARE(watcher.seen.size(), std::size_t{1});
        QVERIFY2(watcher.seen[0].text.contains(QStringLiteral("„%1“").arg(path)),
                 qPrintable(watcher.seen[0].text));
        QVERIFY2(watcher.seen[0].text.contains(reason), qPrintable(watcher.seen[0].text));
        QCOMPARE(form_->Memo->Text(), std::string("Anfang"));
        QCOMPARE(changes.count(), 0);
    }

    void textDragsStillWork() {
        QMimeData data;
        data.setText(QStringLiteral("gezogen "));
        QVERIFY(DropAtStart(*form_->Memo, data));
        QCOMPARE(form_->Memo->Text(), std::string("gezogen Anfang"));
    }

private:
    // Returns the full path of the written file; an older file of that name is emptied first. A
    // failed write ends the program, since a QVERIFY here would only leave this function and let
    // the test go on. The data is flushed when the QFile is destroyed on return.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write the test file");
        }
        return file.fileName();
    }

    QTemporaryDir folder_;
    std::unique_ptr<FixtureForm> form_;
};

VCL_TEST_MAIN(MemoFileDropTest)

#include "MemoFileDropTest.moc"
