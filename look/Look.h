// The look the program's windows share: Verdana type, the grey of the main
// window and the cyan of its push buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>

inline const QColor windowGrey(192, 192, 192);
inline const QColor buttonCyan(0, 192, 192);

// Where Verdana is missing, Qt falls back on a typeface of the system.
inline QFont verdana(qreal points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

inline void makeCyan(QPushButton* button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, buttonCyan);
    button->setPalette(palette);
}
