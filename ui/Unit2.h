#pragma once

#include "TForm.h"

// The second window: hidden, with no controls; nothing ever shows it.
class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
