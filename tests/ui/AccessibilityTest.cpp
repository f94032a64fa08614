/*
 * Drives a real TForm1 with mouse clicks and then asks Qt's accessibility layer what it reports
 * for the controls on it. A new form is built for each data row; Run fills the memo and clicks the
 * named buttons, and the checks compare the reported names, descriptions, states and text with
 * what the widgets themselves show. The long line test goes further and also selects, copies and
 * inserts through the text interfaces. The buttons have to be clicked in an order the form allows,
 * because Run insists that a button is enabled before it clicks it.
 */
#include "UiTestMain.h"

#include "AnsiString.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include <memory>

namespace {

// Qt caches the interface and keeps owning it, so callers must not delete it. The result is null
// for an object that Qt has no interface for.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The whole text that the screen reader reads through the control's text interface.
QString TextOf(QAccessibleInterface* accessible) {
    // A control without a text interface yields a readable German marker instead of a null access,
    // so the comparison in the caller fails and not the whole program.
    QAccessibleTextInterface* text = accessible->textInterface();
    return text ? text->text(0, text->characterCount())
                : QStringLiteral("(keine Textschnittstelle)");
}

// What a person reads on the control: its caption without the access key mark, or its text.
QString ShownText(QWidget* widget) {
    // The cast asks for QLabel, the base class, so that label classes derived from it are covered
    // by one branch.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    // TBitBtn derives from TButton, so the bitmap buttons are handled here too.
    if (auto* button = qobject_cast<TButton*>(widget)) {
        return QString(button->text()).remove(u'&');
    }
    // The group caption is compared as it stands; an access key mark in it would not be taken out
    // as it is for buttons.
    if (auto* group = qobject_cast<TGroupBox*>(widget)) {
        return AnsiToQString(group->Caption());
    }
    if (auto* edit = qobject_cast<TEdit*>(widget)) {
        return edit->text();
    }
    // The memo's Text ends lines with CR LF, while the text interface counts a line end as one
    // character, so the pairs are folded to a single LF before the comparison.
    if (auto* memo = qobject_cast<TMemo*>(widget)) {
        return AnsiToQString(memo->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // A control of a kind not listed above counts as showing nothing, so everyShownTextIsReadable
    // accepts it only if its accessible name is empty as well.
    return {};
}

} // namespace

// What a screen reader gets of the window: every value a person can see, at every change.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Qt Test calls init before each data row, so no row sees memo text or button states left
        // by the row before it.
        form_ = std::make_unique<TForm1>();
        form_->DoCreate();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // The commands that write results, run from a short text.
    void commands_data() {
        // A row names the buttons by object name in click order. Button2 and Button3 are off until
        // Button1 has run, and Button4 is off here until Button2 has run, so the lists cannot be
        // reordered freely.
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("start") << QStringList{};
        QTest::newRow("frequency") << QStringList{"Button1", "Button2"};
        QTest::newRow("bigrams") << QStringList{"Button1", "Button2", "Button4"};
        QTest::newRow("blocks") << QStringList{"Button1", "Button2", "Button3"};
        QTest::newRow("frequency, then clear") << QStringList{"Button1", "Button2", "BitBtn3"};
    }

    void resultLabelsAreNamedByTheirCaptions_data() { commands_data(); }
    void resultLabelsAreNamedByTheirCaptions() {
        QFETCH(QStringList, commands);
        Run(commands);
        // The letter in the expected description comes from the index: k = 0 expects "Anteil A", k
        // = 4 expects "Anteil E".
        for (int k = 0; k < letterstat::LetterCount; ++k) {
            CheckLabel(form_->ShareLabels[k], QStringLiteral("Anteil %1").arg(QChar(u'A' + k)));
            // A failing QVERIFY inside CheckLabel returns from CheckLabel only. This check ends
            // the loop at the first bad label instead of reporting the rest as well.
            QVERIFY(!QTest::currentTestFailed());
        }
        // The places count from 0 in the array but from 1 in the description, so BigramLabels[0]
        // has to say "Bigramm 1".
        for (int place = 0; place < 10; ++place) {
            CheckLabel(form_->BigramLabels[place], QStringLiteral("Bigramm %1").arg(place + 1));
            QVERIFY(!QTest::currentTestFailed());
        }
    }

    // Every control shows its text to the screen reader as its name or through its text
    // interface, and every field also says what it holds.
    void everyShownTextIsReadable_data() { commands_data(); }
    void everyShownTextIsReadable() {
        QFETCH(QStringList, commands);
        Run(commands);
        // The count guards against a loop that skips controls or finds none and so passes without
        // testing. It must be adjusted when a control is added to or removed from the form.
        int checked = 0;
        // findChildren goes through all levels and also returns Qt's own helper widgets, such as
        // the memo's viewport. They are no TControl and are left out, as are the panels.
        for (QWidget* widget : form_->Client()->findChildren<QWidget*>()) {
            if (dynamic_cast<TControl*>(widget) == nullptr || qobject_cast<TPanel*>(widget)) {
                continue;
            }
            QAccessibleInterface* accessible = Accessible(widget);
            QVERIFY(accessible != nullptr);
            const QString shown = ShownText(widget);
            // The byte array has to stay alive in a variable of its own, because name points into
            // it and is used by the checks below.
            const QByteArray nameBytes = widget->objectName().toLatin1();
            const char* name = nameBytes.constData();
            // A field's content is read through the text interface, which leaves its name free to
            // say what the field is for. The other controls have their shown text as the name
            // itself.
            if (qobject_cast<TEdit*>(widget) || qobject_cast<TMemo*>(widget)) {
                QVERIFY2(TextOf(accessible) == shown, name);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
            } else {
                QVERIFY2(accessible->text(QAccessible::Name) == shown, name);
            }
            ++checked;
        }
        // 63 fields, 37 labels, 56 static texts, 7 buttons, 4 group boxes and the memo.
        QCOMPARE(checked, 168);
    }

    // The row tag is the object name of the widget. The numbering on the form is uneven: Edit28 is
    // rank 1 and Edit54 rank 26, while Edit56 to Edit63 are the bigram places 3 to 10, that is the
    // number less 53.
    void fieldsSayWhatTheyHold_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit1") << "Anzahl A";
        QTest::newRow("Edit26") << "Anzahl Z";
        QTest::newRow("Edit28") << "Rang 1";
        QTest::newRow("Edit54") << "Rang 26";
        QTest::newRow("Edit27") << "Anzahl Bigramm 1";
        QTest::newRow("Edit56") << "Anzahl Bigramm 3";
        QTest::newRow("Edit63") << "Anzahl Bigramm 10";
        QTest::newRow("Edit55") << "Zeichen aktuell im Text";
        QTest::newRow("Memo1") << "Eingabetext";
        QTest::newRow("Panel1") << QString::fromUtf16(u"Arbeitsfläche");
    }
    void fieldsSayWhatTheyHold() {
        QFETCH(QString, name);
        auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(Accessible(widget)->text(QAccessible::Name), name);
    }

    // A long line is held in pieces; the screen reader reads, selects and edits it as one line,
    // at offsets without the soft breaks between the pieces.
    void longLineReadsAsOneLine_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("atFirstSoftBreak"); // from and to count from the first soft break
        QTest::newRow("within the first piece") << 10 << 20 << false;
        QTest::newRow("across a soft break") << -20 << 20 << true;
        QTest::newRow("ending at a soft break") << -20 << 0 << true;
        QTest::newRow("starting at a soft break") << 0 << 20 << true;
        QTest::newRow("from the first to the last line") << 3 << 5010 << false;
        QTest::newRow("the end of the long line") << 5000 << 5012 << false;
    }
    void longLineReadsAsOneLine() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, atFirstSoftBreak);
        QString line;
        // The repeating alphabet makes neighbouring characters differ, so an offset that is wrong
        // by one gives a different text and is noticed.
        for (int i = 0; i < 5000; ++i) {
            line += QChar(u'A' + i % 26);
        }
        const QString text = QStringLiteral("Anfang\n") + line + QStringLiteral("\nEnde");
        form_->Memo1->SetText(QStringToAnsi(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
        // Three lines alone would make three blocks. More than three proves that the long line
        // really was split; otherwise the soft break rows would test nothing.
        QVERIFY(form_->Memo1->document()->blockCount() > 3);
        // No soft break comes before the first one, so up to there document positions and text
        // offsets agree. If the first piece held 1000 characters, block 2 would begin at position
        // 1008 and softBreak would be 1007, which in the joined text is the offset of the second
        // piece's first character.
        if (atFirstSoftBreak) {
            // Block 0 is "Anfang", block 1 the first piece, block 2 the second.
            const int softBreak = form_->Memo1->document()->findBlockByNumber(2).position() - 1;
            from += softBreak;
            to += softBreak;
        }
        QAccessibleInterface* accessible = Accessible(form_->Memo1);
        QAccessibleTextInterface* reader = accessible->textInterface();
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->characterCount(), text.size());
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        QCOMPARE(reader->text(from, to), text.mid(from, to - from));

        // The selection is set and read back through the same interface. Starting start and end at
        // -1 makes the comparison fail if selection leaves them untouched.
        reader->setSelection(0, from, to);
        int start = -1;
        int end = -1;
        reader->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(from, to));
        QCOMPARE(reader->cursorPosition(), to);
        // Copying uses the memo's own key handling, so this checks that the selection covers the
        // right characters in the document and that no soft break reaches the clipboard.
        QTest::keyClick(form_->Memo1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text.mid(from, to - from));

        QAccessibleEditableTextInterface* editor = accessible->editableTextInterface();
        QVERIFY(editor != nullptr);
        // The insertion comes last because it changes the text that the earlier checks rely on.
        // The result is read through the memo's Text, which must have CR LF at the two real line
        // ends and nothing at the soft breaks.
        editor->insertText(to, QStringLiteral("xyz"));
        QString edited = text;
        edited.insert(to, QStringLiteral("xyz"));
        QCOMPARE(AnsiToQString(form_->Memo1->Text()),
                 edited.replace(u'\n', QStringLiteral("\r\n")));
    }

    // Label28 lies under Panel1 and the share labels are hidden at start: no screen reader may
    // announce what no one can see.
    void unseenLabelsAreInvisible_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("sharesInvisible");
        QTest::newRow("start") << QStringList{} << true;
        QTest::newRow("frequency") << QStringList{"Button1", "Button2"} << false;
    }
    // The two static texts must be reported as visible, so that an interface calling everything
    // invisible cannot pass.
    void unseenLabelsAreInvisible() {
        QFETCH(QStringList, commands);
        QFETCH(bool, sharesInvisible);
        Run(commands);
        QVERIFY(Accessible(form_->Label28)->state().invisible);
        QCOMPARE(Accessible(form_->Label1)->state().invisible, sharesInvisible);
        QVERIFY(!Accessible(form_->StaticText2)->state().invisible);
        QVERIFY(!Accessible(form_->StaticText29)->state().invisible);
    }

private:
    // The checks in here leave only Run when they fail; the failure is recorded and the calling
    // test goes on. With an empty list just the memo text is set.
    void Run(const QStringList& commands) {
        form_->Memo1->SetText("Hallo Welt, hallo Leute");
        for (const QString& name : commands) {
            auto* button = form_->findChild<TButton*>(name);
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // The label's text is expected twice, as the name and through the text interface, while the
    // description carries the fixed meaning. The role is checked too, so that a label offering a
    // text interface is still announced as static text.
    static void CheckLabel(TLabel* label, const QString& description) {
        QAccessibleInterface* accessible = Accessible(label);
        const QByteArray nameBytes = label->objectName().toLatin1();
        const char* name = nameBytes.constData();
        QVERIFY2(accessible->text(QAccessible::Name) == label->text(), name);
        QVERIFY2(accessible->text(QAccessible::Description) == description, name);
        QVERIFY2(TextOf(accessible) == label->text(), name);
        QVERIFY2(accessible->role() == QAccessible::StaticText, name);
    }

    std::unique_ptr<TForm1> form_;
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
LETTERSTAT_UI_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
