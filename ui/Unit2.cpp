#include "Unit2.h"

// The outer size 1088 x 750 less the frame that the main window's outer and client sizes imply.
TForm2::TForm2(QWidget* parent) : TForm(parent) {
    SetCaption("Form2");
    SetPosition(282, 286);
    SetClientSize(1074, 715);
    SetColor(clBtnFace);
    SetFont(TFont{});
}
