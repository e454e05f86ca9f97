/*
 * A dialog that shows the game history through a HistoryThread and never waits for the database.
 * Each time it is shown, refresh asks for a summary, and showSummary fills the totals, the dice
 * table and the first page of games. Reaching the end of the table or pressing "Older games" asks
 * for the page before the oldest row shown; oldestShown, askedOlder and allShown keep one request
 * in flight at a time and make any answer that arrives after a fresh summary ignored. Export and
 * "Watch again" pass their requests on, and their answers come back as signals.
 */
#include "StatisticsWindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ChancesPanel.h"
#include "HistoryThread.h"

namespace {

QString when(const QDateTime& time)
{
    // Stored times are converted to local time and formatted to the user's locale.
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString chanceText(double chance)
{
    // A negative chance means it is not known, and it gives an empty cell.
    return chance < 0 ? QString() : QStringLiteral("%1%").arg(ChancesPanel::percent(chance));
}

QString gameLine(const History::GameRow& game)
{
    // %n picks the plural form from the throw count.
    return StatisticsWindow::tr("%n throws, won by %1 (%2)", nullptr, game.throws).arg(game.winner, when(game.started));
}

}  // namespace

StatisticsWindow::StatisticsWindow(HistoryThread& history, QWidget* parent) : QDialog(parent), history(history)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setWordWrap(true);
    // Plain text, so a database message can never be read as markup.
    problem->setTextFormat(Qt::PlainText);
    problem->setStyleSheet(QStringLiteral("color: #a00000"));
    problem->hide();
    notKept = new QLabel(tr("No game history is kept: the games played are not recorded. To record them, choose "
                            "Options > Keep a game history."),
                         this);
    notKept->setObjectName(QStringLiteral("notKept"));
    notKept->setWordWrap(true);
    notKept->hide();
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    auto* diceLabel = new QLabel(tr("How often each face came up, and whether that is unusual for fair dice (a "
                                    "chi-square test: unusually uneven means less than one chance in a hundred):"),
                                 this);
    diceLabel->setWordWrap(true);
    // Ten columns: the player, the six faces, the total of dice, the p-value and the verdict.
    diceTable = new QTableWidget(0, 10, this);
    diceTable->setObjectName(QStringLiteral("dice"));
    diceTable->setAccessibleName(tr("Dice"));
    diceTable->setHorizontalHeaderLabels({tr("Player"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), tr("Dice"),
                                          tr("p-value"), tr("Verdict")});
    diceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    diceTable->verticalHeader()->hide();
    diceTable->horizontalHeader()->setStretchLastSection(true);
    table = new QTableWidget(0, 7, this);
    table->setObjectName(QStringLiteral("lastGames"));
    table->setHorizontalHeaderLabels(
        {tr("When"), tr("Players"), tr("Throws"), tr("Rules"), tr("Ending"), tr("Winner"), tr("Won from")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Reaching the bottom of the table brings the next page of older games.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // value > 0 keeps a table too short to scroll, where value and maximum are both 0, from
        // asking for more.
        if (value > 0 && value == table->verticalScrollBar()->maximum())
            showOlderGames();
    });
    olderButton = new QPushButton(tr("Older games"), this);
    olderButton->setObjectName(QStringLiteral("olderGames"));
    // Stays off until a page shows that older games may exist.
    olderButton->setEnabled(false);
    connect(olderButton, &QPushButton::clicked, this, &StatisticsWindow::showOlderGames);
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
    // Enabled only when the current row stores the id of a game whose record is kept.
    connect(table, &QTableWidget::currentCellChanged, this, [this] { watchButton->setEnabled(watchableGame() != 0); });
    connect(watchButton, &QPushButton::clicked, this, [this] {
        if (const qint64 game = watchableGame())
            emit watchRequested(game);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(problem);
    layout->addWidget(notKept);
    layout->addWidget(summary);
    layout->addWidget(diceLabel);
    layout->addWidget(diceTable);
    layout->addWidget(table, 1);
    layout->addWidget(olderButton, 0, Qt::AlignLeft);
    layout->addWidget(exportResult);
    layout->addWidget(buttons);
    resize(760, 640);

    connect(&history, &HistoryThread::summaryRead, this, &StatisticsWindow::showSummary);
    connect(&history, &HistoryThread::olderGamesRead, this,
            [this](qint64 beforeId, const QList<History::GameRow>& games, const QString& problem) {
                // For example, a refresh while a page was being read resets oldestShown to 0 and
                // askedOlder to false, so the late page is dropped.
                if (beforeId != oldestShown || !askedOlder)
                    return;  // the table was read anew meanwhile
                askedOlder = false;
                // A short page means the oldest game was reached. If exactly pageSize rows were
                // left, this stays false, and the next request returns none, which ends the list.
                allShown = games.size() < pageSize;
                appendGames(games);
                showProblem(problem);
                emit olderGamesShown();
            });
    connect(&history, &HistoryThread::exported, this, [this](const QString& fileName, bool written, const QString& problem) {
        // exportTo disabled the button, so only one export from here runs at a time.
        exportButton->setEnabled(true);
        exportResult->setText(written ? tr("Exported to %1.").arg(fileName) : tr("Could not write %1.").arg(fileName));
        // An empty problem leaves an earlier one on show.
        if (!problem.isEmpty())
            showProblem(problem);
        emit exported(written);
    });
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // Read anew at each showing, because games may have ended while the window was hidden.
    refresh();
    QDialog::showEvent(event);
}

void StatisticsWindow::refresh()
{
    // The number of last games asked for equals pageSize, so the first page follows the same
    // end-of-list rule as later pages.
    history.readSummary(pageSize, leaders);
}

void StatisticsWindow::showSummary(const History::Summary& s)
{
    QStringList lines;
    QString played = tr("Games played: %n", nullptr, s.games);
    // Games not won were stopped: 12 games with 9 won read "(9 finished, 3 stopped)".
    if (s.games > 0)
        played += u' ' + tr("(%1 finished, %2 stopped)").arg(s.won).arg(s.games - s.won);
    lines << played;
    if (!s.winsByName.isEmpty()) {
        QStringList wins;
        for (const auto& [name, count] : s.winsByName)
            wins << tr("%1 %2").arg(name).arg(count);
        // The ellipsis marks names with fewer wins that were left out.
        if (s.moreWinners)
            wins << QStringLiteral("…");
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
    showDice(s.dice);

    table->setRowCount(0);
    // Resetting these makes a page of older games still on its way be ignored when it arrives.
    oldestShown = 0;
    askedOlder = false;
    allShown = s.last.size() < pageSize;
    appendGames(s.last);
    showProblem(s.problem);
    emit summaryShown();
}

QString StatisticsWindow::fairnessVerdict(const climbfall::FaceCounts& faces)
{
    switch (climbfall::verdictOn(faces)) {
    case climbfall::Verdict::TooFewDice: return tr("too few dice to tell");
    case climbfall::Verdict::NothingUnusual: return tr("nothing unusual");
    case climbfall::Verdict::UnusuallyUneven: return tr("unusually uneven");
    }
    // Reached only by a value outside the three cases.
    return {};
}

QString StatisticsWindow::pValueText(const climbfall::FaceCounts& faces)
{
    const auto test = climbfall::testFairness(faces);
    // No test result gives an empty cell.
    if (!test)
        return QString();
    if (test->pValue < 0.001)
        return QStringLiteral("< %1").arg(QLocale().toString(0.001, 'f', 3));
    // Small values keep three places: 0.0432 shows as 0.043 and 0.57 as 0.57, each with the
    // locale's decimal separator.
    return QLocale().toString(test->pValue, 'f', test->pValue < 0.1 ? 3 : 2);
}

void StatisticsWindow::showDice(const QList<History::Summary::Dice>& dice)
{
    diceTable->setRowCount(static_cast<int>(dice.size()));
    for (int r = 0; r < dice.size(); ++r) {
        const History::Summary::Dice& row = dice[r];
        long long all = 0;
        // The row with no name is everyone's total.
        QStringList cells{row.name.isEmpty() ? tr("Everyone") : row.name};
        for (const long long count : row.faces) {
            cells << QLocale().toString(count);
            all += count;
        }
        cells << QLocale().toString(all) << pValueText(row.faces) << fairnessVerdict(row.faces);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 1 to 7 hold counts and are aligned right; the name, the p-value and the
            // verdict are not.
            if (c > 0 && c < 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            diceTable->setItem(r, c, item);
        }
    }
    diceTable->resizeColumnsToContents();
    // As many rows as there are, without a scroll bar of its own.
    int height = diceTable->horizontalHeader()->height() + 2 * diceTable->frameWidth();
    for (int r = 0; r < diceTable->rowCount(); ++r)
        height += diceTable->rowHeight(r);
    diceTable->setFixedHeight(height);
}

void StatisticsWindow::appendGames(const QList<History::GameRow>& games)
{
    // Rows go below those already shown; showSummary empties the table first.
    const int first = table->rowCount();
    table->setRowCount(first + static_cast<int>(games.size()));
    for (int i = 0; i < games.size(); ++i) {
        const int r = first + i;
        const History::GameRow& game = games[i];
        QStringList rules;
        rules << (game.twoDice ? tr("two dice") : tr("one die"));
        if (game.exactFinish)
            rules << tr("exact finish");
        // Without a known lowest chance, the "Won from" cell stays empty.
        const QString wonFrom = game.winnerLowestChance < 0 ? QString()
                                                            : tr("%1 (lowest %2)")
                                                                  .arg(chanceText(game.winnerStartChance),
                                                                       chanceText(game.winnerLowestChance));
        const QStringList cells = {when(game.started),
                                   QString::number(game.players),
                                   QString::number(game.throws),
                                   rules.join(QStringLiteral(", ")),
                                   game.ending == QLatin1String("won") ? tr("won")
                                   : game.resumable                     ? tr("left, can be resumed")
                                                                        : tr("stopped"),
                                   game.winner,
                                   wonFrom};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(cells[c]));
        // The game's id is kept in the first cell only when it can be watched; 0 there means it
        // cannot.
        table->item(r, 0)->setData(Qt::UserRole, game.watchable ? game.id : 0);
    }
    watchButton->setEnabled(watchableGame() != 0);
    if (!games.isEmpty())
        oldestShown = games.last().id;
    olderButton->setEnabled(!allShown);
    table->resizeColumnsToContents();
}

qint64 StatisticsWindow::watchableGame() const
{
    // currentRow is -1 when no row is current.
    const QTableWidgetItem* cell = table->currentRow() < 0 ? nullptr : table->item(table->currentRow(), 0);
    return cell ? cell->data(Qt::UserRole).toLongLong() : 0;
}

void StatisticsWindow::setHistoryKept(bool kept)
{
    notKept->setVisible(!kept);
}

void StatisticsWindow::showOlderGames()
{
    // Nothing is asked when every game is shown, when a request is already in flight, or before
    // any row with an id is shown, such as with an empty history.
    if (allShown || askedOlder || oldestShown == 0)
        return;
    askedOlder = true;
    history.readOlderGames(oldestShown, pageSize);
}

// What is wrong with the history, as it said last; gone once it is put right.
void StatisticsWindow::showProblem(const QString& text)
{
    problem->setText(text);
    // An empty text hides the label.
    problem->setVisible(!text.isEmpty());
}

void StatisticsWindow::exportTo(const QString& fileName)
{
    exportButton->setEnabled(false);
    // The old result is cleared until the exported signal brings the new one.
    exportResult->clear();
    history.exportCsv(fileName);
}

void StatisticsWindow::chooseExportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests a file in the user's documents folder; a cancelled dialog returns an empty name,
    // and then nothing is exported.
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Export the history"),
                                                          folder + QStringLiteral("/climbfall-history.csv"),
                                                          tr("CSV files (*.csv)"));
    if (!fileName.isEmpty())
        exportTo(fileName);
}

QString StatisticsWindow::problemText() const
{
    // showProblem keeps the label visible exactly when it has text, so this returns that text, or
    // empty.
    return problem->isVisible() || !problem->text().isEmpty() ? problem->text() : QString();
}

QString StatisticsWindow::summaryText() const
{
    return summary->text();
}
