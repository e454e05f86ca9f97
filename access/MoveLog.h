// The sentences of the running game as a list in the side panel below the
// dice, newest last and kept in view; a player can read it with the arrow
// keys, and so can a screen reader.
#pragma once

#include <QListWidget>

class MoveLog : public QListWidget {
    Q_OBJECT

public:
    explicit MoveLog(QWidget* parent);

    void add(const QString& sentence);
    QStringList sentences() const;

protected:
    // A log made shorter or longer still shows its newest line.
    void resizeEvent(QResizeEvent* event) override;
};
