#pragma once

#include <QObject>

#include <string>

// The sender argument of every event handler.
using TObject = QObject;

// The named colours the layouts use; clBtnFace and clWindowText follow the system palette.
enum TColor { clBtnFace, clWindowText, clBlack, clGreen, clRed, clMaroon };

// A control's font as the layouts give it. Faces missing here map to the nearest installed face
// of the same kind (Arial, MS Sans Serif: a sans face; Times New Roman: serif; Courier New: mono).
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels at 96 dpi
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

// What a button with glyph is: its caption, glyph and role.
enum TBitBtnKind { bkCustom, bkClose, bkRetry, bkOK };

// Scroll bars of a memo.
enum TScrollStyle { ssNone, ssVertical };
