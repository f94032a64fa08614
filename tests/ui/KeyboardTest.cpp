/*
 * Sends keys to the form and checks where the focus goes and which commands are clicked. For each
 * data row init builds a form and attaches a spy to the click signal of six buttons; a test then
 * enables or shows what it needs, sets the focus, sends the key and compares the spy counts.
 * Access keys act with a delay, so those tests wait for the buttons to be released, or the window
 * to close, before they look at the result. The window must be active throughout, because
 * otherwise no widget has the focus.
 */
#include "UiTestMain.h"

#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TMemo.h"
#include "Unit1.h"

#include <QApplication>
#include <QSignalSpy>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Both ends are included, so Numbered("Edit", 56, 63) gives eight names. If first is greater than
// last the list is empty.
QStringList Numbered(const char* kind, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n) {
        names << QStringLiteral("%1%2").arg(kind).arg(n);
    }
    return names;
}

// The focus cycle from Button1 on; the commands that start disabled and the bigram count fields
// join it only when enabled and shown.
QStringList TabCycle(bool commandsEnabled, bool bigramsShown) {
    // At the start the cycle has 56 stops: three buttons, the memo, 26 count fields and 26 rank
    // fields. Enabling the commands adds 4 and showing the bigram group 10, which makes 70.
    // Edit55, the counter, is not part of it.
    QStringList cycle{"Button1", "BitBtn1"};
    if (commandsEnabled) {
        cycle << "Button2"
              << "BitBtn2"
              << "Button3";
    }
    cycle << "BitBtn3";
    if (commandsEnabled) {
        cycle << "Button4";
    }
    cycle << "Memo1" << Numbered("Edit", 1, 26);
    // The ten bigram count fields are Edit27, Edit29 and Edit56 to Edit63. Edit28 does not belong
    // to them: it is the first rank field, and Edit30 is the second.
    if (bigramsShown) {
        cycle << "Edit27"
              << "Edit29" << Numbered("Edit", 56, 63);
    }
    cycle << "Edit28" << Numbered("Edit", 30, 54);
    return cycle;
}

// The buttons whose clicks are spied on. BitBtn1 is in the focus cycle but not in this list, so a
// click on it goes unrecorded.
const QStringList CommandButtons{"Button1", "Button2", "Button3", "Button4", "BitBtn2", "BitBtn3"};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        // Being shown is not enough here: QApplication::focusWidget returns null until the window
        // is active, and the tests send their keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        for (const QString& name : CommandButtons) {
            auto* button = form_->findChild<TButton*>(name);
            // New spies for each row start at 0, so a count of 1 means one click caused by this
            // row.
            spies_[name] = std::make_unique<QSignalSpy>(button, &TButton::OnClick);
        }
    }

    void cleanup() {
        // The spies go first because they are attached to buttons that the form owns.
        spies_.clear();
        form_.reset();
    }

    void tabCycle_data() {
        QTest::addColumn<bool>("commandsEnabled");
        QTest::addColumn<bool>("bigramsShown");
        QTest::addColumn<bool>("forward");
        // Three setups in two directions make six rows.
        for (const bool forward : {true, false}) {
            const char* direction = forward ? "Tab" : "Shift+Tab";
            QTest::addRow("%s at start", direction) << false << false << forward;
            QTest::addRow("%s, commands enabled", direction) << true << false << forward;
            QTest::addRow("%s, bigram group shown", direction) << true << true << forward;
        }
    }

    void tabCycle() {
        QFETCH(bool, commandsEnabled);
        QFETCH(bool, bigramsShown);
        QFETCH(bool, forward);
        if (commandsEnabled) {
            EnableCommands();
        }
        form_->GroupBox4->SetVisible(bigramsShown);

        QStringList expected = TabCycle(commandsEnabled, bigramsShown);
        if (!forward) {
            // The first entry stays in place as the starting point and the rest is turned round: A
            // B C D becomes A D C B, the order Shift+Tab has to follow.
            std::reverse(expected.begin() + 1, expected.end());
        }
        // Returning to Button1 closes the cycle, so the walk also proves that the last stop leads
        // back to the first.
        expected << "Button1";
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        QStringList visited{FocusName()};
        for (qsizetype step = 1; step < expected.size(); ++step) {
            if (forward) {
                // The key goes to whichever widget has the focus at that moment. Memo1 is one of
                // the stops, so Tab must move on from it and not be typed into the text.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier
                // still set.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            }
            visited << FocusName();
        }
        QCOMPARE(visited, expected);
    }

    void enterKey_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("bitBtn3Enabled");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("memoGrowth");
        QTest::newRow("Return in a count field")
            << "Edit1" << int(Qt::Key_Return) << true << "BitBtn3" << 0;
        QTest::newRow("keypad Enter in a rank field")
            << "Edit30" << int(Qt::Key_Enter) << true << "BitBtn3" << 0;
        QTest::newRow("Return in a bigram count field")
            << "Edit63" << int(Qt::Key_Return) << true << "BitBtn3" << 0;
        QTest::newRow("Return in a count field, BitBtn3 disabled")
            << "Edit1" << int(Qt::Key_Return) << false << "" << 0;
        // A button that has the focus takes Return for itself, so BitBtn3 must not be clicked as
        // well.
        QTest::newRow("Return on Button1")
            << "Button1" << int(Qt::Key_Return) << true << "Button1" << 0;
        QTest::newRow("Return on Button4")
            << "Button4" << int(Qt::Key_Return) << true << "Button4" << 0;
        // In the memo Return starts a new line and clicks nothing. The text grows by 2 because
        // Text ends a line with CR LF.
        QTest::newRow("Return in the input area")
            << "Memo1" << int(Qt::Key_Return) << true << "" << 2;
        QTest::newRow("Escape in a count field")
            << "Edit1" << int(Qt::Key_Escape) << true << "" << 0;
    }

    void enterKey() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, bitBtn3Enabled);
        QFETCH(QString, clicked);
        QFETCH(int, memoGrowth);
        EnableCommands();
        // The bigram count fields can take the focus only while their group is shown; the Edit63
        // row needs this.
        form_->GroupBox4->SetVisible(true);
        // EnableCommands does not touch BitBtn3, so its state is set here for the row.
        form_->BitBtn3->SetEnabled(bitBtn3Enabled);
        auto* target = form_->findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        const std::size_t before = form_->Memo1->Text().size();

        // Key_Enter is the key on the keypad, and a real keyboard sends it with the keypad
        // modifier.
        const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifier);

        for (const QString& name : CommandButtons) {
            // Checks the other buttons too: the expected one must have exactly one click and the
            // rest none, so a key that triggers two commands is caught.
            QVERIFY2(spies_[name]->count() == (name == clicked ? 1 : 0), qPrintable(name));
        }
        if (clicked.isEmpty()) { // a clicked command changes the text its own way
            QCOMPARE(form_->Memo1->Text().size(), before + memoGrowth);
        }
        QVERIFY(form_->isVisible());
    }

    void accessKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("commandsEnabled");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("Alt+W, reset enabled") << int(Qt::Key_W) << true << "BitBtn2";
        QTest::newRow("Alt+W, reset disabled") << int(Qt::Key_W) << false << "";
        // For letters the Qt key code equals the character code of the capital, so the cast gives
        // the letter for the row name.
        for (const Qt::Key key : {Qt::Key_T, Qt::Key_A, Qt::Key_F, Qt::Key_B, Qt::Key_S}) {
            const char letter = static_cast<char>(key);
            QTest::addRow("Alt+%c has no control", letter) << int(key) << true << "";
        }
    }

    void accessKeys() {
        QFETCH(int, key);
        QFETCH(bool, commandsEnabled);
        QFETCH(QString, clicked);
        if (commandsEnabled) {
            EnableCommands();
        }
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
        // The button goes down with the key press itself, so this cannot pass too early. Once no
        // button is down the delayed click has happened and the counts are final; where the key
        // has no control it passes at once.
        QTRY_VERIFY(NoButtonDown());
        for (const QString& name : CommandButtons) {
            QVERIFY2(spies_[name]->count() == (name == clicked ? 1 : 0), qPrintable(name));
        }
        QVERIFY(form_->isVisible());
    }

    // Alt with a letter is an access key or nothing: it never types into the memo or a field,
    // wherever the focus is, and an active access key works from there.
    void altLettersTypeNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("commandsEnabled");
        QTest::addColumn<QString>("clicked");
        const int alt = Qt::AltModifier;
        const int altShift = Qt::AltModifier | Qt::ShiftModifier;
        // One widget of each kind that takes the focus for text: the memo, a count field, a rank
        // field and a bigram count field. With five keys each this makes 20 rows.
        for (const char* focus : {"Memo1", "Edit1", "Edit30", "Edit63"}) {
            QTest::addRow("%s: Alt+W, reset disabled", focus)
                << focus << int(Qt::Key_W) << alt << false << "";
            QTest::addRow("%s: Alt+W, reset enabled", focus)
                << focus << int(Qt::Key_W) << alt << true << "BitBtn2";
            QTest::addRow("%s: Alt+X", focus) << focus << int(Qt::Key_X) << alt << true << "";
            QTest::addRow("%s: Alt+Shift+T", focus)
                << focus << int(Qt::Key_T) << altShift << true << "";
            QTest::addRow("%s: Alt+5", focus) << focus << int(Qt::Key_5) << alt << true << "";
        }
    }
    void altLettersTypeNothing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, commandsEnabled);
        QFETCH(QString, clicked);
        if (commandsEnabled) {
            EnableCommands();
        }
        // Shown in all rows, because Edit63 could not take the focus otherwise.
        form_->GroupBox4->SetVisible(true);
        auto* target = form_->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        auto* field = qobject_cast<TEdit*>(target);
        // Taking the focus by Tab selects a field's text. With the selection gone and the cursor
        // at the end, a character typed by mistake would be appended and change the text, instead
        // of replacing the selection.
        if (field != nullptr) {
            field->deselect();
            field->end(false);
        }
        const std::string memoBefore = form_->Memo1->Text();
        const std::string fieldBefore = field != nullptr ? field->Text() : "";

        QTest::keyClick(target, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QTRY_VERIFY(NoButtonDown());

        for (const QString& name : CommandButtons) {
            QVERIFY2(spies_[name]->count() == (name == clicked ? 1 : 0), qPrintable(name));
        }
        // The reset command empties the memo and leaves the fields to itself.
        QCOMPARE(form_->Memo1->Text(), clicked.isEmpty() ? memoBefore : std::string());
        // The field is compared only if nothing was clicked, since the reset command rewrites the
        // output fields.
        if (field != nullptr && clicked.isEmpty()) {
            QCOMPARE(field->Text(), fieldBefore);
        }
        QVERIFY(form_->isVisible());
    }

    void altCClosesFromTheFields_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("memo") << "Memo1";
        QTest::newRow("count field") << "Edit1";
        QTest::newRow("rank field") << "Edit54";
    }
    void altCClosesFromTheFields() {
        QFETCH(QString, focus);
        auto* target = form_->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // The window closes only with the delayed click, so the check after this key is repeated
        // until it is hidden.
        QTest::keyClick(target, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!form_->isVisible());
    }

    void altCClosesTheWindow() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!form_->isVisible());
        // Closing must not pass through one of the six commands, so the spies have to stay empty.
        for (const QString& name : CommandButtons) {
            QVERIFY2(spies_[name]->isEmpty(), qPrintable(name));
        }
    }

private:
    // Enables the four commands that are off at the start without running any handler, so the memo
    // and the results stay as they are. The cast gives the braced list a single element type, as
    // BitBtn2 is a TBitBtn pointer.
    void EnableCommands() {
        for (TButton* button : {form_->Button2, form_->Button3, form_->Button4,
                                static_cast<TButton*>(form_->BitBtn2)}) {
            button->SetEnabled(true);
        }
    }

    // An access key presses its button at once and releases it, with the click, a moment later.
    bool NoButtonDown() const {
        // The search takes in all buttons of the form, BitBtn1 and the other TBitBtn ones
        // included, not just the six with spies.
        const auto buttons = form_->findChildren<TButton*>();
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const TButton* button) { return button->isDown(); });
    }

    static QString FocusName() {
        QWidget* focus = QApplication::focusWidget();
        // Without a focus widget the comparison shows a readable marker, where calling objectName
        // on a null pointer would crash.
        return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    }

    // Declared before the spies, so that the spies are destroyed first even when cleanup has not
    // emptied them.
    std::unique_ptr<TForm1> form_;
    // A spy cannot be copied or moved, so the map holds pointers, keyed by the button's object
    // name.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies_;
};

LETTERSTAT_UI_TEST_MAIN(KeyboardTest)

#include "KeyboardTest.moc"
