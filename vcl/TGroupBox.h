#pragma once

#include "TControl.h"

#include <QGroupBox>

#include <string_view>

// A container drawn as a frame with its caption in the top edge.
class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
};
