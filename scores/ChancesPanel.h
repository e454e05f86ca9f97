// Each player's chance of winning, one row per player: his colour, his name,
// a bar and a whole percentage. A widget of its own, laid under the dice.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <array>

class Disc;
class QLabel;
class QProgressBar;

class ChancesPanel : public QWidget {
    Q_OBJECT

public:
    explicit ChancesPanel(QWidget* parent = nullptr);

    struct Player {
        QString name;
        QColor colour;
    };
    // The players of the game that starts; their rows show no figure yet.
    void setPlayers(const QList<Player>& players);
    // [i] for player i + 1, each from 0 to 1.
    void showChances(const QList<double>& chances);

    // The whole percentage a row shows for `chance`.
    static int percent(double chance);
    // Whole percentages for the chances of one position, adding up to 100:
    // each rounded down, and the points left over go to the largest
    // remainders (the earlier player first on a tie).
    static QList<int> percents(const QList<double>& chances);
    QString rowText(int player) const;  // "name 42%", for tests and screen readers

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        Disc* disc = nullptr;
        QLabel* name = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* figure = nullptr;
    };
    std::array<Row, 6> rows{};
    int count = 0;
};
