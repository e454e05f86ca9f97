// The history of games played: how many, wins per name, the longest and
// shortest game, the biggest comeback and the last games, with an export to
// CSV. A history that cannot be used is said here, and only here.
#pragma once

#include <QDialog>

class History;
class QLabel;
class QPushButton;
class QTableWidget;

class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    StatisticsWindow(History& history, QWidget* parent = nullptr);

    // Reads the history again; showing the window does it too.
    void refresh();
    // Writes the CSV file; the result is said in the window.
    bool exportTo(const QString& fileName);

    QString problemText() const;
    QString summaryText() const;
    QTableWidget* lastGames() const { return table; }

signals:
    // "Watch again" on a game of the list whose record is kept.
    void watchRequested(qint64 gameId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseExportFile();

    History& history;
    QLabel* problem = nullptr;
    QLabel* summary = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* watchButton = nullptr;
    QLabel* exportResult = nullptr;
};
