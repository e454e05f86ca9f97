/*
 * Connects the game's events to a GameWatch and acts on what it reports: chances go to the
 * ChancesPanel, and ended games go into the history when it is kept. The two switches are read
 * from Choices, and every change is saved back to them. The HistoryThread and the StatisticsWindow
 * are made only at first need. Call gameStarting before each start and setRecordOfGame before a
 * game ends. At exit, programEnding hands over a record that the next start may resume.
 */
#include "Scorekeeper.h"

#include <QAction>
#include <QMenu>

#include "ChancesPanel.h"
#include "PlayerColours.h"
#include "Game.h"
#include "GameEvents.h"
#include "HistoryThread.h"
#include "SidePanel.h"
#include "StatisticsWindow.h"

// Parented to the main window, so this goes when the window does; the watch is its own child.
Scorekeeper::Scorekeeper(SidePanel& place, QWidget* window, Choices& choices, GameEvents& events,
                         const climbfall::Game& game, QString historyFolder)
    : QObject(window), window(window), choices(choices), engine(game), historyFolder(std::move(historyFolder)),
      watch(new GameWatch(game, this)),
      panel(new ChancesPanel)
{
    // Under the resting dice, across the panel right of the board, as tall
    // as its rows.
    panel->hide();
    place.put(panel, {.mostTwips = 2100});
    connect(&events, &GameEvents::happened, watch, &GameWatch::observe);
    showChances = choices.isOn(Choice::ShowChances);
    keepHistory = choices.isOn(Choice::KeepHistory);
    // Called after both switches are read, because either one needs the chances worked out.
    chancesWantedChanged();

    connect(watch, &GameWatch::chancesReady, panel, &ChancesPanel::showChances);
    connect(watch, &GameWatch::gameEnded, this, &Scorekeeper::gameEnded);
    connect(watch, &GameWatch::gameClosed, panel, &QWidget::hide);
}

Scorekeeper::~Scorekeeper()
{
    // The window's parent is the main window, not this, so without this delete it would outlive
    // historyStore and its reference to it; the QPointer is null if the window is already gone.
    delete statistics;  // it reads the history, which goes with this
}

void Scorekeeper::addActions(QMenu* menu)
{
    showChancesAction = menu->addAction(tr("Show chances"));
    showChancesAction->setObjectName(QStringLiteral("mnuShowChances"));
    showChancesAction->setCheckable(true);
    // setChecked with the state the action already has emits no toggled, so the setters calling
    // back here cause no loop.
    showChancesAction->setChecked(showChances);
    connect(showChancesAction, &QAction::toggled, this, &Scorekeeper::setShowChances);

    keepHistoryAction = menu->addAction(tr("Keep a game history"));
    keepHistoryAction->setObjectName(QStringLiteral("mnuKeepHistory"));
    keepHistoryAction->setCheckable(true);
    keepHistoryAction->setChecked(keepHistory);
    connect(keepHistoryAction, &QAction::toggled, this, &Scorekeeper::setKeepHistory);

    QAction* statisticsAction = menu->addAction(tr("Statistics…"));
    statisticsAction->setObjectName(QStringLiteral("mnuStatistics"));
    // Made at first use; raise and activate bring it forward if it is already open behind other
    // windows.
    connect(statisticsAction, &QAction::triggered, this, [this] {
        StatisticsWindow* w = statisticsWindow();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

void Scorekeeper::setShowChances(bool on)
{
    showChances = on;
    choices.setOn(Choice::ShowChances, on);
    // The action exists only once addActions has run.
    if (showChancesAction)
        showChancesAction->setChecked(on);
    // The panel shows only while a game runs; turned on between games, it appears at the next
    // gameStarting.
    panel->setVisible(on && watch->gameRunning());
    chancesWantedChanged();
}

void Scorekeeper::setKeepHistory(bool on)
{
    keepHistory = on;
    choices.setOn(Choice::KeepHistory, on);
    if (keepHistoryAction)
        keepHistoryAction->setChecked(on);
    // Switching off closes no database; the statistics window only shows its notice.
    if (statistics)
        statistics->setHistoryKept(on);
    chancesWantedChanged();
}

// The history keeps the winner's chances, so it needs them worked out too.
void Scorekeeper::chancesWantedChanged()
{
    watch->setChancesWanted(showChances || keepHistory);
}

void Scorekeeper::gameStarting()
{
    std::vector<bool> computer;
    QList<ChancesPanel::Player> rows;
    for (int p = 1; p <= engine.players(); ++p) {
        // Index 0 is player 1; an unset playedByComputer counts every seat as human.
        computer.push_back(playedByComputer && playedByComputer(engine.colourOf(p)));
        rows.append({QString::fromStdString(engine.nameOf(p)), playerColour(engine.colourOf(p))});
    }
    pendingRecord.clear();  // of a game that ended before its first throw
    watch->gameStarted(computer);
    panel->setPlayers(rows);
    panel->setVisible(showChances);
}

HistoryThread& Scorekeeper::history()
{
    if (!historyStore) {
        // Created at first use, so nothing touches the disk until the history is switched on or
        // the statistics are opened.
        historyStore =
            std::make_unique<HistoryThread>(historyFolder.isEmpty() ? History::defaultFolder() : historyFolder);
        connect(historyStore.get(), &HistoryThread::recorded, this, [this](bool written) {
            // A hidden window is not refreshed here; showEvent reads the summary anew when it is
            // shown.
            if (statistics && statistics->isVisible())
                statistics->refresh();
            emit recorded(written);
        });
        connect(historyStore.get(), &HistoryThread::recordRead, this,
                [this](qint64, const QByteArray& record) { emit watchRequested(record); });
    }
    return *historyStore;
}

StatisticsWindow* Scorekeeper::statisticsWindow()
{
    if (!statistics) {
        statistics = new StatisticsWindow(history(), window);
        statistics->setWindowFlag(Qt::Window);
        // The record comes back later through recordRead, which emits watchRequested with it.
        connect(statistics, &StatisticsWindow::watchRequested, this, [this](qint64 id) { history().readRecord(id); });
        statistics->setHistoryKept(keepHistory);
    }
    return statistics;
}

// The history's thread writes what it was given before it ends with the
// program.
void Scorekeeper::programEnding(QByteArray resumableRecord)
{
    // An empty record means nothing to resume; any record given by setRecordOfGame is then kept.
    leftResumable = !resumableRecord.isEmpty();
    if (leftResumable)
        pendingRecord = std::move(resumableRecord);
    watch->stopped();
    // leftResumable is true only during watch->stopped() above, so only a game that ends within
    // that call is marked resumable.
    leftResumable = false;
}

void Scorekeeper::settleResumable(bool resumed)
{
    // With the history off this does nothing and opens no database.
    if (keepHistory)
        history().settleResumable(resumed);
}

void Scorekeeper::gameEnded(const PlayedGame& game)
{
    // When skipped, pendingRecord stays until gameStarting clears it.
    if (!keepHistory || !intoHistory)
        return;
    // Written on the history's own thread: the write waits for the disk,
    // the game's timers never do.
    PlayedGame withRecord = game;
    // The exchange empties pendingRecord, so a record goes into the history with one game only.
    withRecord.record = std::exchange(pendingRecord, {});
    withRecord.resumable = leftResumable;
    history().record(withRecord);
}
