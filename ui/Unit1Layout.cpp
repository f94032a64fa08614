/*
 * Builds the controls of TForm1 before its handlers are connected: BuildWindow creates the panel,
 * has the input and output pages filled on it, and finally lays the rank column over it. Repeated
 * controls come from constant tables that pair a TForm1 member with its object name; a pass over a
 * table sets both the named member and the array slot that the click handlers fill by index. The
 * order of the calls matters, because creation order decides stacking and a parent must exist
 * before its children. Commands and results that are not ready yet start disabled or hidden until
 * a handler releases them.
 */
#include "Unit1.h"

#include "AnsiString.h"
#include "SampleText.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "WindowTexts.h"

#include <QIcon>
#include <QString>

#include <string>
#include <string_view>

namespace {

// Tells Add to leave the tab order alone; real positions start at 0, so -1 cannot collide with
// one.
constexpr int NoTabOrder = -1;
// Shared by the letter table, the bigram group and the rank column. The last letter field starts
// at 56 + 25 * 24 = 656 and ends at 677, inside the 689 pixels of GroupBox2, so a larger pitch
// needs a taller page.
constexpr int RowPitch = 24;

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

const TFont WindowFont{};
const TFont GreenLetterFont{.Name = "Courier New", .Height = 19, .Bold = true, .Color = clGreen};
// The count fields of the letter table and the bigram group with its fields.
const TFont BlackFieldFont{.Color = clBlack};
const TFont ShareFont{.Bold = true, .Italic = true, .Color = clBlack};
const TFont HeadingFont{
    .Name = "Times New Roman", .Height = 16, .Bold = true, .Italic = true, .Color = clGreen};
const TFont TitleFont{
    .Name = "Times New Roman", .Height = 19, .Bold = true, .Italic = true, .Color = clMaroon};
const TFont OutputPageFont{.Color = clRed};
const TFont MemoFont{.Name = "Courier New", .Height = 13, .Bold = true};
const TFont CounterFont{.Name = "Arial", .Height = 13, .Bold = true};
const TFont CounterCaptionFont{
    .Name = "Times New Roman", .Height = 13, .Bold = true, .Color = clRed};

// The caption, or the text of a field; a panel has neither.
template <class T> void SetContent(T& control, std::string_view content) {
    // Decided at compile time for each control type: a type that accepts a caption gets it, even
    // if it also has SetText. A type with neither compiles to nothing, so Add works for it too.
    if constexpr (requires { control.SetCaption(content); }) {
        control.SetCaption(content);
    } else if constexpr (requires { control.SetText(content); }) {
        control.SetText(content);
    }
}

// Creates a control under its name. The place comes after font and content, since a label's
// size follows its caption; no font means the parent's.
template <class T>
T* Add(QWidget* parent, const std::string& name, const Bounds& bounds, int tabOrder,
       const TFont* font = nullptr, std::string_view content = {}) {
    // The Qt parent owns the control and deletes it, so the raw pointers kept in TForm1 must not
    // be deleted by hand.
    auto* control = new T(parent);
    control->SetName(name.c_str());
    if (font != nullptr) {
        control->SetFont(*font);
    }
    if (!content.empty()) {
        SetContent(*control, content);
    }
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    if (tabOrder != NoTabOrder) {
        control->SetTabOrder(tabOrder);
    }
    return control;
}

// Pairs a pointer to a TForm1 member with the object name of the control. The loops can thus
// assign differently named members through this->*pointer.
template <class T> struct Member {
    T* TForm1::*pointer;
    const char* name;
};
// Pointer and name come from the same token and cannot drift apart: MEMBER(Edit28) gives
// &TForm1::Edit28 and "Edit28".
#define MEMBER(control)                                                                            \
    { &TForm1::control, #control }

// One line of the letter table; its index in LetterRows sets the letter, the vertical place and
// the array slot.
struct LetterRow {
    Member<TStaticText> letter;
    Member<TEdit> count;
    Member<TLabel> share;
};

// Index 0 is A and index 25 is Z. The order must stay, since Button2Click writes result k to slot
// k. The numbers jump from StaticText2 to StaticText4 because StaticText3 is the column heading.
const std::array<LetterRow, letterstat::LetterCount> LetterRows = {{
    {MEMBER(StaticText2), MEMBER(Edit1), MEMBER(Label1)},
    {MEMBER(StaticText4), MEMBER(Edit2), MEMBER(Label2)},
    {MEMBER(StaticText5), MEMBER(Edit3), MEMBER(Label3)},
    {MEMBER(StaticText6), MEMBER(Edit4), MEMBER(Label4)},
    {MEMBER(StaticText7), MEMBER(Edit5), MEMBER(Label5)},
    {MEMBER(StaticText8), MEMBER(Edit6), MEMBER(Label6)},
    {MEMBER(StaticText9), MEMBER(Edit7), MEMBER(Label7)},
    {MEMBER(StaticText10), MEMBER(Edit8), MEMBER(Label8)},
    {MEMBER(StaticText11), MEMBER(Edit9), MEMBER(Label9)},
    {MEMBER(StaticText12), MEMBER(Edit10), MEMBER(Label10)},
    {MEMBER(StaticText13), MEMBER(Edit11), MEMBER(Label11)},
    {MEMBER(StaticText14), MEMBER(Edit12), MEMBER(Label12)},
    {MEMBER(StaticText15), MEMBER(Edit13), MEMBER(Label13)},
    {MEMBER(StaticText16), MEMBER(Edit14), MEMBER(Label14)},
    {MEMBER(StaticText17), MEMBER(Edit15), MEMBER(Label15)},
    {MEMBER(StaticText18), MEMBER(Edit16), MEMBER(Label16)},
    {MEMBER(StaticText19), MEMBER(Edit17), MEMBER(Label17)},
    {MEMBER(StaticText20), MEMBER(Edit18), MEMBER(Label18)},
    {MEMBER(StaticText21), MEMBER(Edit19), MEMBER(Label19)},
    {MEMBER(StaticText22), MEMBER(Edit20), MEMBER(Label20)},
    {MEMBER(StaticText23), MEMBER(Edit21), MEMBER(Label21)},
    {MEMBER(StaticText24), MEMBER(Edit22), MEMBER(Label22)},
    {MEMBER(StaticText25), MEMBER(Edit23), MEMBER(Label23)},
    {MEMBER(StaticText26), MEMBER(Edit24), MEMBER(Label24)},
    {MEMBER(StaticText27), MEMBER(Edit25), MEMBER(Label25)},
    {MEMBER(StaticText28), MEMBER(Edit26), MEMBER(Label26)},
}};

struct RankRow {
    Member<TStaticText> caption;
    Member<TEdit> field;
};

// Index i holds rank i + 1. Edit29 is left out here because it belongs to the second bigram row.
const std::array<RankRow, letterstat::LetterCount> RankRows = {{
    {MEMBER(StaticText29), MEMBER(Edit28)}, {MEMBER(StaticText30), MEMBER(Edit30)},
    {MEMBER(StaticText31), MEMBER(Edit31)}, {MEMBER(StaticText32), MEMBER(Edit32)},
    {MEMBER(StaticText33), MEMBER(Edit33)}, {MEMBER(StaticText34), MEMBER(Edit34)},
    {MEMBER(StaticText35), MEMBER(Edit35)}, {MEMBER(StaticText36), MEMBER(Edit36)},
    {MEMBER(StaticText37), MEMBER(Edit37)}, {MEMBER(StaticText38), MEMBER(Edit38)},
    {MEMBER(StaticText39), MEMBER(Edit39)}, {MEMBER(StaticText40), MEMBER(Edit40)},
    {MEMBER(StaticText41), MEMBER(Edit41)}, {MEMBER(StaticText42), MEMBER(Edit42)},
    {MEMBER(StaticText43), MEMBER(Edit43)}, {MEMBER(StaticText44), MEMBER(Edit44)},
    {MEMBER(StaticText45), MEMBER(Edit45)}, {MEMBER(StaticText46), MEMBER(Edit46)},
    {MEMBER(StaticText47), MEMBER(Edit47)}, {MEMBER(StaticText48), MEMBER(Edit48)},
    {MEMBER(StaticText49), MEMBER(Edit49)}, {MEMBER(StaticText50), MEMBER(Edit50)},
    {MEMBER(StaticText51), MEMBER(Edit51)}, {MEMBER(StaticText52), MEMBER(Edit52)},
    {MEMBER(StaticText53), MEMBER(Edit53)}, {MEMBER(StaticText54), MEMBER(Edit54)},
}};

// The initial caption stands only until Button4Click writes the ranked sequences into the labels.
struct BigramRow {
    Member<TLabel> label;
    Member<TEdit> count;
    const char* initialCaption;
};

// The count fields jump from Edit29 to Edit56, as the numbers between serve the rank column and
// the character counter. The build loops index BigramLabels and BigramCountFields up to the size
// of this table, so it must not outgrow their ten slots.
const std::array<BigramRow, 10> BigramRows = {{
    {MEMBER(Label27), MEMBER(Edit27), "EN"},
    {MEMBER(Label29), MEMBER(Edit29), "ER"},
    {MEMBER(Label30), MEMBER(Edit56), "CH"},
    {MEMBER(Label31), MEMBER(Edit57), "TE"},
    {MEMBER(Label32), MEMBER(Edit58), "TE"},
    {MEMBER(Label33), MEMBER(Edit59), "TE"},
    {MEMBER(Label34), MEMBER(Edit60), "TE"},
    {MEMBER(Label35), MEMBER(Edit61), "TE"},
    {MEMBER(Label36), MEMBER(Edit62), "TE"},
    {MEMBER(Label37), MEMBER(Edit63), "TE"},
}};

#undef MEMBER

// A nested group box would otherwise be announced under the title of the box around it.
TGroupBox* AddGroup(QWidget* parent, const char* name, const Bounds& bounds, int tabOrder,
                    const TFont* font, std::string_view caption) {
    // Add has to come first: the accessible name is taken from the title that it sets.
    auto* group = Add<TGroupBox>(parent, name, bounds, tabOrder, font, caption);
    group->setAccessibleName(group->title());
    return group;
}

// Expects an index from 0 to 25: 0 gives A, 25 gives Z.
QString LetterName(int index) {
    return QString(QChar(u'A' + index));
}

// Ranks 17 and 18 carry no full stop and the narrow width of the one-digit ranks.
std::string RankCaption(int rank) {
    const bool plain = rank == 17 || rank == 18;
    return std::to_string(rank) + (plain ? "" : ".");
}

// Wider captions start further left, so that all end before the rank fields at 856: ranks 1 to 9
// at 824 + 26 = 850, the wide two-digit ranks at 816 + 37 = 853, ranks 17 and 18 at 816 + 26 =
// 842.
Bounds RankCaptionBounds(int rank, int top) {
    if (rank <= 9) {
        return {824, top, 26, 26};
    }
    const bool narrow = rank == 17 || rank == 18;
    return {816, top, narrow ? 26 : 37, 26};
}

} // namespace

void TForm1::BuildWindow() {
    SetCaption(Ansi(u"Statisische Häufigkeitsverteilung von ASCII-Zeichen in Texten"));
    SetPosition(220, 199);
    SetClientSize(1233, 761);
    SetColor(clBtnFace);
    SetFont(WindowFont);
    setWindowIcon(QIcon(QStringLiteral(":/letterstat/icons/letterstat.xpm")));

    QWidget* client = Client();
    Label28 = Add<TLabel>(client, "Label28", {952, 88, 22, 22}, NoTabOrder, &GreenLetterFont, "EN");
    // The panel fills the client area from its corner at 0, 0, so positions on the panel and in
    // the client area can be compared directly.
    Panel1 = Add<TPanel>(client, "Panel1", {0, 0, 1233, 761}, 0);
    Panel1->setAccessibleName(QString::fromUtf16(u"Arbeitsfläche"));
    BuildInputPage(Panel1);
    BuildOutputPage(Panel1);
    StaticText1 =
        Add<TStaticText>(Panel1, "StaticText1", {8, 16, 455, 26}, 2, &TitleFont,
                         Ansi(u"Statistische Häufigkeitsverteilung von Zeichen in Texten"));
    // Must stay after the panel is created; otherwise Panel1 would cover the column.
    BuildRankColumn();
}

void TForm1::BuildInputPage(QWidget* panel) {
    GroupBox1 = AddGroup(panel, "GroupBox1", {8, 48, 569, 697}, 0, nullptr, "Eingabeseite");
    BuildCommandGroup(GroupBox1);
    Memo1 = Add<TMemo>(GroupBox1, "Memo1", {8, 24, 545, 465}, 1, &MemoFont);
    Memo1->SetScrollBars(ssVertical);
    // If the resource cannot be opened, the memo simply starts empty. A start file replaces this
    // text later in the constructor.
    Memo1->SetText(SampleText());
    Memo1->setAccessibleName(QStringLiteral("Eingabetext"));
}

void TForm1::BuildCommandGroup(QWidget* inputPage) {
    GroupBox3 =
        AddGroup(inputPage, "GroupBox3", {8, 504, 545, 185}, 0, nullptr, "Programmablaufsteuerung");
    // The buttons form two columns at 8 and 280 with rows 40 pixels apart, from 24 to 144; the
    // counter and its caption take the right half of the first row. Button1 starts enabled because
    // the memo already has its start text, and its handler enables Button2, Button3 and BitBtn2.
    Button1 = Add<TButton>(GroupBox3, "Button1", {8, 24, 257, 25}, 0, nullptr, "Text bereinigen");
    BitBtn1 = Add<TBitBtn>(GroupBox3, "BitBtn1", {280, 144, 257, 25}, 1);
    BitBtn1->SetKind(bkClose);
    Button2 = Add<TButton>(GroupBox3, "Button2", {8, 64, 257, 25}, 2, nullptr,
                           Ansi(u"Aktuelle Häufigkeitsverteilung"));
    Button2->SetEnabled(false);
    Edit55 = Add<TEdit>(GroupBox3, "Edit55", {280, 24, 81, 24}, 3, &CounterFont, "0");
    // Display only: the handlers write the character count, the user cannot.
    Edit55->SetEnabled(false);
    Edit55->setAccessibleName(QStringLiteral("Zeichen aktuell im Text"));
    StaticText55 = Add<TStaticText>(GroupBox3, "StaticText55", {400, 32, 134, 19}, 4,
                                    &CounterCaptionFont, "Zeichen aktuell im Text");
    // Shown by the first clean or frequency command.
    StaticText55->SetVisible(false);
    BitBtn2 = Add<TBitBtn>(GroupBox3, "BitBtn2", {280, 64, 257, 25}, 5);
    BitBtn2->SetKind(bkRetry);
    BitBtn2->SetEnabled(false);
    // The caption is also the state of the button: Button3Click compares it with
    // WindowTexts::MakeBlocks(). With another text here, a first click would take the restore
    // branch.
    Button3 = Add<TButton>(GroupBox3, "Button3", {8, 104, 257, 25}, 6, nullptr,
                           WindowTexts::MakeBlocks());
    Button3->SetEnabled(false);
    BitBtn3 = Add<TBitBtn>(GroupBox3, "BitBtn3", {280, 104, 257, 25}, 7);
    BitBtn3->SetKind(bkOK);
    // Set after the kind, so that this text is the last caption assigned.
    BitBtn3->SetCaption(Ansi(u"aktuellen Text löschen"));
    Button4 = Add<TButton>(GroupBox3, "Button4", {8, 144, 257, 25}, 8, nullptr,
                           "Bi- und Trigramme suchen");
    Button4->SetEnabled(false);
}

void TForm1::BuildOutputPage(QWidget* panel) {
    GroupBox2 =
        AddGroup(panel, "GroupBox2", {600, 0, 625, 689}, 1, &OutputPageFont, "Ausgabeseite");
    BuildLetterTable(GroupBox2);
    // Tab position 53 follows the letter table, which uses 0 to 52; the bigram group takes 54. At
    // 600 + 208 = 808 in the window, this heading stands above the rank column.
    StaticText56 = Add<TStaticText>(GroupBox2, "StaticText56", {208, 24, 102, 23}, 53, &HeadingFont,
                                    "sortierte Folge");
    BuildBigramGroup(GroupBox2);
}

// Created column by column: the share labels, the count fields, then the letters with the
// heading of the count column after A.
void TForm1::BuildLetterTable(QWidget* outputPage) {
    for (int i = 0; i < letterstat::LetterCount; ++i) {
        const auto& share = LetterRows[i].share;
        // The caption is a placeholder behind a hidden label; Button2Click shows the label and
        // writes the share.
        auto* label = Add<TLabel>(outputPage, share.name, {104, 64 + i * RowPitch, 45, 13},
                                  NoTabOrder, &ShareFont, "Label1");
        label->SetVisible(false);
        label->setAccessibleDescription(QStringLiteral("Anteil ") + LetterName(i));
        // The named member and the array slot point to the same control, so both must be set
        // together.
        this->*share.pointer = label;
        ShareLabels[i] = label;
    }
    for (int i = 0; i < letterstat::LetterCount; ++i) {
        const auto& count = LetterRows[i].count;
        auto* field = Add<TEdit>(outputPage, count.name, {40, 56 + i * RowPitch, 57, 21}, i,
                                 &BlackFieldFont, "0");
        field->setAccessibleName(QStringLiteral("Anzahl ") + LetterName(i));
        this->*count.pointer = field;
        CountFields[i] = field;
    }
    for (int i = 0; i < letterstat::LetterCount; ++i) {
        const auto& letter = LetterRows[i].letter;
        // The count fields hold 0 to 25. A takes 26, the heading StaticText3 takes 27, and B to Z
        // follow with 27 + i, from 28 to 52.
        const int tabOrder = i == 0 ? 26 : 27 + i;
        this->*letter.pointer =
            Add<TStaticText>(outputPage, letter.name, {16, 56 + i * RowPitch, 15, 26}, tabOrder,
                             &GreenLetterFont, LetterName(i).toStdString());
        // Created inside the loop to keep its place between A and B in the creation order.
        if (i == 0) {
            StaticText3 = Add<TStaticText>(outputPage, "StaticText3", {24, 24, 51, 23}, 27,
                                           &HeadingFont, "aktuell");
        }
    }
}

void TForm1::BuildBigramGroup(QWidget* outputPage) {
    GroupBox4 = AddGroup(outputPage, "GroupBox4", {336, 16, 281, 665}, 54, &BlackFieldFont,
                         "Bi- und Trigramme");
    // Button4Click shows the group; the reset and clear commands hide it again.
    GroupBox4->SetVisible(false);
    for (std::size_t i = 0; i < BigramRows.size(); ++i) {
        const auto& row = BigramRows[i];
        // The cast keeps the sum an int, as the braces of Bounds allow no narrowing from size_t.
        // The last row, i = 9, lies at 40 + 216 = 256.
        const int top = 40 + static_cast<int>(i) * RowPitch;
        auto* label = Add<TLabel>(GroupBox4, row.label.name, {8, top, 22, 22}, NoTabOrder,
                                  &GreenLetterFont, row.initialCaption);
        label->setAccessibleDescription(QStringLiteral("Bigramm %1").arg(i + 1));
        this->*row.label.pointer = label;
        BigramLabels[i] = label;
    }
    for (std::size_t i = 0; i < BigramRows.size(); ++i) {
        const auto& row = BigramRows[i];
        const int top = 40 + static_cast<int>(i) * RowPitch;
        // Without a font of its own the field takes the black one of GroupBox4, not the red of the
        // output page.
        auto* field = Add<TEdit>(GroupBox4, row.count.name, {40, top, 33, 21}, static_cast<int>(i),
                                 nullptr, "0");
        field->setAccessibleName(QStringLiteral("Anzahl Bigramm %1").arg(i + 1));
        this->*row.count.pointer = field;
        BigramCountFields[i] = field;
    }
}

// The rank column belongs to the window itself and is created after Panel1, so it lies over it.
void TForm1::BuildRankColumn() {
    QWidget* client = Client();
    for (int i = 0; i < letterstat::LetterCount; ++i) {
        const auto& field = RankRows[i].field;
        // Tab positions run from 1 to 26 because Panel1 holds 0 among the children of the client
        // area. The column uses the gap between the share labels, which end at 600 + 149 = 749,
        // and GroupBox4, which begins at 600 + 336 = 936.
        auto* edit =
            Add<TEdit>(client, field.name, {856, 64 + i * RowPitch, 57, 21}, i + 1, nullptr, "0");
        edit->setAccessibleName(QStringLiteral("Rang %1").arg(i + 1));
        this->*field.pointer = edit;
        RankFields[i] = edit;
    }
    for (int i = 0; i < letterstat::LetterCount; ++i) {
        const auto& caption = RankRows[i].caption;
        const int rank = i + 1;
        // The caption shares its top with the field of the same rank: rank 10 has i = 9, so both
        // lie at 64 + 216 = 280.
        this->*caption.pointer =
            Add<TStaticText>(client, caption.name, RankCaptionBounds(rank, 64 + i * RowPitch),
                             NoTabOrder, &GreenLetterFont, RankCaption(rank));
    }
}
