#include "GameWatch.h"

#include <QThread>

#include <algorithm>

#include "Game.h"

using climbfall::GameEvent;

int PlayedGame::throws() const
{
    int sum = 0;
    for (const PlayerRecord& player : players)
        sum += player.throws;
    return sum;
}

GameWatch::GameWatch(const climbfall::Game& game, QObject* parent)
    : QObject(parent), engine(game), calculate([](const climbfall::Position& position, const climbfall::Rules& rules) {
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
    // After a win nothing more is worked out: its result stands.
    const bool ask = on && !wanted && running && turnGiven && !current.players.empty();
    wanted = on;
    if (ask)
        askForChances(positionNow());
}

void GameWatch::gameStarted(const std::vector<bool>& computer)
{
    running = true;
    turnGiven = false;
    ++gameNumber;
    const int n = engine.players();
    where = {std::vector<int>(n, 0), std::vector<bool>(n, false), 1};
    current = PlayedGame{};
    current.started = QDateTime::currentDateTimeUtc();
    current.twoDice = engine.rules().twoDice;
    current.exactFinish = engine.rules().exactFinish;
    current.soundOn = engine.rules().soundOn;
    for (int p = 1; p <= n; ++p) {
        PlayerRecord player;
        player.name = QString::fromStdString(engine.nameOf(p));
        player.colour = engine.colourOf(p);
        player.computer = p <= static_cast<int>(computer.size()) && computer[p - 1];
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
        turnGiven = true;
        where = positionNow();
        if (wanted)
            askForChances(where);
        break;
    case GameEvent::Type::Throw:
        ++player.throws;
        for (int die = 0; die < event.diceCount && die < 2; ++die)
            if (event.dice[die] >= 1 && event.dice[die] <= 6)
                ++player.faces[static_cast<std::size_t>(event.dice[die] - 1)];
        break;
    case GameEvent::Type::Climb:
        ++player.ladders;
        break;
    case GameEvent::Type::Slide:
        ++player.snakes;
        break;
    case GameEvent::Type::Win:
        showResult(event.player);
        finish(PlayedGame::End::Won, event.player);
        break;
    case GameEvent::Type::Step:
    case GameEvent::Type::Effect:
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

// The game as it stands: its tokens, whose turn it is and who is to miss one.
climbfall::Position GameWatch::positionNow() const
{
    const int n = static_cast<int>(current.players.size());
    climbfall::Position position{std::vector<int>(n, 0), std::vector<bool>(n, false), engine.turn()};
    for (int p = 1; p <= n; ++p) {
        position.squares[p - 1] = engine.squareOf(p);
        position.missTurn[p - 1] = engine.missesTurn(p);
    }
    return position;
}

void GameWatch::askForChances(const climbfall::Position& position)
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
