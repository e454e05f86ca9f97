/*
 * Turns each game event into sentences sent out through said(). observe() sorts events by type. A
 * Throw, or a Forward or Back square, opens a pending Move whose stepsLeft counts down with each
 * Step of that player, and finishMove() tells the move when it reaches zero, or on a Win. Each
 * turn sentence first tells the turns lost to Miss a turn, found by walking the seats on from
 * lastTurn. newGame() sets the names and count and clears the flags and pending move, but lastTurn
 * carries over.
 */
#include "Commentary.h"

#include "Board.h"

using climbfall::GameEvent;
using climbfall::maxPlayers;
namespace board = climbfall::board;

Commentary::Commentary(QObject* parent) : QObject(parent) {}

void Commentary::newGame(const QStringList& players)
{
    // Names past maxPlayers are dropped. Seats past playerCount get empty names, so name() falls
    // back to "Player n" for them.
    playerCount = std::min(static_cast<int>(players.size()), maxPlayers);
    for (int i = 1; i <= maxPlayers; ++i)
        names[i] = i <= playerCount ? players[i - 1] : QString();
    missTurn.fill(false);
    playAgain = false;
    move = {};
}

void Commentary::observe(const GameEvent& e)
{
    switch (e.type) {
    case GameEvent::Type::Turn:
        turn(e);
        break;
    case GameEvent::Type::Throw:
        // The total thrown is both the number of steps to wait for and the number told. A new
        // throw replaces any move still untold.
        move = {Move::Kind::Throw, e.player, e.total, e.total, {e.dice[0], e.dice[1]}, e.diceCount, false};
        break;
    case GameEvent::Type::Step:
        step(e);
        break;
    case GameEvent::Type::Effect:
        effect(e);
        break;
    case GameEvent::Type::Climb:
        say(tr("Ladder: %1 climbs from %2 to %3.").arg(name(e.player)).arg(e.from).arg(e.to));
        break;
    case GameEvent::Type::Slide:
        say(tr("Snake: %1 slides down from %2 to %3.").arg(name(e.player)).arg(e.from).arg(e.to));
        break;
    case GameEvent::Type::Refused:
        // A refused throw has no steps to wait for, so it is told at once and the pending move is
        // cleared.
        say(tr("%1 but needs the exact number to finish, and stays on %2.").arg(thrown(move)).arg(e.square));
        move = {};
        break;
    case GameEvent::Type::Win:
        // Reaching 100 with steps left over ends the move there.
        if (move.kind != Move::Kind::None) {
            // A win ends the move on 100 however many steps were still counted, so it is never
            // told as a bounce.
            move.bounced = false;
            finishMove(100);
        }
        say(tr("%1 wins the game.").arg(name(e.player)));
        break;
    case GameEvent::Type::Announce:
        break;  // the winner's box says it, and is named for it
    }
}

void Commentary::turn(const GameEvent& e)
{
    // A name carried by the turn event only fills a seat that is still unnamed, so names from
    // newGame() are kept.
    if (!e.text.empty() && e.player >= 1 && e.player <= maxPlayers && names[e.player].isEmpty())
        names[e.player] = QString::fromStdString(e.text);
    // The game passes over a player whose turn is lost without a word;
    // walking the same way from the last turn finds who that was.
    if (playerCount > 0) {
        // For example, with 3 players, last turn 3 and no Play again, the walk starts at 4 and
        // wraps to 1. If seat 1 was flagged, it is told, cleared, and the walk goes on to 2. After
        // Play again the walk starts at the same seat.
        int player = playAgain ? lastTurn : lastTurn + 1;
        if (player > playerCount || player < 1)
            player = 1;
        // Each flag is cleared as it is told, so the walk passes each seat at most once.
        while (missTurn[player]) {
            missTurn[player] = false;
            say(tr("%1 misses a turn.").arg(name(player)));
            if (++player > playerCount)
                player = 1;
        }
    }
    playAgain = false;
    lastTurn = e.player;
    say(tr("%1's turn.").arg(name(e.player)));
}

void Commentary::step(const GameEvent& e)
{
    // Steps with no pending move, or by another player's token, are ignored.
    if (move.kind == Move::Kind::None || move.player != e.player)
        return;
    --move.stepsLeft;
    // Reaching 100 with steps still to go marks a bounce. The rest of the steps walk back, and the
    // move is told at the square where they end.
    if (e.square == 100 && move.stepsLeft > 0)
        move.bounced = true;
    if (move.stepsLeft <= 0)
        finishMove(e.square);
}

void Commentary::effect(const GameEvent& e)
{
    using board::Effect;
    // The Forward or Back count comes from the board's data for the landing square, not from the
    // event.
    const int count = board::effectOf(e.square).number;
    switch (e.effect) {
    case Effect::Forward:
        move = {Move::Kind::Forward, e.player, count, count, {0, 0}, 0, false};
        break;
    case Effect::Back:
        move = {Move::Kind::Back, e.player, count, count, {0, 0}, 0, false};
        break;
    case Effect::MissTurn:
        // The flag is told again as "misses a turn" when turn() next walks to this seat.
        missTurn[e.player] = true;
        say(tr("%1 lands on Miss a turn.").arg(name(e.player)));
        break;
    case Effect::PlayAgain:
        playAgain = true;
        say(tr("%1 lands on Play again.").arg(name(e.player)));
        break;
    case Effect::Ladder:
    case Effect::Snake:
    case Effect::Plain:
        break;  // a climb and a slide are told when they end
    }
}

void Commentary::finishMove(int square)
{
    // The move is cleared before it is told, so it is told once. Steps after it are ignored until
    // a new move starts.
    const Move done = move;
    move = {};
    switch (done.kind) {
    case Move::Kind::Throw:
        if (done.bounced)
            say(tr("%1 reaches 100 and bounces back to %2.").arg(thrown(done)).arg(square));
        else
            say(tr("%1 and moves to %2.").arg(thrown(done)).arg(square));
        break;
    case Move::Kind::Forward:
        say(tr("Forward %1: %2 moves on to %3.").arg(done.number).arg(name(done.player)).arg(square));
        break;
    case Move::Kind::Back:
        say(tr("Back %1: %2 moves back to %3.").arg(done.number).arg(name(done.player)).arg(square));
        break;
    case Move::Kind::None:
        break;
    }
}

// The start of a sentence about a throw; two dice end in a comma, so that
// what follows reads on.
QString Commentary::thrown(const Move& m) const
{
    // For example, dice 3 and 4 give "Ann throws 3 and 4, 7 in all," which finishMove() follows
    // with "and moves to 12."
    if (m.diceCount == 2)
        return tr("%1 throws %2 and %3, %4 in all,").arg(name(m.player)).arg(m.dice[0]).arg(m.dice[1]).arg(m.number);
    return tr("%1 throws %2").arg(name(m.player)).arg(m.number);
}

QString Commentary::name(int player) const
{
    // A seat out of range or unnamed is told as "Player n", so an event with player 0 reads
    // "Player 0".
    if (player >= 1 && player <= maxPlayers && !names[player].isEmpty())
        return names[player];
    return tr("Player %1").arg(player);
}

void Commentary::say(const QString& sentence)
{
    emit said(sentence);
}
