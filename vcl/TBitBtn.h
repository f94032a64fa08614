#pragma once

#include "TButton.h"

// A push button with a glyph left of its caption. The kind gives caption, glyph (with a greyed
// image while disabled) and role: bkClose closes the window, bkOK makes the button the window's
// default button, bkRetry only clicks.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent);

    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);

protected:
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
};
