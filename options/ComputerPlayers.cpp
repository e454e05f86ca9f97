#include "ComputerPlayers.h"

using climbfall::Game;

ComputerPlayers::ComputerPlayers(Game& game, Hooks hooks)
    : game(game),
      hooks(std::move(hooks)),
      throwTimer(game.scheduler().add(thinkingMs, [this] { throwTick(); })),
      newGameTimer(game.scheduler().add(winnerShownMs, [this] { newGameTick(); }))
{
}

void ComputerPlayers::restart(int id)
{
    // Counts from now even when it was already running (a game stopped and
    // started again inside the pause).
    game.scheduler().setEnabled(id, false);
    game.scheduler().setEnabled(id, true);
}

bool ComputerPlayers::computerToPlay() const
{
    const int player = game.turn();
    return game.gameRunning() && player >= 1 && player <= game.players()
           && hooks.playedByComputer(game.colourOf(player));
}

bool ComputerPlayers::demonstration() const
{
    if (game.players() < 2)
        return false;
    for (int p = 1; p <= game.players(); ++p)
        if (!hooks.playedByComputer(game.colourOf(p)))
            return false;
    return true;
}

void ComputerPlayers::turnBegan()
{
    if (computerToPlay())
        restart(throwTimer);
}

void ComputerPlayers::seatsChanged()
{
    if (game.scene().comDiceEnabled && computerToPlay())
        restart(throwTimer);
}

void ComputerPlayers::winnerShown()
{
    if (demonstration())
        restart(newGameTimer);
}

void ComputerPlayers::throwTick()
{
    game.scheduler().setEnabled(throwTimer, false);
    // The player may have thrown meanwhile, or "Stop" ended the game.
    if (game.scene().comDiceEnabled && computerToPlay())
        game.throwDice();
}

void ComputerPlayers::newGameTick()
{
    game.scheduler().setEnabled(newGameTimer, false);
    // Closed by hand, the box ends the demonstration like "Stop" does.
    if (!hooks.winnerBoxOpen() || !demonstration())
        return;
    hooks.hideWinnerBox();
    game.closeWinnerBox();
    game.start();
}
