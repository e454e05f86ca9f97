// Names of up to 25 characters are wider than the boxes that show them at
// their design size; rather than lose the end of a name, its type shrinks.
#pragma once

#include <QString>

class QLabel;

// Sets `text` in the label's typeface at `points`, or at the largest smaller
// size at which it is no wider than `width` pixels.
void FitText(QLabel* label, const QString& text, qreal points, int width);
