// Times each command of the main window on Qt's offscreen platform from the click to the end of
// its handler, the input area's update included; the repaint that follows is reported beside it.

#include "AnsiString.h"
#include "FiveBlocks.h"
#include "SampleText.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TMemo.h"
#include "TextCleaning.h"
#include "Unit1.h"

#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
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

// The window, built once and reused by every run.
TForm1& Window() {
    static std::unique_ptr<TForm1> form = [] {
        auto window = std::make_unique<TForm1>();
        window->DoCreate();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return window;
    }();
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
