/*
 * A dialog that reads the History on every show and every refresh. It shows a plain-text summary
 * (games, wins per name, longest, shortest and comeback game) and a seven-column table of the last
 * games, one row per GameRow. Each row's first cell carries the game's id under Qt::UserRole and
 * whether it can be watched under UserRole+1. The "Watch again" button is enabled from that flag
 * and emits watchRequested with the id. Export goes through History::exportCsv and reports its
 * outcome in its own label, while any problem the history reports shows in red at the top.
 */
#include "StatisticsWindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ChancesPanel.h"
#include "History.h"

namespace {

QString when(const QDateTime& time)
{
    // Converted to local time and written in the locale's short format.
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString chanceText(double chance)
{
    // A negative chance means none was kept and gives an empty cell; otherwise it is formatted by
    // ChancesPanel::percent, so it reads as it did on the panel.
    return chance < 0 ? QString() : QStringLiteral("%1%").arg(ChancesPanel::percent(chance));
}

QString gameLine(const History::GameRow& game)
{
    // %n picks the plural form from the number of throws; %1 is the winner's name and %2 the start
    // time.
    return StatisticsWindow::tr("%n throws, won by %1 (%2)", nullptr, game.throws).arg(game.winner, when(game.started));
}

}  // namespace

StatisticsWindow::StatisticsWindow(History& history, QWidget* parent) : QDialog(parent), history(history)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setWordWrap(true);
    // Plain text, so whatever the history says is shown literally, never as markup.
    problem->setTextFormat(Qt::PlainText);
    problem->setStyleSheet(QStringLiteral("color: #a00000"));
    problem->hide();
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    // Starts with no rows; refresh sets the row count. The seven columns match the seven labels
    // below.
    table = new QTableWidget(0, 7, this);
    table->setObjectName(QStringLiteral("lastGames"));
    table->setHorizontalHeaderLabels(
        {tr("When"), tr("Players"), tr("Throws"), tr("Rules"), tr("Ending"), tr("Winner"), tr("Won from")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    exportResult = new QLabel(this);
    exportResult->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    exportButton = buttons->addButton(tr("Export as CSV…"), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::chooseExportFile);
    // A game of the list played again in the main window, as it was played.
    watchButton = buttons->addButton(tr("Watch again"), QDialogButtonBox::ActionRole);
    watchButton->setObjectName(QStringLiteral("watchAgain"));
    watchButton->setEnabled(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Returns the current row's first cell only when it is marked watchable, and null otherwise.
    // Both the button's enabled state and its click go through this check, so an unwatchable row
    // never emits watchRequested.
    const auto chosenGame = [this]() -> const QTableWidgetItem* {
        const QTableWidgetItem* cell = table->currentRow() < 0 ? nullptr : table->item(table->currentRow(), 0);
        return cell && cell->data(Qt::UserRole + 1).toBool() ? cell : nullptr;
    };
    // Re-checked on every move of the current cell.
    connect(table, &QTableWidget::currentCellChanged, this, [this, chosenGame] { watchButton->setEnabled(chosenGame()); });
    connect(watchButton, &QPushButton::clicked, this, [this, chosenGame] {
        if (const QTableWidgetItem* cell = chosenGame())
            emit watchRequested(cell->data(Qt::UserRole).toLongLong());
    });
    // The Close button reports as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(problem);
    layout->addWidget(summary);
    layout->addWidget(table, 1);
    layout->addWidget(exportResult);
    layout->addWidget(buttons);
    resize(720, 480);
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // Refreshed before the base class shows the window, so the first paint already has fresh data.
    refresh();
    QDialog::showEvent(event);
}

void StatisticsWindow::refresh()
{
    const History::Summary s = history.summary();
    QStringList lines;
    lines << tr("Games played: %n", nullptr, s.games);
    if (!s.winsByName.isEmpty()) {
        QStringList wins;
        for (const auto& [name, count] : s.winsByName)
            wins << tr("%1 %2").arg(name).arg(count);
        lines << tr("Wins: %1").arg(wins.join(QStringLiteral(", ")));
    }
    if (s.longest)
        lines << tr("Longest game: %1").arg(gameLine(*s.longest));
    if (s.shortest)
        lines << tr("Shortest game: %1").arg(gameLine(*s.shortest));
    if (s.comeback)
        lines << tr("Biggest comeback: %1 won from %2 (%3)")
                     .arg(s.comeback->winner, chanceText(s.comeback->winnerLowestChance), when(s.comeback->started));
    summary->setText(lines.join(u'\n'));

    // Rows beyond the new count are dropped, and every remaining cell is replaced below.
    table->setRowCount(static_cast<int>(s.last.size()));
    for (int r = 0; r < s.last.size(); ++r) {
        const History::GameRow& game = s.last[r];
        QStringList rules;
        rules << (game.twoDice ? tr("two dice") : tr("one die"));
        if (game.exactFinish)
            rules << tr("exact finish");
        // Empty when no lowest chance was kept; otherwise the start chance, with the lowest in
        // brackets.
        const QString wonFrom = game.winnerLowestChance < 0 ? QString()
                                                            : tr("%1 (lowest %2)")
                                                                  .arg(chanceText(game.winnerStartChance),
                                                                       chanceText(game.winnerLowestChance));
        // An ending other than exactly "won" shows as stopped.
        const QStringList cells = {when(game.started),
                                   QString::number(game.players),
                                   QString::number(game.throws),
                                   rules.join(QStringLiteral(", ")),
                                   game.ending == QLatin1String("won") ? tr("won") : tr("stopped"),
                                   game.winner,
                                   wonFrom};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(cells[c]));
        // The id and the watchable flag ride on column 0, where chosenGame reads them.
        table->item(r, 0)->setData(Qt::UserRole, game.id);
        table->item(r, 0)->setData(Qt::UserRole + 1, game.watchable);
    }
    // The rows were replaced without the current cell moving, so the button is re-checked against
    // whatever game now sits in the current row.
    watchButton->setEnabled(table->currentRow() >= 0 && table->item(table->currentRow(), 0)
                            && table->item(table->currentRow(), 0)->data(Qt::UserRole + 1).toBool());
    table->resizeColumnsToContents();

    // The history says what went wrong once, the first time; it stays said here.
    problem->setText(history.problem());
    // The label takes space only when the history reports a problem.
    problem->setVisible(!history.problem().isEmpty());
}

bool StatisticsWindow::exportTo(const QString& fileName)
{
    const bool written = history.exportCsv(fileName);
    exportResult->setText(written ? tr("Exported to %1.").arg(fileName) : tr("Could not write %1.").arg(fileName));
    // A problem raised by the export is shown, but an earlier one is never hidden here.
    if (!history.problem().isEmpty()) {
        problem->setText(history.problem());
        problem->show();
    }
    return written;
}

void StatisticsWindow::chooseExportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Export the history"),
                                                          folder + QStringLiteral("/climbfall-history.csv"),
                                                          tr("CSV files (*.csv)"));
    // An empty name means the save dialog was cancelled.
    if (!fileName.isEmpty())
        exportTo(fileName);
}

QString StatisticsWindow::problemText() const
{
    // Gives the problem text even before the window has been shown; it is a null string when no
    // problem was set.
    return problem->isVisible() || !problem->text().isEmpty() ? problem->text() : QString();
}

QString StatisticsWindow::summaryText() const
{
    return summary->text();
}
