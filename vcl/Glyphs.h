#pragma once

#include <QIcon>

// The glyphs of the kinds of TBitBtn, drawn at 16 x 16 logical pixels (1x and 2x), each with the
// greyed image that a disabled button shows.
QIcon CloseGlyph(); // an open door
QIcon RetryGlyph(); // two green circular arrows
QIcon OkGlyph();    // a green check mark
