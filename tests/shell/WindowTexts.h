// Every text a player can see or hear named in the program's windows, each
// under a key that says where it stands, so that two runs can be compared
// text by text.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QWidget>

namespace windowtexts {

inline QString keyOf(const QObject* object, const QObject* root)
{
    QStringList parts;
    for (const QObject* o = object; o && o != root->parent(); o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty()) {
            // Unnamed children are told apart by their place among their siblings.
            const QObjectList siblings = o->parent() ? o->parent()->children() : QObjectList{};
            name = QStringLiteral("%1[%2]").arg(QString::fromLatin1(o->metaObject()->className())).arg(siblings.indexOf(o));
        }
        parts.prepend(name);
    }
    return parts.join(u'/');
}

inline void addMenu(QMap<QString, QString>& texts, const QString& key, const QList<QAction*>& actions)
{
    int index = 0;
    for (QAction* action : actions) {
        ++index;
        if (action->isSeparator())
            continue;
        const QString name = action->objectName().isEmpty() ? QStringLiteral("action[%1]").arg(index) : action->objectName();
        const QString actionKey = key + u'/' + name;
        texts.insert(actionKey + QStringLiteral("#text"), action->text());
        if (QMenu* sub = action->menu())
            addMenu(texts, actionKey, sub->actions());
    }
}

// The texts of `root` and every widget in it.
inline QMap<QString, QString> collect(QWidget* root)
{
    QMap<QString, QString> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (qobject_cast<QMenu*>(w))
            continue;  // through the menu bar's actions, below
        const QString key = keyOf(w, root);
        if (w->isWindow() && !w->windowTitle().isEmpty())
            texts.insert(key + QStringLiteral("#title"), w->windowTitle());
        if (!w->accessibleName().isEmpty())
            texts.insert(key + QStringLiteral("#name"), w->accessibleName());
        if (!w->accessibleDescription().isEmpty())
            texts.insert(key + QStringLiteral("#description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            texts.insert(key + QStringLiteral("#text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            texts.insert(key + QStringLiteral("#text"), button->text());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c)
                texts.insert(key + QStringLiteral("#column%1").arg(c), table->horizontalHeaderItem(c)->text());
        const QVariant property = w->property("text");
        if (property.isValid() && !texts.contains(key + QStringLiteral("#text")) && !property.toString().isEmpty())
            texts.insert(key + QStringLiteral("#text"), property.toString());
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            addMenu(texts, key, bar->actions());
    }
    return texts;
}

// One line a text, "key<TAB>text", the text's line breaks written as \n.
inline QString format(const QMap<QString, QString>& texts)
{
    QString out;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        QString text = it.value();
        text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
        out += it.key() + u'\t' + text + u'\n';
    }
    return out;
}

}  // namespace windowtexts
