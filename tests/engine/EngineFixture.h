// A game on virtual time with chosen dice and a port that remembers what it
// was asked to play and show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Board.h"
#include "Game.h"
#include "ScriptedRandom.h"

namespace climbfall::testing {

struct Sound {
    Millis t;
    std::string file;
};

class RecordingPort : public GamePort {
public:
    Scheduler* clock = nullptr;
    std::vector<Sound> sounds;
    std::vector<std::pair<int, int>> rolls;  // die, face
    std::vector<std::string> winners;
    std::vector<GameEvent> events;
    std::vector<Millis> eventTimes;

    void playSound(std::string_view file) override { sounds.push_back({clock->now(), std::string(file)}); }
    void rollDie(int die, int face) override { rolls.emplace_back(die, face); }
    void showWinner(const std::string& caption) override { winners.push_back(caption); }
    void event(const GameEvent& e) override
    {
        events.push_back(e);
        eventTimes.push_back(clock->now());
    }

    std::vector<std::string> soundFiles() const
    {
        std::vector<std::string> files;
        for (const auto& s : sounds)
            files.push_back(s.file);
        return files;
    }
    std::vector<const GameEvent*> eventsOf(GameEvent::Type type) const
    {
        std::vector<const GameEvent*> found;
        for (const auto& e : events)
            if (e.type == type)
                found.push_back(&e);
        return found;
    }
};

struct Table {
    RecordingPort port;
    ScriptedRandom dice;
    Game game{port, dice};

    explicit Table(int players = 2)
    {
        port.clock = &game.scheduler();
        std::vector<Player> seated;
        for (int p = 1; p <= players; ++p)
            seated.push_back({"Player " + std::to_string(p), p});
        game.setPlayers(seated);
        game.colourTokens();
        game.placeDice();
    }

    // Puts a player's token on a square at its resting position, as if it had walked there.
    void place(int player, int square) { game.placeToken(player, square); }

    // "Throw the dice" is off, as while a token moves.
    void midMove() { game.view.comDiceEnabled = false; }

    void advanceBy(Millis ms) { game.scheduler().advanceTo(game.now() + ms); }

    // Runs the clock until "Throw the dice" is enabled again or nothing is left to run.
    void settle(Millis limit = 120000)
    {
        const Millis end = game.now() + limit;
        while (!game.scene().comDiceEnabled && game.scheduler().anyEnabled() && game.now() < end)
            game.scheduler().advanceTo(std::min(game.scheduler().nextDue(), end));
    }

    // Throws the given faces and lets the move and its effects play out.
    void play(std::initializer_list<int> faces)
    {
        dice.push(faces);
        port.sounds.clear();
        game.throwDice();
        settle();
    }
};

}  // namespace climbfall::testing

// The rules with one of them changed, for Game::setRules.
inline climbfall::Rules withRule(climbfall::Rules rules, bool climbfall::Rules::*rule, bool on)
{
    rules.*rule = on;
    return rules;
}
