// The main window's side of the game journal: what each input writes into
// it, the question at start-up, and the resume itself, which plays the
// journal's inputs on virtual time and lets the game go on in real time.
#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "Access.h"
#include "AnimatedGif.h"
#include "ComputerPlayers.h"
#include "GameJournal.h"
#include "MainWindow.h"
#include "RecordFormat.h"
#include "Scorekeeper.h"
#include "WinnerBox.h"

using namespace climbfall;

namespace {

// Picks the message for a journal that cannot be resumed from the kind of problem found. Newer and
// OtherProgram share one text, and every kind not named in the switch gets the "damaged" text.
QString refusalOf(const GameJournal::Unfinished& found)
{
    // The kept journal's path is shown with the platform's own separators, for example backslashes
    // on Windows.
    const QString kept = QDir::toNativeSeparators(found.keptAs);
    switch (found.problem.kind) {
    case record::Problem::Kind::Newer:
    case record::Problem::Kind::OtherProgram:
        return MainWindow::tr("The unfinished game cannot be resumed: it was played with another version of "
                              "Climbfall. Its journal has been kept as %1.")
            .arg(kept);
    case record::Problem::Kind::OtherBoard:
        return MainWindow::tr("The unfinished game cannot be resumed: it was played on another board. Its journal "
                              "has been kept as %1.")
            .arg(kept);
    case record::Problem::Kind::Unplayable:
        return MainWindow::tr("The unfinished game cannot be resumed: its journal does not fit the game. It has been "
                              "kept as %1.")
            .arg(kept);
    default:
        return MainWindow::tr("The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.")
            .arg(kept);
    }
}

}  // namespace

void MainWindow::keepJournal(const QString& folder)
{
    // Replaces any journal kept before; the old one is destroyed with its unique_ptr.
    journal = std::make_unique<GameJournal>(folder);
}

void MainWindow::gameStarting()
{
    // The scorekeeper hears of every start, whereas the journal only begins for a game played
    // here.
    keeper->gameStarting();
    // A resume replays its Start input through applyRecorded, which calls back here, so
    // `replaying` keeps that replay from opening a second journal. Network games and watched games
    // are not journalled either.
    if (!journal || replaying || network() || watching())
        return;
    record::Header header;
    header.program = CLIMBFALL_VERSION;
    header.board = record::boardFingerprint();
    // Seats are numbered from 1 to players() inclusive.
    for (int p = 1; p <= engine.players(); ++p)
        header.players.push_back({engine.nameOf(p), engine.colourOf(p)});
    header.rules = engine.rules();
    header.turn = engine.turn();
    header.firstWaitMs = engine.scheduler().interval(engine.timer.moveToken);
    header.dice = gameDice.state();
    header.pace = realTime->speed();
    // Empties the faces tapped before this game, so that the first Throw input carries only its
    // own faces.
    faceTap.take();
    journal->begin(header, engine.now());
}

void MainWindow::gameStopping()
{
    // The record goes into the history with the game, when one is kept.
    if (journal && !replaying && journal->active())
        keeper->setRecordOfGame(journal->finish(engine.now()));
    // Runs whether or not a record was handed over.
    keeper->gameStopped();
}

void MainWindow::journalObserve(const GameEvent& e)
{
    // Only a journal that is open and not being replayed takes inputs.
    if (!journal || replaying || !journal->active())
        return;
    // A throw is journalled with the faces that faceTap gathered since the last take, and a win
    // closes the journal without a time.
    if (e.type == GameEvent::Type::Throw)
        journal->add({.t = engine.now(), .type = record::InputType::Throw, .seat = e.player, .faces = faceTap.take()});
    else if (e.type == GameEvent::Type::Win)
        keeper->setRecordOfGame(journal->finish());
}

// Returns true when a box has been opened and start-up goes on from its answer, and false when
// there is no journal or nothing unfinished.
bool MainWindow::offerToResume()
{
    if (!journal)
        return false;
    std::optional<GameJournal::Unfinished> found = journal->findUnfinished();
    // The scorekeeper is settled at once when there is nothing to resume or the journal cannot be
    // resumed; otherwise it is settled by the player's answer.
    if (!found || !found->record)
        keeper->settleResumable(false);
    if (!found)
        return false;
    const QString title = tr("Unfinished game");
    if (!found->record) {
        auto* box = new QMessageBox(QMessageBox::Warning, title, refusalOf(*found), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("ResumeRefused"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Start-up goes on to the first settings only once the refusal has been dismissed.
        connect(box, &QMessageBox::finished, this, [this] { armFirstSettings(); });
        box->open();
        return true;
    }
    // Shared with the lambda below, because open() returns at once and the record must outlive
    // this function until the box is answered.
    auto record = std::make_shared<record::Record>(std::move(*found->record));
    auto* box = new QMessageBox(QMessageBox::Question, title,
                                tr("Resume the unfinished game of %1?").arg(playersOf(record->header)),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("ResumeGame"));
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, record](int answer) {
        keeper->settleResumable(answer == QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            resumeGame(*record);
        } else {
            // Declining throws the unfinished journal away, so it is not offered again.
            journal->discard();
            armFirstSettings();
        }
    });
    box->open();
    return true;
}

void MainWindow::resumeGame(const record::Record& record)
{
    // A record without inputs leaves the game as it is.
    if (record.inputs.empty())
        return;
    // Nothing of the way there is heard, animated or played by the computer;
    // the move log, the chances and the history follow it as they did.
    replaying = true;
    QAction* speech = accessibility->spokenCommentaryAction();
    // The current choice is read back from the action's checked state once the replay is over.
    accessibility->setSpokenCommentary(false);
    realTime->input([&] { record::setUp(engine, record.header); });
    // Each input is played at base plus its offset from the first input: with the first at t=1000
    // and another at t=4500, that one comes at base+3500.
    const Millis base = engine.now();
    const Millis first = record.inputs.front().t;
    for (const record::Input& input : record.inputs) {
        if (input.type == record::InputType::Throw)
            diceTap.push(input.faces);
        realTime->inputAt(base + (input.t - first), [&] { applyRecorded(record.header, input); });
    }
    // The dice carry on from the header's draw count plus the faces the record used: 10 drawn
    // before and 6 in the record continue at 16.
    gameDice.continueFrom(record.header.dice, record.header.dice.drawn + record::facesDrawn(record));
    // Drops the faces tapped during the replay, so the next real throw journals only its own.
    faceTap.take();
    // The journal reopens only if the game is still running, with base - first mapping the
    // record's times onto this run's clock.
    if (journal && engine.gameRunning())
        journal->resume(record, base - first);
    replaying = false;
    accessibility->setSpokenCommentary(speech && speech->isChecked());
    // Dice still rolling at that moment roll on from here.
    for (int die = 0; die < 2; ++die)
        if (engine.scene().dice[die].rolling)
            rollDie(die, engine.scene().dice[die].face);
    // Told in an input of its own, once `replaying` is off, so the computer players take up their
    // seats for the real-time game.
    realTime->input([this] { computer->seatsChanged(); });
}
