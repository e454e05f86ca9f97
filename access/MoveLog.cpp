/*
 * A read-only list holding one item per sentence. add() appends a sentence and scrolls to it,
 * sentences() reads them back oldest first, and a resize scrolls to the bottom again.
 */
#include "MoveLog.h"

#include "Look.h"

MoveLog::MoveLog(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("MoveLog"));
    setAccessibleName(tr("Move log"));
    setAccessibleDescription(tr("What has happened in this game, newest last"));
    // Lines can be selected but never edited, so the arrow keys move through them and change
    // nothing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(verdana(9));
    setFocusPolicy(Qt::StrongFocus);
}

void MoveLog::add(const QString& sentence)
{
    addItem(sentence);
    scrollToBottom();
}

QStringList MoveLog::sentences() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << item(i)->text();
    return all;
}

void MoveLog::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    scrollToBottom();
}
