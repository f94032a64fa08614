#pragma once

#include "TControl.h"

#include <QLabel>

#include <string_view>

// Text painted on its parent; its size follows its caption whenever the caption changes.
class TLabel : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
};
