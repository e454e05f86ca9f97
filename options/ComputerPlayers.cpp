#include "ComputerPlayers.h"

#include "GameEvents.h"

using climbfall::Game;
using climbfall::GameEvent;

ComputerPlayers::ComputerPlayers(const Game& game, PlayerInput& input, GameEvents& events, Hooks hooks)
    : game(game),
      input(input),
      hooks(std::move(hooks)),
      thinking(input.addPause([this] { throwIfStillToPlay(); })),
      winnerShown(input.addPause([this] { startNextGame(); }))
{
    QObject::connect(&events, &GameEvents::happened, &events, [this](const GameEvent& event) { observe(event); });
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

void ComputerPlayers::observe(const GameEvent& event)
{
    // A turn has begun ("Throw the dice" is enabled), or the winner's box
    // is about to open.
    if (event.type == GameEvent::Type::Turn && computerToPlay())
        input.beginPause(thinking, thinkingMs);
    else if (event.type == GameEvent::Type::Announce && demonstration())
        input.beginPause(winnerShown, winnerShownMs);
}

void ComputerPlayers::seatsChanged()
{
    if (game.scene().comDiceEnabled && computerToPlay())
        input.beginPause(thinking, thinkingMs);
}

void ComputerPlayers::throwIfStillToPlay()
{
    // The player may have thrown meanwhile, or "Stop" ended the game.
    if (game.scene().comDiceEnabled && computerToPlay())
        input.press(PlayerInput::Button::Throw);
}

void ComputerPlayers::startNextGame()
{
    // Closed by hand, the box ends the demonstration like "Stop" does.
    if (!hooks.winnerBoxOpen() || !demonstration())
        return;
    input.press(PlayerInput::Button::CloseWinnerBox);
    input.press(PlayerInput::Button::Start);
}
