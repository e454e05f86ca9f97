// The six player colours, by colour index 1 to 6 (name slot + 1).
#pragma once

#include <QColor>

// An invalid QColor for any index outside 1 to 6.
QColor ColourForIndex(int index);
