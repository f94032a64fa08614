/*
 * Looks the system colours up in the palette at each call, so a stored result does not follow a
 * later palette change.
 */
#include "VclColors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorOf(TColor color) {
    switch (color) {
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    case clBlack:
        return QColor(0, 0, 0);
    case clGreen:
        return QColor(0, 128, 0);
    case clRed:
        return QColor(255, 0, 0);
    case clMaroon:
        return QColor(128, 0, 0);
    }
    // A value outside the cases gives an invalid QColor.
    return {};
}
