/*
 * Checks how the two windows come up: what creating TForm1 does to the global Analysis, how a
 * newly built TForm2 looks, and a complete run of the application. The tests that look at the
 * letter counters first fill them with a value other than zero, so a zero found later was written
 * by the code under test. The run is driven by timers, because Application->Run() blocks until the
 * program ends.
 */
#include "UiTestMain.h"

#include "TBitBtn.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QEvent>
#include <QTimer>

namespace {

// Counts the show events a widget receives.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        // false lets the event go on to the widget, so counting does not disturb it.
        return false;
    }
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void formCreateClearsOnlyTheLetterCounters() {
        Analysis.LetterCounts.fill(7);
        Analysis.WorkText = "ABC";
        TForm1 form;
        // Constructing the form leaves the counters alone; the clearing belongs to DoCreate.
        QCOMPARE(Analysis.LetterCounts[0], letterstat::Number{7});
        form.DoCreate();
        for (const letterstat::Number count : Analysis.LetterCounts) {
            QCOMPARE(count, letterstat::Number{0});
        }
        QCOMPARE(Analysis.WorkText, letterstat::Text("ABC"));
    }

    void secondWindow() {
        TForm2 form;
        QCOMPARE(QString::fromLatin1(form.Caption()), QStringLiteral("Form2"));
        QCOMPARE(form.pos(), QPoint(282, 286));
        QCOMPARE(form.Client()->size(), QSize(1074, 715));
        QVERIFY(form.Client()->findChildren<QWidget*>().isEmpty());
        QVERIFY(form.isHidden());
    }

    // The whole run: create both windows, show the main one, close it; Form2 never shows.
    void runShowsOnlyTheMainWindow() {
        TForm1* form1 = nullptr;
        TForm2* form2 = nullptr;
        Analysis.LetterCounts.fill(3);
        Application->CreateForm(form1);
        Application->CreateForm(form2);
        QCOMPARE(Application->MainForm(), form1);
        QCOMPARE(Analysis.LetterCounts[25], letterstat::Number{0});

        ShowCounter form2Shows;
        form2->installEventFilter(&form2Shows);
        bool form1Shown = false;
        QTimer::singleShot(0, form1, [&] {
            form1Shown = form1->isVisible();
            form1->BitBtn1->click();
        });
        // Turns a run that does not end into a failure: after 10 seconds it returns 1 instead of
        // 0.
        QTimer::singleShot(10000, Application, [] { Application->exit(1); });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(form1Shown);
        QCOMPARE(form2Shows.shows, 0);
    }
};

LETTERSTAT_UI_TEST_MAIN(StartUpTest)

#include "StartUpTest.moc"
