#pragma once

#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TStaticText.h"

// A small window with one control of each kind, created in an order other than its tab order:
// Tab visits Button1, Edit1, Memo, RetryButton, OkButton, CloseButton, Edit2 (Edit3 is disabled,
// Static never takes the focus). OkButton ("Leeren", kind bkOK) is the default button.
class FixtureForm : public TForm {
    Q_OBJECT
public:
    FixtureForm();

    TPanel* Panel;
    TGroupBox* Group;
    TMemo* Memo;
    TEdit* Edit1;
    TBitBtn* CloseButton;
    TBitBtn* OkButton;
    TBitBtn* RetryButton;
    TButton* Button1;
    TEdit* Edit3;
    TStaticText* Static;
    TLabel* Label;
    TEdit* Edit2;

    int button1Clicks = 0;
    int okClicks = 0;
    int retryClicks = 0;
};
