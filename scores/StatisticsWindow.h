// The history of games played: how many, the leading players' wins, the
// longest and shortest game, the biggest comeback, how often each face came
// up (of everyone's dice and of each leading player's, with a chi-square
// test of fairness) and the last games (older ones on demand), with an
// export to CSV. A history that cannot be used is
// said here, and only here. Everything is read on the history's own thread
// and shown when it comes: however large the history, the game never waits.
#pragma once

#include <QDialog>

#include "History.h"

class HistoryThread;
class QLabel;
class QPushButton;
class QTableWidget;

class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    // The newest games shown at first, and how many more each time.
    static constexpr int pageSize = 50;
    // The players whose wins are shown, most wins first.
    static constexpr int leaders = 10;

    StatisticsWindow(HistoryThread& history, QWidget* parent = nullptr);

    // Reads the history again; showing the window does it too.
    void refresh();
    // Whether games are being recorded; when not, the window says so and
    // how to begin.
    void setHistoryKept(bool kept);
    // The next page of older games, below those shown; scrolling to the
    // bottom of the table does it too.
    void showOlderGames();
    // Writes the CSV file; the result is said in the window.
    void exportTo(const QString& fileName);

    QString problemText() const;
    QString summaryText() const;
    QTableWidget* lastGames() const { return table; }
    QTableWidget* dice() const { return diceTable; }
    // The verdict on some counts, as the window and the simulator's report say it.
    static QString fairnessVerdict(const climbfall::FaceCounts& faces);
    static QString pValueText(const climbfall::FaceCounts& faces);
    QPushButton* olderGamesButton() const { return olderButton; }

signals:
    // "Watch again" on a game of the list whose record is kept.
    void watchRequested(qint64 gameId);
    void summaryShown();
    void olderGamesShown();
    void exported(bool written);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseExportFile();
    void showSummary(const History::Summary& s);
    void showDice(const QList<History::Summary::Dice>& dice);
    void appendGames(const QList<History::GameRow>& games);
    void showProblem(const QString& text);
    // The game of the current row, when its record is kept; 0 otherwise.
    qint64 watchableGame() const;

    HistoryThread& history;
    QLabel* problem = nullptr;
    QLabel* notKept = nullptr;
    QLabel* summary = nullptr;
    QTableWidget* table = nullptr;
    QTableWidget* diceTable = nullptr;
    QPushButton* olderButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* watchButton = nullptr;
    QLabel* exportResult = nullptr;
    qint64 oldestShown = 0;    // the id of the last row; 0: none
    bool allShown = true;      // the oldest game is in the table
    bool askedOlder = false;   // a page is on its way
};
