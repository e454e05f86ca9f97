#include "GameWatch.h"

#include <QThread>

#include <algorithm>

using climbfall::GameEvent;
using climbfall::board::Effect;

int PlayedGame::throws() const
{
    int sum = 0;
    for (const PlayerRecord& player : players)
        sum += player.throws;
    return sum;
}

GameWatch::GameWatch(QObject* parent)
    : QObject(parent), calculate([](const climbfall::Position& position, const climbfall::Rules& rules) {
          return climbfall::winningChances(position, rules, 1e-12);
      })
{
}

GameWatch::~GameWatch()
{
    if (worker) {
        worker->quit();
        worker->wait();
        delete workerContext;
    }
}

void GameWatch::setChancesWanted(bool on)
{
    const bool ask = on && !wanted && running && turnGiven;
    wanted = on;
    if (ask)
        askForChances();
}

void GameWatch::gameStarted(const Setup& setup)
{
    running = true;
    turnGiven = false;
    playAgain = false;
    ++gameNumber;
    const std::size_t n = setup.names.size();
    where = {std::vector<int>(n, 0), std::vector<bool>(n, false), 1};
    current = PlayedGame{};
    current.started = QDateTime::currentDateTimeUtc();
    current.twoDice = setup.twoDice;
    current.exactFinish = setup.exactFinish;
    current.soundOn = setup.soundOn;
    for (std::size_t i = 0; i < n; ++i) {
        PlayerRecord player;
        player.name = setup.names[i];
        player.colour = i < setup.colours.size() ? setup.colours[i] : static_cast<int>(i) + 1;
        player.computer = i < setup.computer.size() && setup.computer[i];
        current.players.push_back(player);
    }
}

void GameWatch::observe(const GameEvent& event)
{
    // After a win the record is gone and nothing more is counted.
    const int n = static_cast<int>(current.players.size());
    if (!running || event.player < 1 || event.player > n)
        return;
    const int i = event.player - 1;
    PlayerRecord& player = current.players[i];
    switch (event.type) {
    case GameEvent::Type::Turn:
        nextTurn(event.player);
        break;
    case GameEvent::Type::Throw:
        ++player.throws;
        for (int die = 0; die < event.diceCount && die < 2; ++die)
            if (event.dice[die] >= 1 && event.dice[die] <= 6)
                ++player.faces[static_cast<std::size_t>(event.dice[die] - 1)];
        break;
    case GameEvent::Type::Step:
        where.squares[i] = event.square;
        break;
    case GameEvent::Type::Climb:
        ++player.ladders;
        where.squares[i] = event.to;
        break;
    case GameEvent::Type::Slide:
        ++player.snakes;
        where.squares[i] = event.to;
        break;
    case GameEvent::Type::Effect:
        if (event.effect == Effect::MissTurn)
            where.missTurn[i] = true;
        else if (event.effect == Effect::PlayAgain)
            playAgain = true;
        break;
    case GameEvent::Type::Win:
        showResult(event.player);
        finish(PlayedGame::End::Won, event.player);
        break;
    case GameEvent::Type::Refused:
    case GameEvent::Type::Announce:
        break;
    }
}

void GameWatch::stopped()
{
    if (!running)
        return;
    if (current.throws() > 0)
        finish(PlayedGame::End::Stopped, 0);
    running = false;
    emit gameClosed();
}

// The engine's own hand-over: past the mover unless he plays again, and past
// everyone who misses a turn, whose flag that uses up.
void GameWatch::nextTurn(int player)
{
    const int n = static_cast<int>(where.squares.size());
    if (turnGiven) {
        int next = where.next;
        if (!playAgain)
            next = next % n + 1;
        for (int passed = 0; where.missTurn[next - 1] && passed < n; ++passed) {
            where.missTurn[next - 1] = false;
            next = next % n + 1;
        }
    }
    turnGiven = true;
    playAgain = false;
    where.next = player;
    where.missTurn[player - 1] = false;
    if (wanted)
        askForChances();
}

void GameWatch::askForChances()
{
    if (!worker) {
        worker = new QThread(this);
        worker->setObjectName(QStringLiteral("chances"));
        workerContext = new QObject;
        workerContext->moveToThread(worker);
        worker->start(QThread::LowPriority);
    }
    const int number = gameNumber;
    const quint64 ask = ++asks;
    const climbfall::Position position = where;
    const climbfall::Rules rules{.twoDice = current.twoDice, .exactFinish = current.exactFinish};
    const Calculator calculator = calculate;
    QMetaObject::invokeMethod(
        workerContext,
        [this, number, ask, position, rules, calculator] {
            std::vector<double> chances = calculator(position, rules);
            // The watch outlives its thread, which it stops and waits for.
            QMetaObject::invokeMethod(
                this, [this, number, ask, chances] { chancesWorkedOut(number, ask, chances); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void GameWatch::chancesWorkedOut(int number, quint64 ask, const std::vector<double>& chances)
{
    if (number != gameNumber || chances.size() != current.players.size())
        return;
    // Every position the game passed through counts towards its lowest point,
    // even one whose answer comes after a later question.
    for (std::size_t i = 0; i < chances.size(); ++i) {
        PlayerRecord& player = current.players[i];
        if (player.startChance < 0)
            player.startChance = chances[i];
        player.lowestChance = player.lowestChance < 0 ? chances[i] : std::min(player.lowestChance, chances[i]);
    }
    if (ask == asks && running)
        emit chancesReady(QList<double>(chances.begin(), chances.end()));
}

// A game won is decided: what was worked out before the winning move is
// out of date, and an answer still on its way is dropped (see finish()).
void GameWatch::showResult(int winner)
{
    if (!wanted)
        return;
    QList<double> result(static_cast<qsizetype>(current.players.size()), 0.0);
    result[winner - 1] = 1.0;
    emit chancesReady(result);
}

void GameWatch::finish(PlayedGame::End end, int winner)
{
    current.end = end;
    current.winner = winner;
    current.ended = QDateTime::currentDateTimeUtc();
    emit gameEnded(current);
    // After a win, "Stop" closes the winner's box: nothing more to record.
    current.players.clear();
}
