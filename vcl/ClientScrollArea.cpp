/*
 * Turns off frame, focus and widget resizing; an ignored key event propagates to the parent
 * widget.
 */
#include "ClientScrollArea.h"

#include <QKeyEvent>

ClientScrollArea::ClientScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
}

void ClientScrollArea::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}
