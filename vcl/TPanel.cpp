#include "TPanel.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent), TControl(static_cast<QWidget&>(*this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Opaque, so that what lies beneath it on its parent stays covered.
    setAutoFillBackground(true);
}
