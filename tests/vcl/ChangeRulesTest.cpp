/*
 * Pins down when the setters act and when they do nothing. The tests bring a FixtureForm into a
 * known state, then attach a QSignalSpy or an EventCounter and make the change; attached earlier,
 * it would count the preparation as well. The memo raises OnChange for a different text and for
 * user edits, but not for Clear, for a text it already shows, or for layout and state changes. The
 * remaining tests cover line edits, captions and the difference between a control's own flags and
 * its effective state in Qt.
 */
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>

namespace {

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : type_(type) {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
        }
        // false passes the event on, so the widget behaves as it would without the counter.
        return false;
    }

private:
    QEvent::Type type_;
};

using Edit = std::function<void(TMemo&)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

// What setting a text or a state does, and which changes raise the input area's change event.
class ChangeRulesTest : public QObject {
    Q_OBJECT
private slots:
    void settingADifferentTextRaisesOnChangeOnceBeforeItReturns() {
        FixtureForm form;
        form.Memo->SetText("alt");
        std::string seenInHandler;
        // Reading the text inside the handler shows that it is already complete at that point.
        // Comparing right after SetText shows that the signal came during the call and not later
        // from the event loop.
        connect(form.Memo, &TMemo::OnChange, this,
                [&](TObject* sender) { seenInHandler = static_cast<TMemo*>(sender)->Text(); });
        QSignalSpy spy(form.Memo, &TMemo::OnChange);
        form.Memo->SetText("neu\r\nText");
        QCOMPARE(seenInHandler, std::string("neu\r\nText"));
        QCOMPARE(spy.count(), 1);
    }

    void settingTheTextItShowsDoesNothing_data() {
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("typed");
        QTest::newRow("set text") << QByteArray("Hallo\r\nWelt") << false;
        QTest::newRow("lone LF") << QByteArray("Hallo\nWelt") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Typed text has not gone through SetText, so the comparison must be with what the memo
        // shows, not with the last text set.
        QTest::newRow("typed by the user") << QByteArray("Hallo") << true;
    }
    void settingTheTextItShowsDoesNothing() {
        QFETCH(QByteArray, shown);
        QFETCH(bool, typed);
        FixtureForm form;
        if (typed) {
            QTest::keyClicks(form.Memo, QString::fromLatin1(shown));
        } else {
            form.Memo->SetText(shown.toStdString());
        }
        // The cursor goes to the middle because setting a text anew would put it back to the
        // start. For "Hallo", CR LF, "Welt" that is 11 / 2 = 5, right before the line break; the
        // empty row has just position 0.
        QTextCursor cursor = form.Memo->textCursor();
        cursor.setPosition(static_cast<int>(shown.size() / 2));
        form.Memo->setTextCursor(cursor);
        QSignalSpy spy(form.Memo, &TMemo::OnChange);
        form.Memo->SetText(shown.toStdString());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(form.Memo->textCursor().position(), static_cast<int>(shown.size() / 2));
        QCOMPARE(form.Memo->Text(), shown.toStdString());
    }

    void clearEmptiesWithoutOnChange_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("text") << QByteArray("etwas\r\n");
        QTest::newRow("already empty") << QByteArray();
    }
    void clearEmptiesWithoutOnChange() {
        QFETCH(QByteArray, before);
        FixtureForm form;
        form.Memo->SetText(before.toStdString());
        QSignalSpy spy(form.Memo, &TMemo::OnChange);
        form.Memo->Clear();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(form.Memo->Text(), std::string());
        QCOMPARE(form.Memo->toPlainText(), QString());
    }

    void everyUserEditRaisesOnChange_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("typing") << Edit([](TMemo& memo) { QTest::keyClick(&memo, Qt::Key_X); })
                                << QByteArray("Hallox");
        QTest::newRow("backspace")
            << Edit([](TMemo& memo) { QTest::keyClick(&memo, Qt::Key_Backspace); })
            << QByteArray("Hall");
        QTest::newRow("enter") << Edit([](TMemo& memo) { QTest::keyClick(&memo, Qt::Key_Return); })
                               << QByteArray("Hallo\r\n");
        // Selecting all does not alter the text, so the two shortcuts together still raise one
        // OnChange.
        QTest::newRow("cut") << Edit([](TMemo& memo) {
            QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
        }) << QByteArray();
        QTest::newRow("paste") << Edit([](TMemo& memo) {
            QGuiApplication::clipboard()->setText(QStringLiteral(" Welt"));
            QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        }) << QByteArray("Hallo Welt");
        // Undo takes back the typed "lo" as one step and stops at the "Hal" that came from
        // SetText.
        QTest::newRow("undo") << Edit([](TMemo& memo) {
            QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        }) << QByteArray("Hal");
    }
    void everyUserEditRaisesOnChange() {
        QFETCH(Edit, edit);
        QFETCH(QByteArray, after);
        FixtureForm form;
        form.Memo->SetText("Hal");
        // The rows expect the edit at the end of the text; with the cursor left at the start,
        // typing would give "loHal".
        form.Memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.Memo, QStringLiteral("lo"));
        QSignalSpy spy(form.Memo, &TMemo::OnChange);
        edit(*form.Memo);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(form.Memo->Text(), after.toStdString());
    }

    void layoutAndStateChangesRaiseNoOnChange() {
        FixtureForm form;
        form.Memo->SetText("Beispiel");
        QSignalSpy spy(form.Memo, &TMemo::OnChange);
        form.Memo->SetFont({"Courier New", 13, true, false, clWindowText});
        form.Memo->SetBounds(5, 5, 100, 50);
        form.Memo->SetScrollBars(ssNone);
        form.Memo->SetEnabled(false);
        form.Memo->SetEnabled(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(spy.count(), 0);
    }

    void settingAFieldToItsTextKeepsTheSelection() {
        FixtureForm form;
        form.Edit1->SetText("123");
        form.Edit1->selectAll();
        // Qt drops the selection when a line edit's text is set again, so the kept selection shows
        // that SetText left the field alone. The later change to "0" proves that the spy does
        // count.
        QSignalSpy spy(form.Edit1, &QLineEdit::textChanged);
        form.Edit1->SetText("123");
        QVERIFY(form.Edit1->hasSelectedText());
        QCOMPARE(spy.count(), 0);
        form.Edit1->SetText("0");
        QCOMPARE(spy.count(), 1);
    }

    void captionSizeFollowsOnlyAChangedCaption_data() {
        QTest::addColumn<bool>("staticText");
        QTest::newRow("label") << false;
        QTest::newRow("static text") << true;
    }
    void captionSizeFollowsOnlyAChangedCaption() {
        QFETCH(bool, staticText);
        FixtureForm form;
        // Two views of the same control: QLabel for the measured geometry, TControl for SetBounds.
        QLabel* label = staticText ? static_cast<QLabel*>(form.Static) : form.Label;
        TControl& control = staticText ? static_cast<TControl&>(*form.Static) : *form.Label;
        const auto setCaption = [&](const char* caption) {
            staticText ? form.Static->SetCaption(caption) : form.Label->SetCaption(caption);
        };
        setCaption("Label1");
        // 45 by 13 is set by hand so that a resize can be seen: the same caption must keep it,
        // while a changed one resizes the control to its size hint and leaves the position alone.
        control.SetBounds(20, 30, 45, 13);
        setCaption("Label1");
        QCOMPARE(label->geometry(), QRect(20, 30, 45, 13));
        setCaption("12,34 %");
        QCOMPARE(label->pos(), QPoint(20, 30));
        QCOMPARE(label->size(), label->sizeHint());
        const int width = label->width();
        setCaption("1,5 %");
        QVERIFY(label->width() < width);
    }

    void stateSettersDoNothingWhenTheStateIsTheSame() {
        FixtureForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Installed after the window is shown, so events from showing it are not counted.
        EventCounter enabledChanges(form.Button1, QEvent::EnabledChange);
        EventCounter hides(form.Static, QEvent::Hide);
        EventCounter titleChanges(&form, QEvent::WindowTitleChange);
        form.Button1->SetEnabled(true);
        form.Static->SetVisible(true);
        form.SetCaption("Fixture");
        QCOMPARE(enabledChanges.count + hides.count + titleChanges.count, 0);
        form.Button1->SetEnabled(false);
        form.Button1->SetEnabled(false);
        form.Static->SetVisible(false);
        form.Static->SetVisible(false);
        QCOMPARE(enabledChanges.count, 1);
        QCOMPARE(hides.count, 1);
        QVERIFY(!form.Button1->Enabled());
        QVERIFY(!form.Static->Visible());
    }

    void enabledAndVisibleAreTheControlsOwnFlags() {
        FixtureForm form;
        QVERIFY(form.Memo->Visible());
        QVERIFY(form.Memo->Enabled());
        form.Group->SetVisible(false);
        form.Group->SetEnabled(false);
        // The memo sits inside the group, and its own flags stay true while the group is hidden
        // and disabled. Qt's isEnabled() takes the parents into account and is therefore false.
        QVERIFY(form.Memo->Visible());
        QVERIFY(form.Memo->Enabled());
        QVERIFY(!form.Memo->isEnabled());
        // The memo is now hidden on its own account, so showing the group and the form must not
        // bring it back.
        form.Memo->SetVisible(false);
        form.Group->SetVisible(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.Memo->isVisible());
        QVERIFY(!form.Memo->Visible());
    }
};

VCL_TEST_MAIN(ChangeRulesTest)
#include "ChangeRulesTest.moc"
