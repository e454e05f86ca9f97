/*
 * Maps colour indexes 1 to 6 to fixed RGB colours; any other index, such as 0 or 7, yields a
 * default-constructed, invalid QColor.
 */
#include "ColourForIndex.h"

QColor ColourForIndex(int index)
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
