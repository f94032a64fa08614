#pragma once

class QKeyEvent;

// Whether a key press would type a character while Alt is held. Such a press is an access key
// or nothing, never text; Ctrl+Alt stays text, since some platforms send AltGr as Ctrl+Alt.
bool IsAltTyping(const QKeyEvent& event);
