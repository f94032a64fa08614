/*
 * Builds the window that the tests work on: a panel over the whole client area, a group box with
 * two fields in it, buttons and texts beside it, and one field directly on the client area.
 * Controls are created, named and numbered first, then the tab order is applied, then three
 * buttons are wired to click counters.
 */
#include "FixtureForm.h"

namespace {

// The Qt parent owns the new control, so the form's raw pointers stay valid as long as the form
// does. The tests look controls up by the name given here.
template <class Control> Control* Make(QWidget* parent, const char* name, int tabOrder) {
    auto* control = new Control(parent);
    control->SetName(name);
    control->SetTabOrder(tabOrder);
    return control;
}

} // namespace

FixtureForm::FixtureForm() {
    SetCaption("Fixture");
    SetClientSize(500, 300);
    Panel = Make<TPanel>(Client(), "Panel", 0);
    Panel->SetBounds(0, 0, 500, 300);
    Group = Make<TGroupBox>(Panel, "Group", 1);
    Group->SetBounds(10, 10, 240, 200);
    Group->SetCaption("Gruppe &G");
    Memo = Make<TMemo>(Group, "Memo", 1);
    Memo->SetBounds(10, 20, 220, 100);
    Memo->SetScrollBars(ssVertical);
    // Tab numbers count within one parent. Group is 1 on the panel, so its Edit1 (0) and Memo (1)
    // come between Button1 (0) and RetryButton (2).
    Edit1 = Make<TEdit>(Group, "Edit1", 0);
    Edit1->SetBounds(10, 130, 100, 21);
    Edit1->SetText("eins");
    CloseButton = Make<TBitBtn>(Panel, "CloseButton", 4);
    CloseButton->SetBounds(260, 130, 120, 25);
    CloseButton->SetKind(bkClose);
    OkButton = Make<TBitBtn>(Panel, "OkButton", 3);
    OkButton->SetBounds(260, 50, 120, 25);
    OkButton->SetKind(bkOK);
    OkButton->SetCaption("Leeren");
    RetryButton = Make<TBitBtn>(Panel, "RetryButton", 2);
    RetryButton->SetBounds(260, 90, 120, 25);
    RetryButton->SetKind(bkRetry);
    Button1 = Make<TButton>(Panel, "Button1", 0);
    Button1->SetBounds(260, 10, 120, 25);
    Button1->SetCaption("Eins");
    Edit3 = Make<TEdit>(Panel, "Edit3", 5);
    Edit3->SetBounds(260, 170, 100, 21);
    Edit3->SetEnabled(false);
    Static = Make<TStaticText>(Panel, "Static", 6);
    Static->SetBounds(260, 210, 100, 20);
    Static->SetCaption("&Statisch");
    Label = Make<TLabel>(Panel, "Label", 7);
    Label->SetBounds(260, 240, 100, 20);
    Label->SetCaption("&Etikett");
    Edit2 = Make<TEdit>(Client(), "Edit2", 1);
    Edit2->SetBounds(380, 260, 100, 21);
    // Has to follow the last Make, when the controls and their numbers exist.
    ApplyTabOrder();

    connect(Button1, &TButton::OnClick, this, [this] { ++button1Clicks; });
    connect(OkButton, &TButton::OnClick, this, [this] { ++okClicks; });
    connect(RetryButton, &TButton::OnClick, this, [this] { ++retryClicks; });
}
