#pragma once

#include "TControl.h"

#include <QPushButton>

#include <string_view>

// A push button. An '&' in the caption marks the next letter as the access key (Alt+letter).
class TButton : public QPushButton, public TControl {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

signals:
    // Raised by a click, the access key, or Enter while the button is the default one.
    void OnClick(TObject* Sender);

protected:
    // What a click does: raises OnClick; a kind of TBitBtn may give it a role instead.
    virtual void Click();
};
