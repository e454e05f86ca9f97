/*
 * Ties a game to a GameWatch, a ChancesPanel over the board, the history and the statistics
 * window. Two stored settings, showing chances and keeping a history, are read at construction and
 * written back on each menu toggle. Together they decide whether the watch works out chances.
 * gameStarting hands the watch the players' setup and fills the panel; gameEnded queues the
 * history write. The History and the StatisticsWindow are created only when first needed.
 */
#include "Scorekeeper.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "ChancesPanel.h"
#include "PlayerColours.h"
#include "Game.h"
#include "History.h"
#include "StatisticsWindow.h"
#include "Twips.h"

namespace {
const char* const showChancesKey = "chances/show";
const char* const keepHistoryKey = "history/keep";
}  // namespace

Scorekeeper::Scorekeeper(QWidget* board, QWidget* window, QString historyFolder)
    : QObject(window), window(window), historyFolder(std::move(historyFolder)), watch(new GameWatch(this)),
      panel(new ChancesPanel(board))
{
    // Under the resting dice, across the panel right of the board.
    panel->setGeometry(twips::rect(12960, 9420, 4815, 2100));
    // Stays hidden until gameStarting, or a toggle during a running game, shows it.
    panel->hide();
    const QSettings settings;
    showChances = settings.value(QString::fromLatin1(showChancesKey), false).toBool();
    keepHistory = settings.value(QString::fromLatin1(keepHistoryKey), false).toBool();
    // Tells the watch at once whether the stored settings want chances.
    chancesWantedChanged();

    connect(watch, &GameWatch::chancesReady, panel, &ChancesPanel::showChances);
    connect(watch, &GameWatch::gameEnded, this, &Scorekeeper::gameEnded);
    // The panel goes away with the game it describes.
    connect(watch, &GameWatch::gameClosed, panel, &QWidget::hide);
}

Scorekeeper::~Scorekeeper() = default;

void Scorekeeper::addActions(QMenu* menu)
{
    showChancesAction = menu->addAction(tr("Show chances"));
    showChancesAction->setObjectName(QStringLiteral("mnuShowChances"));
    showChancesAction->setCheckable(true);
    // Checked before the connect, so restoring the stored choice does not write it back through
    // setShowChances.
    showChancesAction->setChecked(showChances);
    connect(showChancesAction, &QAction::toggled, this, &Scorekeeper::setShowChances);

    keepHistoryAction = menu->addAction(tr("Keep a game history"));
    keepHistoryAction->setObjectName(QStringLiteral("mnuKeepHistory"));
    keepHistoryAction->setCheckable(true);
    keepHistoryAction->setChecked(keepHistory);
    connect(keepHistoryAction, &QAction::toggled, this, &Scorekeeper::setKeepHistory);

    QAction* statisticsAction = menu->addAction(tr("Statistics…"));
    statisticsAction->setObjectName(QStringLiteral("mnuStatistics"));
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
    QSettings().setValue(QString::fromLatin1(showChancesKey), on);
    // Guarded because addActions may not have run yet; setChecked with an unchanged value emits no
    // toggled, so a toggle from the action itself does not loop.
    if (showChancesAction)
        showChancesAction->setChecked(on);
    // Shown only while a game runs, so switching it on between games leaves the panel hidden until
    // the next game starts.
    panel->setVisible(on && watch->gameRunning());
    chancesWantedChanged();
}

void Scorekeeper::setKeepHistory(bool on)
{
    keepHistory = on;
    QSettings().setValue(QString::fromLatin1(keepHistoryKey), on);
    if (keepHistoryAction)
        keepHistoryAction->setChecked(on);
    chancesWantedChanged();
}

// The history keeps the winner's chances, so it needs them worked out too.
void Scorekeeper::chancesWantedChanged()
{
    watch->setChancesWanted(showChances || keepHistory);
}

void Scorekeeper::gameStarting(const climbfall::Game& game)
{
    GameWatch::Setup setup;
    QList<ChancesPanel::Player> rows;
    for (int p = 1; p <= game.players(); ++p) {
        const QString name = QString::fromStdString(game.nameOf(p));
        setup.names.push_back(name);
        setup.colours.push_back(game.colourOf(p));
        // With playedByComputer unset, every seat counts as human.
        setup.computer.push_back(playedByComputer && playedByComputer(game.colourOf(p)));
        rows.append({name, playerColour(game.colourOf(p))});
    }
    setup.twoDice = game.rules().twoDice;
    setup.exactFinish = game.rules().exactFinish;
    setup.soundOn = game.rules().soundOn;
    pendingRecord.clear();  // of a game that ended before its first throw
    watch->gameStarted(setup);
    panel->setPlayers(rows);
    panel->setVisible(showChances);
}

History& Scorekeeper::history()
{
    // Built on first use, from the folder given at construction, or from History::defaultFolder()
    // when that was empty.
    if (!historyStore)
        historyStore = std::make_unique<History>(historyFolder.isEmpty() ? History::defaultFolder() : historyFolder);
    return *historyStore;
}

StatisticsWindow* Scorekeeper::statisticsWindow()
{
    if (!statistics) {
        statistics = new StatisticsWindow(history(), window);
        // Owned by the main window but shown as its own top-level window.
        statistics->setWindowFlag(Qt::Window);
        connect(statistics, &StatisticsWindow::watchRequested, this,
                [this](qint64 id) { emit watchRequested(history().recordOf(id)); });
    }
    return statistics;
}

void Scorekeeper::gameEnded(const PlayedGame& game)
{
    // Nothing is written unless a history is kept and intoHistory is set.
    if (!keepHistory || !intoHistory)
        return;
    // Written once the engine's handler has returned: the write waits for the
    // disk, the game's timers never do.
    QMetaObject::invokeMethod(
        this,
        [this, game, record = std::exchange(pendingRecord, {})] {
            // pendingRecord was emptied by std::exchange when this was queued, so the next game
            // starts clean even before this write runs.
            const bool written = history().record(game, record);
            // A hidden window is not refreshed here; showing it refreshes it anyway.
            if (statistics && statistics->isVisible())
                statistics->refresh();
            // Tells listeners whether the write reached the disk.
            emit recorded(written);
        },
        Qt::QueuedConnection);
}
