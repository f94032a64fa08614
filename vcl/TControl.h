#pragma once

#include "VclTypes.h"

class QWidget;

// The properties that every control of the layer shares, over the Qt widget it is.
// Setting a property to the value it already has does nothing.
class TControl {
public:
    explicit TControl(QWidget& self);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // Place and size in logical pixels, relative to the parent's client area.
    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // Face, pixel height, style and colour; the colour also colours the control's text.
    void SetFont(const TFont& font);

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The control's own flag, whatever its parents show.
    bool Visible() const;
    void SetVisible(bool visible);

    // Place in the parent's tab sequence; TForm::ApplyTabOrder turns the numbers into Qt's chain.
    int TabOrder() const;
    void SetTabOrder(int order);

    // The control's name, also its Qt objectName.
    void SetName(const char* name);

    QWidget& Widget() const;

private:
    QWidget& self_;
    int tabOrder_ = -1;
};
