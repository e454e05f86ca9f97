/*
 * Turns colour indices and player names into translated text: colour names are only marked for
 * translation here and looked up at each call, and every name passes through IsolatedName before
 * it fills a sentence's %1.
 */
#include "Captions.h"

#include <QCoreApplication>

QString ColourName(int colourIndex)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Colours", "red"),     QT_TRANSLATE_NOOP("Colours", "blue"),
        QT_TRANSLATE_NOOP("Colours", "magenta"), QT_TRANSLATE_NOOP("Colours", "yellow"),
        QT_TRANSLATE_NOOP("Colours", "cyan"),    QT_TRANSLATE_NOOP("Colours", "green"),
    };
    // Index 1 maps to names[0]; 0, 7 or a negative index gives an empty string.
    if (colourIndex < 1 || colourIndex > 6)
        return {};
    return QCoreApplication::translate("Colours", names[colourIndex - 1]);
}

QString IsolatedName(const QString& name)
{
    // Only a name with a right-to-left letter needs it: every other name
    // stays byte for byte as typed.
    for (const QChar c : name) {
        const QChar::Direction d = c.direction();
        // One right-to-left character anywhere in the name is enough to isolate all of it.
        if (d == QChar::DirR || d == QChar::DirAL) {
            return QChar(0x2068) + name + QChar(0x2069);
        }
    }
    return name;
}

QString TurnCaption(const QString& name)
{
    return QCoreApplication::translate("Banner", "%1's turn.").arg(IsolatedName(name));
}

QString WinnerCaption(const QString& name)
{
    return QCoreApplication::translate("Banner", "%1 wins.").arg(IsolatedName(name));
}
