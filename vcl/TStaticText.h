#pragma once

#include "TControl.h"

#include <QLabel>

#include <string_view>

// Text in a window of its own; its size follows its caption when the caption changes; it never
// takes the focus.
class TStaticText : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
};
