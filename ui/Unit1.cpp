#include "Unit1.h"

#include "AnsiString.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TStaticText.h"
#include "TextFile.h"
#include "WindowTexts.h"
#include "engine/analysis/BigramRanking.h"
#include "engine/analysis/FiveBlocks.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/text/DecimalSeparator.h"
#include "engine/text/TextCleaning.h"

#include <QDir>

#include <stdexcept>
#include <string>

letterstat::AnalysisState Analysis;

TForm1::TForm1(QWidget* parent) : TForm1(QString(), parent) {}

TForm1::TForm1(const QString& startFile, QWidget* parent) : TForm(parent) {
    BuildWindow();
    ApplyTabOrder();
    if (!startFile.isEmpty()) {
        OpenStartFile(startFile);
    }
    ConnectEvents();
}

void TForm1::OpenStartFile(const QString& fileName) {
    const TextFile file = TextFile::Read(fileName);
    if (file.error.isEmpty()) {
        Memo1->SetText(QStringToAnsi(file.text));
        return;
    }
    const QString message = QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2\n"
                                           "Das Fenster beginnt mit dem Beispieltext.")
                                .arg(QDir::toNativeSeparators(fileName), file.error);
    Application->ShowException(std::runtime_error(message.toStdString()));
}

// Memo1 already holds its start text here, so filling it raised no handler.
void TForm1::ConnectEvents() {
    connect(this, &TForm::OnCreate, this, &TForm1::FormCreate);
    connect(Button1, &TButton::OnClick, this, &TForm1::Button1Click);
    connect(Button2, &TButton::OnClick, this, &TForm1::Button2Click);
    connect(Button3, &TButton::OnClick, this, &TForm1::Button3Click);
    connect(Button4, &TButton::OnClick, this, &TForm1::Button4Click);
    connect(BitBtn2, &TButton::OnClick, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &TButton::OnClick, this, &TForm1::BitBtn3Click);
    connect(Memo1, &TMemo::OnChange, this, &TForm1::Memo1Change);
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    letterstat::ClearLetterCounts(Analysis);
}

// Clean command: the text reduced to capitals, with the snapshot that the blocks command restores.
void TForm1::Button1Click(TObject* /*Sender*/) {
    Button3->SetEnabled(true);
    Button3->SetCaption(WindowTexts::MakeBlocks());
    const std::string input = Memo1->Text();
    Analysis.TextLength = input.size();
    if (Analysis.TextLength == 0) {
        Application->MessageBox(WindowTexts::EmptyInput(), WindowTexts::Attention);
    } else {
        const letterstat::Text& cleaned = letterstat::NormalizeText(Analysis, input);
        Memo1->Clear();
        Memo1->SetText(cleaned);
    }
    Button1->SetEnabled(false);
    BitBtn2->SetEnabled(true);
    Button2->SetEnabled(true);
    StaticText55->SetVisible(true);
    Analysis.CharTotal = Memo1->Text().size();
    Edit55->SetText(std::to_string(Analysis.CharTotal));
}

// Frequency command: counts, shares and ranking of the letters, the counts adding up over runs.
// An empty text has no shares; it is refused like the clean command refuses it.
void TForm1::Button2Click(TObject* /*Sender*/) {
    const std::string text = Memo1->Text();
    if (text.empty()) {
        Application->MessageBox(WindowTexts::EmptyInput(), WindowTexts::Attention);
        return;
    }
    Button2->SetEnabled(false);
    Button4->SetEnabled(true);
    StaticText55->SetVisible(true);
    const letterstat::FrequencyResult result =
        letterstat::AnalyzeFrequency(Analysis, text, letterstat::DecimalSeparatorFromEnvironment());
    Edit55->SetText(std::to_string(Analysis.CharTotal));
    for (int k = 0; k < letterstat::LetterCount; ++k) {
        CountFields[k]->SetText(std::to_string(result.Counts[k]));
    }
    for (int k = 0; k < letterstat::LetterCount; ++k) {
        ShareLabels[k]->SetVisible(true);
        ShareLabels[k]->SetCaption(result.ShareTexts[k]);
    }
    Button3->SetEnabled(true);
    for (int rank = 0; rank < letterstat::LetterCount; ++rank) {
        RankFields[rank]->SetText(std::string(1, result.RankedLetters[rank]));
    }
}

// Blocks command: makes five-letter blocks, or on its next use puts the cleaned text back; the
// caption of Button3 tells which.
void TForm1::Button3Click(TObject* /*Sender*/) {
    const std::string text = Memo1->Text();
    Analysis.TextLength = text.size();
    if (Button3->Caption() == WindowTexts::MakeBlocks()) {
        Button3->SetCaption(WindowTexts::RestoreBlocks());
        Button2->SetEnabled(false);
        Button4->SetEnabled(false);
        const letterstat::Text blocked = letterstat::MakeFiveBlocks(Analysis, text);
        Memo1->Clear();
        Memo1->SetText(blocked);
    } else {
        Button3->SetCaption(WindowTexts::MakeBlocks());
        Button2->SetEnabled(true);
        Button4->SetEnabled(true);
        Memo1->SetText(letterstat::RestoreCleanedText(Analysis));
    }
    Analysis.TextLength = Memo1->Text().size();
    Edit55->SetText(std::to_string(Analysis.TextLength));
}

// Bigram command: the ten places of two-character sequences with their counts.
void TForm1::Button4Click(TObject* /*Sender*/) {
    const std::string text = Memo1->Text();
    GroupBox4->SetVisible(true);
    const auto places = letterstat::RankBigrams(Analysis, text);
    for (int place = 0; place < letterstat::BigramPlaceCount; ++place) {
        BigramLabels[place]->SetCaption(places[place].Bigram);
        BigramCountFields[place]->SetText(std::to_string(places[place].Count));
    }
}

// Reset command: empties the text and the results and clears the letter counters.
void TForm1::BitBtn2Click(TObject* /*Sender*/) {
    letterstat::ClearLetterCounts(Analysis);
    GroupBox4->SetVisible(false);
    Button3->SetCaption(WindowTexts::MakeBlocks());
    Memo1->Clear();
    BitBtn3->SetEnabled(false);
    Button3->SetEnabled(false);
    Button4->SetEnabled(false);
    ClearResults();
}

// Clear command: empties the text and the results; the letter counters keep their counts.
void TForm1::BitBtn3Click(TObject* /*Sender*/) {
    GroupBox4->SetVisible(false);
    Button3->SetCaption(WindowTexts::MakeBlocks());
    Memo1->Clear();
    BitBtn2->SetEnabled(false);
    Button3->SetEnabled(false);
    BitBtn3->SetEnabled(false);
    ClearResults();
}

void TForm1::Memo1Change(TObject* /*Sender*/) {
    Button1->SetEnabled(true);
    BitBtn3->SetEnabled(true);
}

void TForm1::ClearResults() {
    for (int k = 0; k < letterstat::LetterCount; ++k) {
        ShareLabels[k]->SetVisible(false);
        CountFields[k]->SetText("");
    }
    for (TEdit* field : RankFields) {
        field->SetText("0");
    }
    Edit55->SetText("0");
}
