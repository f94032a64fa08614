#include "UiTestMain.h"

#include "AnsiString.h"
#include "SampleText.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int Cycles = 300;
// The heap of a 2 MB run settles within its first 25 cycles and then stays put to the page.
constexpr int WarmUpCycles = 50;
// The level of the memory is the lowest reading of a window of cycles, so that the copies that
// live only while a command runs on 2 MB do not count as growth.
constexpr int LevelCycles = 25;
constexpr long long AllowedGrowth = 2 * 1024 * 1024;

// The resident memory of this process in bytes, after the allocator has handed back what it keeps
// of freed blocks, so that the reading shows what the program holds.
long long ResidentBytes() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The sample text repeated up to the given size; 0 gives the sample text itself.
std::string TextOfSize(std::size_t bytes) {
    const std::string sample = SampleText();
    if (bytes == 0) {
        return sample;
    }
    std::string text;
    while (text.size() < bytes) {
        text += sample;
    }
    text.resize(bytes);
    return text;
}

} // namespace

// Many cycles of every command, as a class works through texts, leave the memory where it was.
class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->DoCreate();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void memoryStaysFlat_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("sample text") << 0;
        QTest::newRow("2 MB") << 2'000'000;
    }
    void memoryStaysFlat() {
        QFETCH(int, bytes);
        QGuiApplication::clipboard()->setText(AnsiToQString(TextOfSize(bytes)));
        QElapsedTimer clock;
        clock.start();
        long long baseline = -1; // level of the first cycles after warm-up
        long long level = -1;    // level of the last cycles
        long long highest = 0;
        QString trend; // resident MiB every 25 cycles, for the log
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            RunCycle();
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(QStringLiteral("im Durchlauf %1").arg(cycle)));
            }
            const long long resident = ResidentBytes();
            if (cycle % 25 == 0) {
                trend += QStringLiteral(" %1").arg(resident / 1048576.0, 0, 'f', 2);
            }
            if (cycle <= WarmUpCycles) {
                continue;
            }
            highest = qMax(highest, resident);
            if (cycle <= WarmUpCycles + LevelCycles) {
                baseline = baseline < 0 ? resident : std::min(baseline, resident);
            }
            if (cycle > Cycles - LevelCycles) {
                level = level < 0 ? resident : std::min(level, resident);
            }
        }
        qInfo("%d Durchläufe in %.1f s; nach dem Aufwärmen %.2f MiB, am Ende %.2f MiB, höchstens "
              "%.2f MiB; Verlauf:%s",
              Cycles, clock.elapsed() / 1000.0, baseline / 1048576.0, level / 1048576.0,
              highest / 1048576.0, qPrintable(trend));
        QVERIFY(baseline > 0);
        QVERIFY2(level - baseline < AllowedGrowth,
                 qPrintable(QStringLiteral("um %1 Bytes gewachsen").arg(level - baseline)));
    }

private:
    // Paste and type, clean, frequency, blocks and back, bigrams, reset; type, clean, clear.
    void RunCycle() {
        PasteAndType();
        for (TButton* button : {form_->Button1, form_->Button2, form_->Button3, form_->Button3,
                                form_->Button4, static_cast<TButton*>(form_->BitBtn2)}) {
            Click(button);
        }
        QVERIFY(form_->Memo1->Text().empty());
        QTest::keyClicks(form_->Memo1, "neu");
        Click(form_->Button1);
        QCOMPARE(form_->Memo1->Text(), std::string("NEU"));
        Click(form_->BitBtn3);
        QVERIFY(form_->Memo1->Text().empty());
        // What the event loop does between two clicks, the deletion of released objects too.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void PasteAndType() {
        TMemo* memo = form_->Memo1;
        memo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, "neu");
        QVERIFY(memo->Text().ends_with("neu"));
    }

    static void Click(TButton* button) {
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<TForm1> form_;
};

LETTERSTAT_UI_TEST_MAIN(SoakTest)

#include "SoakTest.moc"
