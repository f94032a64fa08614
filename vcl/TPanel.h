#pragma once

#include "TControl.h"

#include <QFrame>

// A rectangular container with a raised one-pixel bevel and no caption.
class TPanel : public QFrame, public TControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
};
