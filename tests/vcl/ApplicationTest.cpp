/*
 * Tests the global Application: which form becomes the main one, when OnCreate runs, how Run()
 * ends, how message boxes block the program and what happens to exceptions that leave a handler.
 * initTestCase creates main_ and then second_ through CreateForm, and the later tests rely on that
 * order, since the first form stays the main one. Tests that expect a box create a ModalWatcher
 * first and read the recorded boxes from seen. Timers started before Run() act while its loop is
 * running.
 */
#include "FixtureForm.h"
#include "ModalWatcher.h"
#include "VclTestMain.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace {

// A form that notes, when OnCreate runs, whether it was shown and built.
class CreatedForm : public TForm {
    Q_OBJECT
public:
    // Connects the handler in the constructor, so it is in place before CreateForm raises
    // OnCreate. The flags below start with the values the test rejects, shown and not built, so a
    // handler that does not run cannot pass.
    CreatedForm() {
        Button = new TButton(Client());
        connect(this, &TForm::OnCreate, this, [this](TObject* sender) {
            ++creates;
            shownAtCreate = isVisible();
            builtAtCreate = Button != nullptr && sender == this;
        });
    }
    TButton* Button = nullptr;
    int creates = 0;
    bool shownAtCreate = true;
    bool builtAtCreate = false;
};

// Throws from its OnCreate handler, not from the constructor, so the object itself is complete
// when the error comes.
class FailingForm : public TForm {
    Q_OBJECT
public:
    FailingForm() {
        connect(this, &TForm::OnCreate, this,
                [] { throw std::runtime_error("Fehler beim Anlegen"); });
    }
};

using Action = std::function<void(FixtureForm&)>;

} // namespace

// Lets QTest carry the function as a column of the data table and QFETCH take it out again.
Q_DECLARE_METATYPE(Action)

// The application object: its windows, its loop and its message boxes.
class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Application->CreateForm(main_);
        Application->CreateForm(second_);
    }

    void firstFormIsTheMainFormAndOnCreateRunsBeforeItIsShown() {
        QCOMPARE(Application->MainForm(), main_);
        CreatedForm* created = nullptr;
        Application->CreateForm(created);
        QVERIFY(created != nullptr);
        QCOMPARE(Application->MainForm(), main_);
        QCOMPARE(created->creates, 1);
        QVERIFY(created->builtAtCreate);
        QVERIFY(!created->shownAtCreate);
        QVERIFY(!created->isVisible());
    }

    void qtsOwnTextsAreGerman() {
        // The lookup uses Qt's own context and source text, so it gives German only if a
        // translation for Qt's texts is installed in the application.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"),
                 QString::fromUtf8("&R\u00FCckg\u00E4ngig"));
    }

    void closingTheMainFormEndsRunWithStatusZero_data() {
        QTest::addColumn<Action>("close");
        QTest::newRow("close box") << Action([](FixtureForm& form) { form.close(); });
        QTest::newRow("close button") << Action(
            [](FixtureForm& form) { QTest::mouseClick(form.CloseButton, Qt::LeftButton); });
        QTest::newRow("Alt+C") << Action(
            [](FixtureForm& form) { QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier); });
        // A second open window would keep a program alive that ends with its last window; here
        // closing the main form must be enough.
        QTest::newRow("another window open") << Action([this](FixtureForm& form) {
            otherWindow_.show();
            form.close();
        });
    }
    void closingTheMainFormEndsRunWithStatusZero() {
        QFETCH(Action, close);
        bool secondShown = false;
        QTimer::singleShot(0, main_, [&] {
            secondShown = second_->isVisible();
            close(*main_);
        });
        // Being a local object, the watchdog stops when the test ends and cannot cut short the
        // loop of a later row. If closing does not end Run(), it returns 99 after ten seconds and
        // the comparison fails.
        QTimer watchdog;
        watchdog.callOnTimeout(main_, [this] { QApplication::exit(99); });
        watchdog.start(10000);
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!main_->isVisible());
        QVERIFY(!secondShown);
        otherWindow_.hide();
    }

    void messageBoxIsModalForTheWholeProgram() {
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        ModalWatcher watcher;
        watcher.whileOpen = [this] {
            // A click that reaches the main window through the window system is blocked.
            const QPoint center = main_->Button1->mapTo(main_, main_->Button1->rect().center());
            QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, center);
        };
        const int clicksBefore = main_->button1Clicks;
        Application->MessageBox("Die Eingabeseite darf nicht leer sein!", "Achtung");
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        const auto& box = watcher.seen.front();
        QCOMPARE(box.text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
        QCOMPARE(box.title, QStringLiteral("Achtung"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.okButton);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(main_->button1Clicks, clicksBefore);
        // The same click at the same point counts once the box is closed, which shows that the box
        // blocked the first one and not a wrong position.
        QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {},
                          main_->Button1->mapTo(main_, main_->Button1->rect().center()));
        QCOMPARE(main_->button1Clicks, clicksBefore + 1);
        main_->hide();
    }

    void escapingErrorIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<bool>("standardError");
        QTest::addColumn<QString>("text");
        QTest::newRow("std::exception")
            << true << QString::fromUtf8("Z\u00E4hler \u00FCbergelaufen");
        QTest::newRow("anything else") << false << QStringLiteral("Unbekannter Fehler");
    }
    void escapingErrorIsShownAndTheProgramGoesOn() {
        QFETCH(bool, standardError);
        QFETCH(QString, text);
        FixtureForm form;
        int clicks = 0;
        connect(form.Button1, &TButton::OnClick, this, [&] {
            ++clicks;
            if (standardError) {
                throw std::runtime_error("Z\u00E4hler \u00FCbergelaufen");
            }
            // An int is no std::exception, so there is no what() to show and the general text is
            // expected.
            throw 42;
        });
        ModalWatcher watcher;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The second click shows that the first error left the connection and the event handling
        // working.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(watcher.seen.size(), std::size_t{2});
        QCOMPARE(watcher.seen[0].text, text);
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.seen[0].title, QCoreApplication::applicationName());
        QCOMPARE(watcher.seen[0].buttonCount, 1);
    }

    void errorFromATimerIsShownToo() {
        ModalWatcher watcher;
        QTimer::singleShot(0, main_, [] { throw std::runtime_error("aus dem Zeitgeber"); });
        QTRY_COMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QStringLiteral("aus dem Zeitgeber"));
    }

    void errorInANestedOnChangeReachesTheOuterHandlerAndIsShownOnce() {
        FixtureForm form;
        // The error passes through SetText into the click handler's catch, is thrown on from there
        // and reaches the application once, so one box is expected, not two. The memo keeps "neu"
        // because the text is in place before OnChange is raised.
        connect(form.Memo, &TMemo::OnChange, this, [] { throw std::runtime_error("im Memo"); });
        bool outerSawIt = false;
        bool outerWentOn = false;
        connect(form.Button1, &TButton::OnClick, this, [&] {
            try {
                form.Memo->SetText("neu");
            } catch (const std::runtime_error&) {
                outerSawIt = true;
                throw;
            }
            outerWentOn = true;
        });
        ModalWatcher watcher;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(outerSawIt);
        QVERIFY(!outerWentOn);
        QCOMPARE(form.Memo->Text(), std::string("neu"));
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QStringLiteral("im Memo"));
    }

    void errorInOnCreateIsShownAndTheFormStillExists() {
        ModalWatcher watcher;
        FailingForm* failing = nullptr;
        Application->CreateForm(failing);
        // CreateForm sets the pointer although OnCreate threw.
        QVERIFY(failing != nullptr);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Fehler beim Anlegen"));
    }

private:
    FixtureForm* main_ = nullptr;
    FixtureForm* second_ = nullptr;
    // A QWidget member needs an existing application object, so the test object must be
    // constructed after it.
    QWidget otherWindow_;
};

VCL_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
