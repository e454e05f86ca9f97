// The look the program's windows share: Verdana type, the greys of the
// windows, and the cyan of the push buttons. Colours are set whole, text
// included, so every window looks the same under a light or a dark desktop.
#pragma once

#include <QColor>
#include <QFont>

class QKeyEvent;
class QPushButton;
class QRect;
class QWidget;

inline const QColor windowGrey(192, 192, 192);
inline const QColor buttonCyan(0, 192, 192);

// Where Verdana is missing, Qt falls back on a typeface of the system.
inline QFont verdana(qreal points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

// Gives `widget` and its children fixed colours: `background` behind, black
// text, white text boxes, greys for the rest; nothing is left to the theme.
void setFixedColours(QWidget* widget, const QColor& background);

// A push button drawn flat on the cyan, greyed out plainly when disabled,
// with a thick outline while it has the keyboard focus.
void makeCyan(QPushButton* button);

// Enter presses a focused push button as Space does, and means nothing
// else: no button becomes a default button.
void pressOnEnter(QPushButton* button);

// Escape and Enter mean nothing to the program's own dialogs as a whole: they
// are left only through their buttons. True, with the key taken, for those.
bool takeDialogKey(QKeyEvent* key);

// Moves a top-level box so that it sits in the middle of `area` (in screen
// coordinates): a dialog over its owner, the splash over the screen.
void centreOn(QWidget* box, const QRect& area);
