#pragma once

#include "VclTypes.h"

#include <QColor>

// The Qt colour of a named colour; the system colours come from the application's palette.
QColor ColorOf(TColor color);
