/*
 * Builds a top-level window around a fixed-size client widget in a scroll area, and routes Enter
 * and the default button frame. Key presses that the focused control leaves unhandled travel up
 * the parents to keyPressEvent, which clicks the default button. SetDefaultButton and FocusChanged
 * apply the same rule, so the frame is right whether the button or the focus changes.
 * ApplyTabOrder reads the controls' numbers when called, so later changes need another call.
 */
#include "TForm.h"

#include "AnsiString.h"
#include "ClientScrollArea.h"
#include "TButton.h"
#include "VclColors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

std::vector<TControl*> ControlsOf(const QWidget& parent) {
    std::vector<TControl*> controls;
    for (QObject* child : parent.children()) {
        if (auto* control = dynamic_cast<TControl*>(child)) {
            controls.push_back(control);
        }
    }
    // A stable sort keeps controls with equal numbers, such as the initial -1, in the order of
    // children().
    std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return controls;
}

// The controls that Tab visits below parent, in tab order, each container replaced by its own.
void CollectTabStops(const QWidget& parent, std::vector<QWidget*>& stops) {
    for (TControl* control : ControlsOf(parent)) {
        QWidget& widget = control->Widget();
        // A control that holds other controls is no stop itself, even if it accepts the focus.
        if (!ControlsOf(widget).empty()) {
            CollectTabStops(widget, stops);
        } else if (widget.focusPolicy() & Qt::TabFocus) {
            stops.push_back(&widget);
        }
    }
}

bool IsEnter(const QKeyEvent& event) {
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is masked out; Shift+Enter still
    // fails the test.
    return enterKey && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window), TControl(static_cast<QWidget&>(*this)),
      scrollArea_(new ClientScrollArea(this)), client_(new QWidget) {
    client_->setAutoFillBackground(true);
    // The scroll area takes ownership of client_, which was created without a parent.
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this, &TForm::FocusChanged);
}

// The focus leaves the controls while the widget part is destroyed, after this part is gone.
TForm::~TForm() {
    disconnect(focusConnection_);
}

QWidget* TForm::Client() const {
    return client_;
}

std::string TForm::Caption() const {
    return QStringToAnsi(windowTitle());
}

void TForm::SetCaption(std::string_view caption) {
    const QString shown = AnsiToQString(caption);
    if (shown != windowTitle()) {
        setWindowTitle(shown);
    }
}

void TForm::SetPosition(int left, int top) {
    move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
    resize(width, height);
}

void TForm::SetColor(TColor color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorOf(color));
    setPalette(palette);
}

TButton* TForm::DefaultButton() const {
    return defaultButton_;
}

void TForm::SetDefaultButton(TButton* button) {
    if (button == defaultButton_) {
        return;
    }
    if (defaultButton_) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (defaultButton_) {
        // While another button has the focus, the new default stays undrawn until the focus moves
        // to it or to a control that is no button.
        const bool buttonFocused = qobject_cast<QPushButton*>(focusWidget()) != nullptr;
        defaultButton_->setDefault(!buttonFocused || focusWidget() == defaultButton_);
    }
}

void TForm::ApplyTabOrder() {
    std::vector<QWidget*> stops;
    CollectTabStops(*client_, stops);
    // Each call puts the second widget after the first: stops A, B, C give (A, B), then (B, C).
    // Fewer than two stops change nothing.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

void TForm::DoCreate() {
    emit OnCreate(this);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event)) {
        if (defaultButton_ && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
            defaultButton_->click();
        }
        // Enter ends here even without a usable default button, so it is not passed on to QWidget.
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QWidget::keyPressEvent(event);
}

// A focused button is drawn as the default one (its own auto-default); elsewhere the form's.
void TForm::FocusChanged(QWidget* /*old*/, QWidget* now) {
    // A null now means that no widget of the program has the focus; the frame then stays as it
    // was.
    if (!defaultButton_ || !now || now->window() != this) {
        return;
    }
    const auto* button = qobject_cast<QPushButton*>(now);
    defaultButton_->setDefault(button == nullptr || button == defaultButton_);
}
