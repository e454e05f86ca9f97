// The six player colours, by colour index 1 to 6 (name slot + 1): the
// settings dialog's discs, the tokens and turn discs, and the generated
// shared-square icons all take them from here.
#pragma once

#include <QColor>

// An invalid QColor for any index outside 1 to 6.
inline QColor playerColour(int index)
{
    switch (index) {
    case 1: return QColor(255, 0, 0);    // red
    case 2: return QColor(0, 0, 255);    // blue
    case 3: return QColor(255, 0, 255);  // magenta
    case 4: return QColor(255, 255, 0);  // yellow
    case 5: return QColor(0, 255, 255);  // cyan
    case 6: return QColor(0, 192, 0);    // green
    default: return QColor();
    }
}
