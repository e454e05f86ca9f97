#include "Captions.h"

#include <QCoreApplication>

QString IsolatedName(const QString& name)
{
    // Only a name with a right-to-left letter needs it: every other name
    // stays byte for byte as typed.
    for (const QChar c : name) {
        const QChar::Direction d = c.direction();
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
