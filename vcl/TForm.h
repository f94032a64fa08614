#pragma once

#include "TControl.h"

#include <QWidget>

#include <string_view>

class QScrollArea;
class TButton;

// A top-level window. Its controls are children of Client(), a fixed-size client area that
// scrolls when the window is made smaller; no control moves or resizes. Enter clicks the default
// button while the focus is on a control that is not a button (a memo keeps its Enter); while a
// button has the focus, that button is drawn as the default and Enter clicks it. Escape does
// nothing.
class TForm : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Parent of the window's own controls.
    QWidget* Client() const;

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Screen position of the outer frame and size of the client area.
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);

    void SetColor(TColor color);

    // The button that Enter clicks outside buttons; set by a TBitBtn of kind bkOK.
    TButton* DefaultButton() const;
    void SetDefaultButton(TButton* button);

    // Builds Qt's focus chain from the TabOrder numbers: a parent's children in their order,
    // each container's children in place of the container. Call once the controls exist.
    void ApplyTabOrder();

    // Raises OnCreate; TApplication::CreateForm calls it once the window is built.
    void DoCreate();

signals:
    void OnCreate(TObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);

    QScrollArea* scrollArea_ = nullptr;
    QWidget* client_ = nullptr;
    TButton* defaultButton_ = nullptr;
    // Held so that the destructor can end it whether or not the application object still exists.
    QMetaObject::Connection focusConnection_;
};
