#pragma once

#include "TControl.h"

#include <QLineEdit>

#include <string_view>

// A single-line text field with a sunken border; it selects its whole text when entered by Tab.
class TEdit : public QLineEdit, public TControl {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    std::string Text() const;
    void SetText(std::string_view text);

protected:
    // Alt with a letter types nothing.
    void keyPressEvent(QKeyEvent* event) override;
};
