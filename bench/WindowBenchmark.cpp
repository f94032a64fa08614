// Times each command of the main window on Qt's offscreen platform from the click to the end of
// its handler, the input area's update included; the repaint that follows is reported beside it.
// A last run pastes 20 MB and runs every command on it, with the window's answer after each step.

#include "AnsiString.h"
#include "SampleText.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "engine/analysis/FiveBlocks.h"
#include "engine/text/TextCleaning.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace {

// The sample text repeated and cut to the given number of bytes; 0 gives the sample text itself.
std::string RawText(std::size_t bytes) {
    const std::string sample = SampleText();
    if (bytes == 0) {
        return sample;
    }
    std::string text;
    text.reserve(bytes + sample.size());
    while (text.size() < bytes) {
        text += sample;
    }
    text.resize(bytes);
    return text;
}

std::string CleanedText(std::size_t bytes) {
    letterstat::AnalysisState state;
    std::string cleaned = letterstat::NormalizeText(state, RawText(0));
    if (bytes == 0) {
        return cleaned;
    }
    const std::string unit = cleaned;
    while (cleaned.size() < bytes) {
        cleaned += unit;
    }
    cleaned.resize(bytes);
    return cleaned;
}

enum class Command { Clean, Frequency, MakeBlocks, RestoreBlocks, Bigrams, Reset, Clear };

// The window, built once and reused by every run; main destroys it before the application.
std::unique_ptr<TForm1>& WindowHolder() {
    static std::unique_ptr<TForm1> form;
    return form;
}

TForm1& Window() {
    std::unique_ptr<TForm1>& form = WindowHolder();
    if (!form) {
        form = std::make_unique<TForm1>();
        form->DoCreate();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    return *form;
}

// Puts the window into the state in which the command is available, with the text to work on.
TButton* Prepare(TForm1& form, Command command, const std::string& raw,
                 const std::string& cleaned) {
    const std::string makeCaption = QStringToAnsi(QStringLiteral(u"Fünferblöcke generieren"));
    form.Memo1->Clear();
    letterstat::ClearLetterCounts(Analysis);
    switch (command) {
    case Command::Clean:
        form.Memo1->SetText(raw);
        form.Button1->SetEnabled(true);
        return form.Button1;
    case Command::Frequency:
        form.Memo1->SetText(cleaned);
        form.Button2->SetEnabled(true);
        return form.Button2;
    case Command::MakeBlocks:
        form.Memo1->SetText(cleaned);
        form.Button3->SetCaption(makeCaption);
        form.Button3->SetEnabled(true);
        return form.Button3;
    case Command::RestoreBlocks: {
        letterstat::AnalysisState state;
        form.Memo1->SetText(letterstat::MakeFiveBlocks(state, cleaned));
        Analysis.CleanedText = cleaned;
        form.Button3->SetCaption(QStringToAnsi(QStringLiteral(u"Fünferblöcke löschen")));
        form.Button3->SetEnabled(true);
        return form.Button3;
    }
    case Command::Bigrams:
        form.Memo1->SetText(cleaned);
        form.Button4->SetEnabled(true);
        return form.Button4;
    case Command::Reset:
        form.Memo1->SetText(cleaned);
        form.BitBtn2->SetEnabled(true);
        return form.BitBtn2;
    case Command::Clear:
        form.Memo1->SetText(cleaned);
        form.BitBtn3->SetEnabled(true);
        return form.BitBtn3;
    }
    return nullptr;
}

void RunCommand(benchmark::State& state, Command command) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string raw = RawText(bytes);
    const std::string cleaned = CleanedText(bytes);
    TForm1& form = Window();
    double repaintSeconds = 0;
    for (auto _ : state) {
        TButton* button = Prepare(form, command, raw, cleaned);
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto handled = std::chrono::steady_clock::now();
        form.repaint();
        QCoreApplication::processEvents();
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(handled - start).count());
        repaintSeconds += std::chrono::duration<double>(painted - handled).count();
    }
    state.counters["repaint_ms"] = 1000 * repaintSeconds / static_cast<double>(state.iterations());
    state.counters["bytes"] =
        static_cast<double>(command == Command::Clean ? raw.size() : cleaned.size());
}

// The processor time of this thread: on a shared machine the wall clock also counts the others.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// How long the event loop takes to come back to a queued event: whatever the last step left
// to lay out and paint delays it.
double EventLoopLatencySeconds() {
    bool arrived = false;
    QTimer::singleShot(0, [&arrived] { arrived = true; });
    const auto start = std::chrono::steady_clock::now();
    while (!arrived) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Pastes 20 MB into the input area and runs every command on it, one after the other as a user
// would. Each step is timed from the key or click to the end of its handler; after each one, the
// time until the event loop answers again and the time to type one character and show it.
void BigPaste(benchmark::State& state) {
    constexpr std::size_t Bytes = 20'000'000;
    const QString raw = AnsiToQString(RawText(Bytes));
    TForm1& form = Window();
    for (auto _ : state) {
        form.Memo1->Clear();
        letterstat::ClearLetterCounts(Analysis);
        form.Button1->SetEnabled(true);
        QGuiApplication::clipboard()->setText(raw);
        QCoreApplication::processEvents();
        double slowest = 0;
        const auto step = [&](const char* name, const std::function<void()>& action) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            action();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters[std::string(name) + "_cpu_s"] = ThreadCpuSeconds() - cpuStart;
            const double latency = EventLoopLatencySeconds();
            const auto typed = std::chrono::steady_clock::now();
            QTest::keyClick(form.Memo1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(form.Memo1, Qt::Key_Space);
            QTest::keyClick(form.Memo1, Qt::Key_Backspace);
            form.Memo1->repaint();
            const double typing =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - typed).count();
            state.counters[std::string(name) + "_s"] = seconds;
            state.counters[std::string(name) + "_latency_ms"] = 1000 * latency;
            state.counters[std::string(name) + "_typing_ms"] = 1000 * typing;
            slowest = std::max(slowest, seconds + latency);
        };
        const auto click = [](TButton* button) {
            return [button] { QTest::mouseClick(button, Qt::LeftButton); };
        };
        form.Memo1->setFocus(Qt::OtherFocusReason);
        step("paste", [&] { QTest::keyClick(form.Memo1, Qt::Key_V, Qt::ControlModifier); });
        step("clean", click(form.Button1));
        step("frequency", click(form.Button2));
        step("blocks", click(form.Button3));
        step("restore", click(form.Button3));
        step("bigrams", click(form.Button4));
        step("reset", click(form.BitBtn2));
        state.counters["slowest_s"] = slowest;
        state.SetIterationTime(slowest);
    }
}

void Register(const char* name, Command command) {
    benchmark::RegisterBenchmark(name, RunCommand, command)
        ->Arg(0)
        ->Arg(64001)
        ->Arg(2000000)
        ->ArgName("bytes(0=sample)")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    Register("Window/Clean", Command::Clean);
    Register("Window/Frequency", Command::Frequency);
    Register("Window/MakeBlocks", Command::MakeBlocks);
    Register("Window/RestoreBlocks", Command::RestoreBlocks);
    Register("Window/Bigrams", Command::Bigrams);
    Register("Window/Reset", Command::Reset);
    Register("Window/Clear", Command::Clear);
    benchmark::RegisterBenchmark("Window/Paste20MBThenEveryCommand", BigPaste)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WindowHolder().reset();
    return 0;
}
