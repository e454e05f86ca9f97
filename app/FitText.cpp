#include "FitText.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

void FitText(QLabel* label, const QString& text, qreal points, int width)
{
    constexpr qreal smallest = 4;
    QFont font = label->font();
    font.setPointSizeF(points);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width) {
        // Text widths grow nearly in step with the type; hinting may leave a
        // pixel over, which the smaller steps take off.
        font.setPointSizeF(std::max(smallest, points * width / natural));
        while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() > smallest)
            font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.25));
    }
    label->setFont(font);
    label->setText(text);
}
