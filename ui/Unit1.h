#pragma once

#include "TForm.h"
#include "engine/analysis/AnalysisState.h"

#include <array>

class TBitBtn;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TPanel;
class TStaticText;

// The analysis variables of the whole run, shared by the main window's handlers.
extern letterstat::AnalysisState Analysis;

// The main window: the input page with the commands, the output page with the letter table, the
// rank column and the bigram group.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    // Starts with the text of the file instead of the sample text; a file that cannot be read is
    // named in a message box, and the sample text stays.
    explicit TForm1(const QString& startFile, QWidget* parent = nullptr);

    // The controls under their names; the constructor creates every one.
    TLabel* Label28;
    TPanel* Panel1;
    TGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    TMemo* Memo1;
    TButton *Button1, *Button2, *Button3, *Button4;
    TBitBtn *BitBtn1, *BitBtn2, *BitBtn3;

    TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11,
        *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21,
        *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30, *Edit31,
        *Edit32, *Edit33, *Edit34, *Edit35, *Edit36, *Edit37, *Edit38, *Edit39, *Edit40, *Edit41,
        *Edit42, *Edit43, *Edit44, *Edit45, *Edit46, *Edit47, *Edit48, *Edit49, *Edit50, *Edit51,
        *Edit52, *Edit53, *Edit54, *Edit55, *Edit56, *Edit57, *Edit58, *Edit59, *Edit60, *Edit61,
        *Edit62, *Edit63;

    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18,
        *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27,
        *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36, *Label37;

    TStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText5, *StaticText6,
        *StaticText7, *StaticText8, *StaticText9, *StaticText10, *StaticText11, *StaticText12,
        *StaticText13, *StaticText14, *StaticText15, *StaticText16, *StaticText17, *StaticText18,
        *StaticText19, *StaticText20, *StaticText21, *StaticText22, *StaticText23, *StaticText24,
        *StaticText25, *StaticText26, *StaticText27, *StaticText28, *StaticText29, *StaticText30,
        *StaticText31, *StaticText32, *StaticText33, *StaticText34, *StaticText35, *StaticText36,
        *StaticText37, *StaticText38, *StaticText39, *StaticText40, *StaticText41, *StaticText42,
        *StaticText43, *StaticText44, *StaticText45, *StaticText46, *StaticText47, *StaticText48,
        *StaticText49, *StaticText50, *StaticText51, *StaticText52, *StaticText53, *StaticText54,
        *StaticText55, *StaticText56;

    // The result controls in the order the handlers fill them: by letter A to Z, by rank 1 to
    // 26, by bigram place 1 to 10.
    std::array<TEdit*, letterstat::LetterCount> CountFields{};
    std::array<TLabel*, letterstat::LetterCount> ShareLabels{};
    std::array<TEdit*, letterstat::LetterCount> RankFields{};
    std::array<TLabel*, 10> BigramLabels{};
    std::array<TEdit*, 10> BigramCountFields{};

public slots:
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void Memo1Change(TObject* Sender);

private:
    // Builds the window's controls in their creation order; defined in Unit1Layout.cpp.
    void BuildWindow();
    void BuildInputPage(QWidget* panel);
    void BuildCommandGroup(QWidget* inputPage);
    void BuildOutputPage(QWidget* panel);
    void BuildLetterTable(QWidget* outputPage);
    void BuildBigramGroup(QWidget* outputPage);
    void BuildRankColumn();
    void OpenStartFile(const QString& fileName);
    void ConnectEvents();
    // Hides the share labels, empties the count fields and sets the rank fields and the
    // character counter to 0.
    void ClearResults();
};
