#include "Unit1.h"

#include "TBitBtn.h"
#include "TButton.h"
#include "TMemo.h"

letterstat::AnalysisState Analysis;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    BuildWindow();
    ApplyTabOrder();
    ConnectEvents();
}

// Memo1 already holds the sample text here, so building the window raised no handler.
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

void TForm1::Button1Click(TObject* /*Sender*/) {}

void TForm1::Button2Click(TObject* /*Sender*/) {}

void TForm1::Button3Click(TObject* /*Sender*/) {}

void TForm1::Button4Click(TObject* /*Sender*/) {}

void TForm1::BitBtn2Click(TObject* /*Sender*/) {}

void TForm1::BitBtn3Click(TObject* /*Sender*/) {}

void TForm1::Memo1Change(TObject* /*Sender*/) {}
