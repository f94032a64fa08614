/*
 * Runs the form's six command buttons through single steps and whole series and checks what they
 * leave behind: enabled states, captions, memo text, result fields and the global Analysis. The
 * tests put a text in with StartWith, run steps by name through Do and read the buttons back as a
 * string of six digits from States. Some tests force the button states with SetStates first, so
 * that a handler's own effect can be told from what was there before. Commands that open a modal
 * message box need a BoxCloser created beforehand, since the click does not return until the box
 * is closed.
 */
#include "UiTestMain.h"

#include "AnsiString.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TStaticText.h"
#include "Unit1.h"
#include "engine/analysis/BigramRanking.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

// Button3 does two jobs and its caption tells which one is next. The tests put the form into the
// restoring state simply by setting the caption to RestoreBlocks.
const QString MakeBlocks = QStringLiteral(u"Fünferblöcke generieren");
const QString RestoreBlocks = QStringLiteral(u"Fünferblöcke löschen");

// What the message box showed, read from inside its event loop.
struct ShownBox {
    // The defaults describe a box that was never seen. NoIcon is also the value a test expects, so
    // shown has to be checked before the other fields mean anything.
    bool shown = false;
    QString text;
    QString title;
    int buttons = 0;
    QString buttonText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
};

// Watches for the next modal message box, records it and closes it with its OK button.
class BoxCloser : public QObject {
public:
    // Has to exist before the command that opens the box. The click then blocks in the box's own
    // event loop, and the timer keeps firing in that loop every 10 milliseconds.
    BoxCloser() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &BoxCloser::Poll);
        timer_.start();
    }
    ShownBox box;

private:
    void Poll() {
        // While no modal widget is up, or one that is not a message box, the timer just goes on
        // and the next tick looks again.
        auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (messageBox == nullptr) {
            return;
        }
        // Stopping here means that one BoxCloser handles one box; a second box would need a second
        // closer.
        timer_.stop();
        box.shown = true;
        box.text = messageBox->text();
        box.title = messageBox->windowTitle();
        box.buttons = static_cast<int>(messageBox->buttons().size());
        if (box.buttons > 0) {
            box.buttonText = messageBox->buttons().first()->text();
        }
        box.icon = messageBox->icon();
        box.modality = messageBox->windowModality();
        // The click comes last because it ends the box's event loop. After it the properties can
        // no longer be relied on, so they are copied above.
        messageBox->buttons().first()->click();
    }
    QTimer timer_;
};

QString Shown(const std::string& text) {
    return AnsiToQString(text);
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    // The six command buttons in the columns' order of the state tables.
    std::vector<TButton*> Commands() const {
        // This order defines what a position means in each state string of the tests: position 0
        // is Button1, position 3 Button4, position 5 BitBtn3.
        return {form_->Button1, form_->Button2, form_->Button3,
                form_->Button4, form_->BitBtn2, form_->BitBtn3};
    }

    // Reads the states as digits, so "100001" means that only Button1 and BitBtn3 are enabled.
    QString States() const {
        QString states;
        for (TButton* button : Commands()) {
            states += button->Enabled() ? u'1' : u'0';
        }
        return states;
    }

    // Sets the states directly, without running a command. The string must have a digit for each
    // of the six buttons; anything but '1' turns the button off.
    void SetStates(const QString& states) {
        const auto commands = Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            commands[i]->SetEnabled(states[static_cast<qsizetype>(i)] == u'1');
        }
    }

    // A real mouse event, so a disabled button ignores it and the step has no effect. Tests that
    // force states must therefore leave the button to be clicked enabled.
    void Click(TButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QString MemoText() const { return Shown(form_->Memo1->Text()); }

    // One step of a course of work, by the name the tables use.
    void Do(const QString& step) {
        // An unknown name fails the test, but QFAIL returns from Do only, so the remaining steps
        // would still run.
        if (step == "clean") {
            Click(form_->Button1);
        } else if (step == "frequency") {
            Click(form_->Button2);
        } else if (step == "blocks") {
            Click(form_->Button3);
        } else if (step == "bigram") {
            Click(form_->Button4);
        } else if (step == "reset") {
            Click(form_->BitBtn2);
        } else if (step == "clear") {
            Click(form_->BitBtn3);
        } else if (step.startsWith("type ")) {
            form_->Memo1->setFocus();
            // The text to type follows the five characters of "type ", so "type neu" types "neu".
            // The memo needs the focus first, as it would have when a user types.
            QTest::keyClicks(form_->Memo1, step.mid(5));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    void StartWith(const char* text) {
        form_->Memo1->Clear();
        form_->Memo1->SetText(text);
    }

private slots:
    void init() {
        // Analysis is global and outlives the form. Without this reset the letter counts of one
        // row would add to those of the next, because they accumulate until the reset command.
        Analysis = {};
        form_ = std::make_unique<TForm1>();
        form_->DoCreate();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    // The series of commands on "Hallo Welt", one row per step, each checked in every column.
    void series_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("states"); // Button1 Button2 Button3 Button4 BitBtn2 BitBtn3
        QTest::addColumn<bool>("restoreCaption");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("counter");

        // The steps in order, one fewer than the rows below: the first row is the state before any
        // step.
        const QStringList all{"clean", "frequency", "blocks", "blocks", "bigram",
                              "reset", "type neu",  "clean",  "clear"};
        struct StateRow {
            const char* name;
            const char* states;
            bool restoreCaption;
            const char* memo;
            const char* counter;
        };
        // The counter follows the commands and not the typing. Making blocks turns HALLOWELT into
        // "HALLO WELT" and the counter from 9 to 10, since the space counts; after "type neu" it
        // is still 0 and only cleaning brings it to 3.
        const StateRow rows[] = {
            {"start", "100001", false, "Hallo Welt", "0"},
            {"clean", "011011", false, "HALLOWELT", "9"},
            {"frequency", "001111", false, "HALLOWELT", "9"},
            {"blocks", "101011", true, "HALLO WELT", "10"},
            {"blocks again", "111111", false, "HALLOWELT", "9"},
            {"bigram", "111111", false, "HALLOWELT", "9"},
            {"reset", "110010", false, "", "0"},
            {"type neu", "110011", false, "neu", "0"},
            {"clean neu", "011011", false, "NEU", "3"},
            {"clear", "010000", false, "", "0"},
        };
        // Row number n runs the first n steps, from 0 for "start" to 9 for "clear". Rows and steps
        // must keep the same order, and each row replays its steps on a new form, so it can be run
        // alone.
        int count = 0;
        for (const StateRow& row : rows) {
            QTest::newRow(row.name) << all.mid(0, count++) << row.states << row.restoreCaption
                                    << row.memo << row.counter;
        }
    }

    void series() {
        QFETCH(QStringList, steps);
        QFETCH(QString, states);
        QFETCH(bool, restoreCaption);
        QFETCH(QString, memo);
        QFETCH(QString, counter);

        StartWith("Hallo Welt");
        for (const QString& step : steps) {
            Do(step);
        }
        // Only the state after the last step is compared; the states in between are covered by the
        // earlier rows.
        QCOMPARE(States(), states);
        QCOMPARE(Shown(form_->Button3->Caption()), restoreCaption ? RestoreBlocks : MakeBlocks);
        QCOMPARE(MemoText(), memo);
        QCOMPARE(Shown(form_->Edit55->Text()), counter);
    }

    // What each handler sets: "1" on, "0" off, "-" unchanged, from two opposite starts.
    void handlerStates_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("restoreCaptionAfter");

        struct StepRow {
            const char* name;
            const char* step;
            const char* memo;
            bool restoring;
            const char* expected;
            bool restoreCaptionAfter;
            int clicked; // column of the button clicked, -1 for typing
        };
        // In expected, a '-' must hold under both starts, which shows that the handler really
        // leaves that button alone: it stays on when it was on and off when it was off.
        const StepRow rows[] = {
            {"clean", "clean", "Hallo Welt", false, "011-11", false, 0},
            {"frequency", "frequency", "HALLOWELT", false, "-011--", false, 1},
            {"blocks make", "blocks", "HALLOWELT", false, "10-0-1", true, 2},
            {"blocks restore", "blocks", "HALLO WELT", true, "11-1-1", false, 2},
            {"bigram", "bigram", "HALLOWELT", false, "------", false, 3},
            {"reset", "reset", "HALLOWELT", false, "--00-0", false, 4},
            {"clear", "clear", "HALLOWELT", false, "--0-00", false, 5},
            {"text changed", "type x", "HALLOWELT", false, "1----1", false, -1},
        };
        for (const StepRow& row : rows) {
            // The button to be clicked has to be on, or the click would do nothing. For "clean"
            // this gives "100000"; for typing, with clicked at -1, all six stay off.
            QString othersOff(6, u'0');
            if (row.clicked >= 0) {
                othersOff[row.clicked] = u'1';
            }
            for (const auto& [start, before] :
                 {std::pair{"all on", QString(6, u'1')}, std::pair{"others off", othersOff}}) {
                QTest::addRow("%s, %s", row.name, start)
                    << row.step << row.memo << row.restoring << before << row.expected
                    << row.restoreCaptionAfter;
            }
        }
    }

    void handlerStates() {
        QFETCH(QString, step);
        QFETCH(QString, memo);
        QFETCH(bool, restoring);
        QFETCH(QString, before);
        QFETCH(QString, expected);
        QFETCH(bool, restoreCaptionAfter);

        StartWith(memo.toLatin1().constData());
        // The cleaned text is set directly instead of running the clean command. The restore row
        // needs it, because that is the text Button3 puts back into the memo.
        Analysis.CleanedText = "HALLOWELT";
        if (restoring) {
            form_->Button3->SetCaption(QStringToAnsi(RestoreBlocks));
        }
        // Has to follow StartWith, because putting text into the memo raises a change that itself
        // switches Button1 and BitBtn3 on.
        SetStates(before);
        const QString wasCaption = Shown(form_->Button3->Caption());

        Do(step);

        QString want = expected;
        // Fills the unchanged places from the starting states. For "clean" with "011-11", the
        // start "111111" gives "011111" and the start "100000" gives "011011".
        for (qsizetype i = 0; i < want.size(); ++i) {
            if (want[i] == u'-') {
                want[i] = before[i];
            }
        }
        QCOMPARE(States(), want);
        // Counting, ranking bigrams and typing must not touch Button3's caption, whatever it was.
        // The other commands each leave a definite caption.
        if (step == "frequency" || step == "bigram" || step.startsWith("type")) {
            QCOMPARE(Shown(form_->Button3->Caption()), wasCaption);
        } else {
            QCOMPARE(Shown(form_->Button3->Caption()),
                     restoreCaptionAfter ? RestoreBlocks : MakeBlocks);
        }
    }

    // Button1 and BitBtn3 come on only when the text put into the input area raises the change.
    void changeEventFromCommands_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QString>("memoAfter");

        // Making blocks counts as one change even where the text comes out the same, as with "A"
        // and "ABCDE", but an empty text raises none.
        QTest::newRow("blocks of one character") << "A"
                                                 << ""
                                                 << "blocks" << false << 1 << "A";
        QTest::newRow("blocks of five characters") << "ABCDE"
                                                   << ""
                                                   << "blocks" << false << 1 << "ABCDE";
        QTest::newRow("blocks of an empty text") << ""
                                                 << ""
                                                 << "blocks" << false << 0 << "";
        // In contrast to making blocks, restoring a text equal to the one shown raises no change,
        // so BitBtn3 stays off.
        QTest::newRow("restore of the text shown") << "HALLO"
                                                   << "HALLO"
                                                   << "blocks" << true << 0 << "HALLO";
        QTest::newRow("restore of another text") << "HALLO WELT"
                                                 << "HALLOWELT"
                                                 << "blocks" << true << 1 << "HALLOWELT";
        // Nothing in this text survives the cleaning. The memo ends up empty and no change is
        // expected, although it held characters before.
        QTest::newRow("clean that drops everything") << "!! .."
                                                     << ""
                                                     << "clean" << false << 0 << "";
        QTest::newRow("clean") << "a b"
                               << ""
                               << "clean" << false << 1 << "AB";
    }

    void changeEventFromCommands() {
        QFETCH(QString, memo);
        QFETCH(QString, cleaned);
        QFETCH(QString, step);
        QFETCH(bool, restoring);
        QFETCH(int, changes);
        QFETCH(QString, memoAfter);

        StartWith(memo.toLatin1().constData());
        Analysis.CleanedText = cleaned.toStdString();
        if (restoring) {
            form_->Button3->SetCaption(QStringToAnsi(RestoreBlocks));
        }
        // Only the button about to be clicked is on, so BitBtn3 can be on afterwards only because
        // a change was raised.
        SetStates(step == "clean" ? "100000" : "001000");
        // The spy is attached after StartWith, so the changes made by setting up the text are not
        // counted.
        QSignalSpy spy(form_->Memo1, &TMemo::OnChange);

        Do(step);

        QCOMPARE(spy.count(), changes);
        QCOMPARE(MemoText(), memoAfter);
        QCOMPARE(form_->BitBtn3->Enabled(), changes > 0);
        // The clean command ends with Button1 off even after its own change turned it on.
        QCOMPARE(form_->Button1->Enabled(), step != "clean" && changes > 0);
    }

    void cleanRefusesAnEmptyText() {
        form_->Memo1->Clear();
        // Clearing the memo may alter the states, so they are fixed afterwards, with just Button1
        // on to take the click.
        SetStates("100000");
        BoxCloser closer;
        Do("clean");

        // Checked first: the other fields have defaults, and the icon's default equals the value
        // expected below.
        QVERIFY(closer.box.shown);
        QCOMPARE(closer.box.text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
        QCOMPARE(closer.box.title, QStringLiteral("Achtung"));
        QCOMPARE(closer.box.buttons, 1);
        // The platform may put an access key mark into the button text, so it is removed before
        // comparing.
        QCOMPARE(closer.box.buttonText.remove(u'&'), QStringLiteral("OK"));
        QCOMPARE(closer.box.icon, QMessageBox::NoIcon);
        QCOMPARE(closer.box.modality, Qt::ApplicationModal);
        // The command still ends with its last steps.
        QCOMPARE(States(), QStringLiteral("011010"));
        QCOMPARE(Shown(form_->Edit55->Text()), QStringLiteral("0"));
        QVERIFY(form_->StaticText55->Visible());
        QCOMPARE(Analysis.CharTotal, 0u);
    }

    // Cleaning and counting "ABC" leaves A, B and C at 1 in Analysis, and the clear command
    // empties the memo without resetting them. The refused command therefore meets counts that are
    // not zero, and a handler that cleared them before its check would be noticed.
    void frequencyRefusesAnEmptyTextAndChangesNothing() {
        StartWith("ABC");
        Do("clean");
        Do("frequency");
        Do("clear");
        // States the starting point outright: only Button2 is on, and it must still be the only
        // one after the refusal.
        SetStates("010000");
        QStringList before;
        for (TEdit* field : form_->CountFields) {
            before << Shown(field->Text());
        }
        const auto counts = Analysis.LetterCounts;

        BoxCloser closer;
        Do("frequency");

        QVERIFY(closer.box.shown);
        QCOMPARE(closer.box.text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
        QCOMPARE(closer.box.title, QStringLiteral("Achtung"));
        QCOMPARE(States(), QStringLiteral("010000"));
        QCOMPARE(Analysis.LetterCounts, counts);
        QStringList after;
        for (TEdit* field : form_->CountFields) {
            after << Shown(field->Text());
        }
        QCOMPARE(after, before);
        QVERIFY(!form_->ShareLabels[0]->Visible());
        QCOMPARE(Shown(form_->Edit55->Text()), QStringLiteral("0"));
    }

    // Counts, shares and ranks reach their fields; counts add up until the reset command.
    void frequencyResults_data() {
        // Counts add up over runs, while the total used for the shares is that of the current text
        // alone. The expected shares of A follow from that, and shares above one run's own value
        // are intended here.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("counts"); // A B C D E
        QTest::addColumn<QString>("shareA");
        QTest::addColumn<QString>("ranks"); // ranks 1 to 3

        const QStringList first{"clean", "frequency"};
        // A occurs once among three characters: 1 / 3 gives 33,33 %.
        QTest::newRow("one run") << first << "1 1 1 0 0"
                                 << "mit 33,33 %"
                                 << "AAA";
        // Blocks are made and removed again, which enables Button2 for another run over the same
        // three characters. A now stands at 2 with a total of 3, so 66,67 %.
        QTest::newRow("second run without reset")
            << (first + QStringList{"blocks", "blocks", "frequency"}) << "2 2 2 0 0"
            << "mit 66,67 %"
            << "AAA";
        // The clear command keeps the counts, so A and B rise to 2 and C stays at 1. The new text
        // has two characters, and 2 / 2 gives 100,00 %.
        QTest::newRow("after the clear command")
            << (first + QStringList{"clear", "type AB", "clean", "frequency"}) << "2 2 1 0 0"
            << "mit 100,00 %"
            << "ACC";
        // The reset command also drops the counts, so only "AB" is left: 1 / 2 gives 50,00 %.
        QTest::newRow("after the reset command")
            << (first + QStringList{"reset", "type AB", "clean", "frequency"}) << "1 1 0 0 0"
            << "mit 50,00 %"
            << "AAA";
    }

    void frequencyResults() {
        QFETCH(QStringList, steps);
        QFETCH(QString, counts);
        QFETCH(QString, shareA);
        QFETCH(QString, ranks);

        StartWith("abc");
        for (const QString& step : steps) {
            Do(step);
        }
        QStringList shown;
        for (int k = 0; k < 5; ++k) {
            shown << Shown(form_->CountFields[k]->Text());
        }
        QCOMPARE(shown.join(u' '), counts);
        QVERIFY(form_->ShareLabels[0]->Visible());
        QCOMPARE(Shown(form_->ShareLabels[0]->Caption()), shareA);
        // Z occurs in none of the texts, so its share is shown as zero and not hidden.
        QCOMPARE(Shown(form_->ShareLabels[25]->Caption()), QStringLiteral("mit 0,00 %"));
        QString ranked;
        for (int r = 0; r < 3; ++r) {
            ranked += Shown(form_->RankFields[r]->Text());
        }
        QCOMPARE(ranked, ranks);
        // The counter shows the total of the last text only, 3 or 2 here, even where the counts
        // come from several runs.
        QCOMPARE(Shown(form_->Edit55->Text()), QString::number(Analysis.CharTotal));
    }

    // Reset and clear leave the count fields empty and the rank fields and the counter at 0.
    void resetAndClearEmptyTheResults_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("countersCleared");
        // This is where the two commands differ: reset also sets the letter counts in Analysis
        // back to 0, while clear only empties what is shown.
        QTest::newRow("reset") << "reset" << true;
        QTest::newRow("clear") << "clear" << false;
    }

    void resetAndClearEmptyTheResults() {
        QFETCH(QString, step);
        QFETCH(bool, countersCleared);

        StartWith("ENDE DER RENNEN");
        // The bigram step shows GroupBox4, so that its being hidden again can be checked below.
        for (const char* s : {"clean", "frequency", "bigram"}) {
            Do(s);
        }
        Do(step);

        for (int k = 0; k < letterstat::LetterCount; ++k) {
            QCOMPARE(Shown(form_->CountFields[k]->Text()), QString());
            QCOMPARE(Shown(form_->RankFields[k]->Text()), QStringLiteral("0"));
            QVERIFY(!form_->ShareLabels[k]->Visible());
        }
        QCOMPARE(Shown(form_->Edit55->Text()), QStringLiteral("0"));
        QVERIFY(!form_->GroupBox4->Visible());
        QCOMPARE(MemoText(), QString());
        // E occurs five times in the text, so this count is 0 only if the command really cleared
        // it.
        QCOMPARE(Analysis.LetterCounts[4] == 0, countersCleared); // E
        QVERIFY(form_->StaticText55->Visible());
    }

    void bigramShowsTheTenPlaces() {
        StartWith("ENDE DER RENNEN");
        Do("clean");
        Do("frequency");
        // No command would write 42 for this text, so finding it again proves that the bigram
        // command leaves the counter alone.
        form_->Edit55->SetText("42");
        Do("bigram");

        QVERIFY(form_->GroupBox4->Visible());
        QCOMPARE(Shown(form_->Edit55->Text()), QStringLiteral("42"));
        // The expected places come from the engine itself, run on a state of its own with the
        // cleaned text. The loop thus checks the way from the ranking to the fields and not the
        // ranking.
        letterstat::AnalysisState fresh;
        const auto places = letterstat::RankBigrams(fresh, "ENDEDERRENNEN");
        for (int r = 0; r < letterstat::BigramPlaceCount; ++r) {
            QCOMPARE(form_->BigramLabels[r]->Caption(), places[r].Bigram);
            QCOMPARE(form_->BigramCountFields[r]->Text(), std::to_string(places[r].Count));
        }
        // A fixed result that does not depend on RankBigrams: in ENDEDERRENNEN the pair EN starts
        // at offsets 0, 8 and 11, which makes 3.
        QCOMPARE(Shown(form_->Label27->Caption()), QStringLiteral("EN"));
        QCOMPARE(Shown(form_->Edit27->Text()), QStringLiteral("3"));
    }

    // Enter in an output field runs the clear command while it is enabled.
    void enterInAFieldClears() {
        StartWith("Hallo Welt");
        Do("clean");
        Do("frequency");
        // Edit5 is a count field and Edit28 below a rank field, so both kinds of output field are
        // tried, one with BitBtn3 on and one with it off.
        form_->Edit5->setFocus();
        QTest::keyClick(form_->Edit5, Qt::Key_Return);
        QCOMPARE(MemoText(), QString());
        QVERIFY(!form_->BitBtn3->Enabled());

        form_->Memo1->SetText("neu");
        // Has to come after SetText, because the change raised by the new text switches BitBtn3
        // on.
        form_->BitBtn3->SetEnabled(false);
        form_->Edit28->setFocus();
        QTest::keyClick(form_->Edit28, Qt::Key_Return);
        QCOMPARE(MemoText(), QStringLiteral("neu"));
    }

    // An access key presses its button at once and clicks it a moment later.
    void altWResetsWhileEnabled() {
        StartWith("ABC");
        QTest::keyClick(form_.get(), Qt::Key_W, Qt::AltModifier);
        QVERIFY(!form_->BitBtn2->isDown()); // BitBtn2 is off at start
        QCOMPARE(MemoText(), QStringLiteral("ABC"));
        Do("clean");
        Do("frequency");
        QTest::keyClick(form_.get(), Qt::Key_W, Qt::AltModifier);
        // The click follows the key press with a delay, so the check is repeated until the memo is
        // empty or the time runs out.
        QTRY_COMPARE(MemoText(), QString());
        // The clear command would empty the memo too but keep the counts. A zero here shows that
        // it was the reset that ran.
        QCOMPARE(Analysis.LetterCounts[0], 0u);
    }
};

LETTERSTAT_UI_TEST_MAIN(CommandsTest)

#include "CommandsTest.moc"
