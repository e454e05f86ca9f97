// The main window's side of game records watched again and saved: the
// playback in its own game, the small window beside it, "Save the game as…".
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include "GameJournal.h"
#include "MainWindow.h"
#include "RecordFormat.h"
#include "RecordPlayback.h"
#include "Scorekeeper.h"
#include "UserOptions.h"
#include "WatchControls.h"
#include "WinnerBox.h"

using namespace climbfall;

namespace {

// An empty file name means the record came from the history. Damaged and OtherProgram, like any
// kind not named, fall through to the "damaged" text after the switch.
QString refusalOf(const QString& file, const record::Problem& problem)
{
    if (file.isEmpty())
        return MainWindow::tr("This game of the history cannot be watched again: its record does not play.");
    // Only the file's name is shown, not its folder.
    const QString name = QFileInfo(file).fileName();
    switch (problem.kind) {
    case record::Problem::Kind::Unreadable: return MainWindow::tr("The game in %1 cannot be read.").arg(name);
    case record::Problem::Kind::Foreign: return MainWindow::tr("%1 is not a Climbfall game.").arg(name);
    case record::Problem::Kind::Newer:
        return MainWindow::tr("The game in %1 was saved by a newer version of Climbfall.").arg(name);
    case record::Problem::Kind::Truncated: return MainWindow::tr("The game in %1 was cut short.").arg(name);
    case record::Problem::Kind::OtherBoard:
        return MainWindow::tr("The game in %1 was played on another board.").arg(name);
    case record::Problem::Kind::Unplayable:
        return MainWindow::tr("The game in %1 does not fit the game's rules.").arg(name);
    case record::Problem::Kind::Damaged:
    case record::Problem::Kind::OtherProgram: break;
    }
    return MainWindow::tr("The game in %1 is damaged.").arg(name);
}

}  // namespace

QString MainWindow::playersOf(const record::Header& header)
{
    // Joins the names as "A, B and C"; with two players the result is "A and B".
    QStringList names;
    for (const Player& player : header.players)
        names << QString::fromStdString(player.name);
    const QString last = names.takeLast();
    return tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

void MainWindow::buildWatching()
{
    // Playback makes its inputs through applyRecorded, the same path a resume uses.
    playback = new RecordPlayback(engine, diceTap,
                                  [this](const record::Header& header, const record::Input& input) {
                                      applyRecorded(header, input);
                                  },
                                  this);
    connect(playback, &RecordPlayback::finished, this, [this] {
        if (watchPanel)
            watchPanel->ended(!engine.winner().empty());
    });
    connect(keeper, &Scorekeeper::watchRequested, this, [this](const QByteArray& record) { watchText(record); });
}

// As the window's own buttons make them.
void MainWindow::applyRecorded(const record::Header& header, const record::Input& input)
{
    // Start calls gameStarting before the press, and Stop and Close call gameStopping before the
    // engine changes, so the scorekeeper and the journal see the game as the window's buttons
    // leave it.
    switch (input.type) {
    case record::InputType::Start:
        gameStarting();
        record::pressStart(engine, header);
        break;
    case record::InputType::Throw: engine.throwDice(); break;
    case record::InputType::Stop:
        gameStopping();
        engine.stop();
        break;
    case record::InputType::Close:
        gameStopping();
        winnerBox->hide();
        engine.closeWinnerBox();
        break;
    }
}

bool MainWindow::watching() const
{
    return watchPanel && watchPanel->isVisible();
}

bool MainWindow::watch(record::Record record)
{
    // Refuses an empty record, a game in play or a network game; the caller then shows why.
    if (record.inputs.empty() || engine.gameRunning() || network())
        return false;
    // The panel is created once and reused for every later watch.
    if (!watchPanel) {
        watchPanel = new WatchControls(this);
        connect(watchPanel, &WatchControls::paceChosen, this, &MainWindow::setPace);
        connect(watchPanel, &WatchControls::stopWatching, this, &MainWindow::watchEnded);
    }
    watchPanel->watching(playersOf(record.header), realTime->speed());
    // Placed inside the main window's top-right corner, shifted left by the panel's own width.
    watchPanel->move(frameGeometry().topRight() - QPoint(watchPanel->sizeHint().width(), 0));
    watchPanel->show();
    keeper->keepInHistory(false);  // it is there already, or it was never this player's
    // RecordPlayback::play must be called from within a driver input.
    realTime->input([&] { playback->play(std::move(record)); });
    // Clearing what was last drawn makes render repaint every control.
    shown.reset();
    render();
    return true;
}

bool MainWindow::watchFile(const QString& fileName, std::function<void()> refusedThen)
{
    QFile file(fileName);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.read(static_cast<qint64>(record::maxRecordBytes) + 1);
    std::optional<record::Problem> unreadable;
    // A file that did not open or failed while reading becomes an Unreadable problem carrying Qt's
    // error text.
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        unreadable = record::Problem{record::Problem::Kind::Unreadable, 0, file.errorString().toStdString()};
    return watchText(text, fileName, std::move(refusedThen), unreadable);
}

bool MainWindow::watchText(const QByteArray& text, const QString& fileName, std::function<void()> refusedThen,
                           std::optional<record::Problem> unreadable)
{
    record::ReadResult read;
    // A problem found while reading the file skips parsing; the result then has no record.
    if (unreadable)
        read.problem = *unreadable;
    else
        read = record::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                            record::Reading::Whole);
    if (read.record)
        if (std::optional<record::Problem> problem = record::checkPlayable(*read.record)) {
            read.problem = *problem;
            read.record.reset();
        }
    if (read.record && watch(std::move(*read.record)))
        return true;
    // A record that is still present here was refused by watch(); only an unplayable one is
    // logged.
    if (!read.record)
        qWarning("%s cannot be played: %s", qUtf8Printable(fileName), record::describe(read.problem).c_str());
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Watch a game"),
                                read.record ? tr("A game can be watched once the game in play is over.")
                                            : refusalOf(fileName, read.problem),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("WatchRefused"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // refusedThen runs once the box is dismissed, whatever the answer.
    if (refusedThen)
        connect(box, &QMessageBox::finished, this, [refusedThen] { refusedThen(); });
    box->open();
    return false;
}

void MainWindow::stopWatching()
{
    if (watchPanel && watchPanel->isVisible())
        watchPanel->reject();  // which ends the watching
}

void MainWindow::watchEnded()
{
    // Playback stops inside a driver input, like every other change to the game.
    realTime->input([this] {
        playback->stop();
        // A game saved part-way stops where its record does.
        if (engine.gameRunning()) {
            winnerBox->hide();
            keeper->gameStopped();
            engine.stop();
        }
    });
    // History keeping, turned off for watching, is turned back on.
    keeper->keepInHistory(true);
    // The panel may have changed the pace through paceChosen, so the player's own choice is
    // restored.
    setPace(choices->speed());
    shown.reset();  // every button is drawn anew
    render();
}

QByteArray MainWindow::gameToSave() const
{
    // While watching, the watched record is written out again rather than the journal.
    if (watching() && playback->played())
        return QByteArray::fromStdString(record::write(*playback->played()));
    // A game over the network is the host's record, not kept here.
    return journal && !network() ? journal->gameSoFar() : QByteArray();
}

bool MainWindow::saveGame(const QString& fileName)
{
    // An empty record means there is nothing to save; false is returned and the file is left
    // alone.
    const QByteArray record = gameToSave();
    if (record.isEmpty())
        return false;
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and commit() replaces the target only on full success,
    // so a failed save leaves the old file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(record) == record.size() && file.commit();
}

void MainWindow::chooseSaveFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name is the current date and time in the Documents folder, for example
    // "<Documents>/yyyy-MM-dd HH.mm.climbfall" in that format.
    const QString suggested = QStringLiteral("%1/%2.climbfall")
                                  .arg(folder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm")));
    auto* dialog = new QFileDialog(this, tr("Save the game as"), suggested, tr("Climbfall games (*.climbfall)"));
    dialog->setObjectName(QStringLiteral("SaveGameDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("climbfall"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Taken now: the game may go on while the dialog is up.
    const QByteArray record = gameToSave();
    // A failed open, short write or commit shows QSaveFile's error text; success says nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [this, record](const QString& fileName) {
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly) && file.write(record) == record.size() && file.commit())
            return;
        QMessageBox::warning(this, tr("Save the game as"),
                             tr("The game could not be saved in %1: %2").arg(fileName, file.errorString()));
    });
    // Opened without blocking, so the game and the window go on while the dialog is up.
    dialog->open();
}
