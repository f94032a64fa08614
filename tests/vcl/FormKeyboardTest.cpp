/*
 * Sends simulated keys to the fixture form and checks where the focus goes, which buttons are
 * clicked and what the fields contain. Unlike a test of looks, this needs a shown and active
 * window, so init waits for activation before a test runs. Clicks are read from the form's
 * counters, and a press of CloseButton, which has no counter, from the window's visibility. Tests
 * that depend on a starting point set the focus themselves; the others rely on Button1 having it
 * when the window opens.
 */
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

// The keyboard of a form: the tab cycle, Enter and the default button, Escape, access keys.
class FormKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = std::make_unique<FixtureForm>();
        form_->show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // several tests use its result directly.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void firstTabStopHasTheFocusWhenTheWindowOpens() {
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }

    void tabCycleFollowsTheTabOrder_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("cycle");
        // Both rows start from Button1 and name seven stops. The last is Button1 again, which
        // shows that the cycle closes.
        QTest::newRow("Tab") << false
                             << QStringList{"Edit1",       "Memo",  "RetryButton", "OkButton",
                                            "CloseButton", "Edit2", "Button1"};
        QTest::newRow("Shift+Tab")
            << true << QStringList{"Edit2", "CloseButton", "OkButton", "RetryButton",
                                   "Memo",  "Edit1",       "Button1"};
    }
    void tabCycleFollowsTheTabOrder() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, cycle);
        QStringList visited;
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            // The key goes to whichever widget has the focus at that moment, so one wrong stop
            // shifts the rest of the list. Qt reports Shift+Tab as a key of its own, Key_Backtab,
            // with the Shift modifier still set.
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, cycle);
    }

    void fieldSelectsItsWholeTextWhenEnteredByTab_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab") << "Tab" << true;
        QTest::newRow("Shift+Tab") << "Shift+Tab" << true;
        QTest::newRow("mouse click") << "click" << false;
    }
    void fieldSelectsItsWholeTextWhenEnteredByTab() {
        QFETCH(QString, how);
        QFETCH(bool, selected);
        if (how == "Tab") {
            QTest::keyClick(form_->Button1, Qt::Key_Tab);
        } else if (how == "Shift+Tab") {
            // Memo follows Edit1 in the tab order, so one step back from it enters the field from
            // the other side.
            form_->Memo->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(form_->Memo, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            // With no position given, QTest clicks the centre of the widget. The click must give
            // the focus but leave the text unselected.
            QTest::mouseClick(form_->Edit1, Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
        QCOMPARE(form_->Edit1->selectedText(), selected ? QStringLiteral("eins") : QString());
    }

    void enterGoesToTheFocusedButtonOrTheDefaultOne_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("defaultEnabled");
        QTest::addColumn<int>("okClicks");
        QTest::addColumn<int>("button1Clicks");
        QTest::newRow("field") << "Edit1" << true << 1 << 0;
        // With the default button disabled, Enter in a field must not fall through to another
        // button: both counters stay at 0.
        QTest::newRow("field, default disabled") << "Edit2" << false << 0 << 0;
        QTest::newRow("other button") << "Button1" << true << 0 << 1;
        QTest::newRow("the default button") << "OkButton" << true << 1 << 0;
        QTest::newRow("memo") << "Memo" << true << 0 << 0;
    }
    void enterGoesToTheFocusedButtonOrTheDefaultOne() {
        QFETCH(QString, focus);
        QFETCH(bool, defaultEnabled);
        QFETCH(int, okClicks);
        QFETCH(int, button1Clicks);
        form_->OkButton->SetEnabled(defaultEnabled);
        form_->Memo->SetText("ab");
        // The cursor goes behind "ab", so Enter in the memo gives "ab\r\n". In the other rows the
        // memo's text must stay as it is.
        form_->Memo->moveCursor(QTextCursor::End);
        auto* target = form_->findChild<QWidget*>(focus);
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(form_->okClicks, okClicks);
        QCOMPARE(form_->button1Clicks, button1Clicks);
        QCOMPARE(form_->Memo->Text(), std::string(focus == "Memo" ? "ab\r\n" : "ab"));
    }

    void defaultFrameFollowsTheFocus() {
        const auto focus = [](QWidget* widget) { widget->setFocus(Qt::TabFocusReason); };
        focus(form_->Edit1);
        QVERIFY(form_->OkButton->isDefault());
        focus(form_->Button1);
        QVERIFY(form_->Button1->isDefault());
        QVERIFY(!form_->OkButton->isDefault());
        focus(form_->RetryButton);
        QVERIFY(form_->RetryButton->isDefault());
        QVERIFY(!form_->Button1->isDefault());
        // RetryButton held the frame last. Moving to a control that is no button must give it back
        // to OkButton, not leave it where it was.
        focus(form_->Memo);
        QVERIFY(form_->OkButton->isDefault());
        QVERIFY(!form_->RetryButton->isDefault());
    }

    void escapeDoesNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("field") << "Edit1";
        QTest::newRow("button") << "Button1";
        QTest::newRow("memo") << "Memo";
    }
    void escapeDoesNothing() {
        QFETCH(QString, focus);
        auto* target = form_->findChild<QWidget*>(focus);
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(form_->isVisible());
        QCOMPARE(QApplication::focusWidget(), target);
        // The counters only go up, so a sum of 0 means that none of the three buttons was clicked.
        QCOMPARE(form_->okClicks + form_->button1Clicks + form_->retryClicks, 0);
    }

    void accessKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("retryEnabled");
        QTest::addColumn<int>("retryClicks");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Alt+C closes") << Qt::Key_C << true << 0 << true;
        // The fixture gives CloseButton and RetryButton a kind but no caption, so their access
        // keys C and W do not come from a text set there.
        QTest::newRow("Alt+W clicks") << Qt::Key_W << true << 1 << false;
        QTest::newRow("Alt+W disabled") << Qt::Key_W << false << 0 << false;
        // G, S and E are marked with & in the fixture's captions, yet these keys must neither
        // click, move the focus nor type a letter.
        QTest::newRow("group box caption") << Qt::Key_G << true << 0 << false;
        QTest::newRow("static text caption") << Qt::Key_S << true << 0 << false;
        QTest::newRow("label caption") << Qt::Key_E << true << 0 << false;
    }
    void accessKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, retryEnabled);
        QFETCH(int, retryClicks);
        QFETCH(bool, closes);
        form_->RetryButton->SetEnabled(retryEnabled);
        // Edit2 starts empty and is no target of the keys tested, so a moved focus or a letter
        // typed by mistake shows up in it.
        form_->Edit2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Edit2, key, Qt::AltModifier);
        // Qt clicks a button by its access key with a short animation.
        QTRY_COMPARE(form_->retryClicks, retryClicks);
        QTRY_COMPARE(form_->isVisible(), !closes);
        // Where nothing should happen, the waiting comparisons above succeed at once. The pause
        // gives a late or second click time to arrive before the same values are compared again.
        QTest::qWait(200);
        QCOMPARE(form_->retryClicks, retryClicks);
        QCOMPARE(form_->isVisible(), !closes);
        // A click or a closing window may move the focus, so focus and text are checked only where
        // the key should have no effect.
        if (retryClicks == 0 && !closes) {
            QCOMPARE(QApplication::focusWidget(), form_->Edit2);
            QCOMPARE(form_->Edit2->Text(), std::string());
        }
    }

    void smallerWindowScrollsAndNoControlMoves() {
        auto* area = form_->findChild<QScrollArea*>();
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        form_->resize(200, 150);
        // The scroll bars may appear only after the resize has been processed, so the first check
        // retries. The second can then be made directly.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // The client area keeps its 500 x 300 behind a window of 200 x 150. Controls therefore
        // stay where they are and only the view moves.
        QCOMPARE(form_->Client()->size(), QSize(500, 300));
        QCOMPARE(form_->Edit2->geometry(), QRect(380, 260, 100, 21));

        form_->Edit1->setFocus(Qt::OtherFocusReason);
        const int before = area->verticalScrollBar()->value();
        QTest::keyClick(form_->Edit1, Qt::Key_Down);
        QTest::keyClick(form_->Edit1, Qt::Key_PageDown);
        // Edit1 is a single-line field with no use for Down and Page Down. The keys must not reach
        // the scroll area around it and move the view.
        QCOMPARE(area->verticalScrollBar()->value(), before);

        form_->CloseButton->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->CloseButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Edit2);
        // Edit2 lies at (380, 260), outside the 200 x 150 window in both directions, so showing
        // the newly focused field takes scrolling both ways.
        QVERIFY(area->verticalScrollBar()->value() > 0);
        QVERIFY(area->horizontalScrollBar()->value() > 0);
    }

    void positionPlacesTheWindow() {
        form_->SetPosition(220, 199);
        // The window system may move a window some time after the request, so the position is
        // polled.
        QTRY_COMPARE(form_->pos(), QPoint(220, 199));
        QCOMPARE(form_->size(), QSize(500, 300));
    }

private:
    std::unique_ptr<FixtureForm> form_;
};

VCL_TEST_MAIN(FormKeyboardTest)
#include "FormKeyboardTest.moc"
