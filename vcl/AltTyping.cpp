/*
 * Checks the modifiers first, then whether the first character of the event's text is printable.
 */
#include "AltTyping.h"

#include <QKeyEvent>

bool IsAltTyping(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}
