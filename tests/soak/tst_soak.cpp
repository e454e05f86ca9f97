// Thousands of games on virtual time with random players and options, where
// "Stop", "Start", the settings between games and the winner's box strike at
// random moments. After every tick the game's invariants must hold.
//
// CLIMBFALL_SOAK_GAMES sets how many games (default 2000); a failure prints
// its seed, and CLIMBFALL_SOAK_SEED=<seed> replays that one game.
#include <QtTest>

#include <random>

#include "Board.h"
#include "Game.h"
#include "ScriptedRandom.h"

using namespace climbfall;

namespace {

class QuietPort : public GamePort {
public:
    bool boxShown = false;
    // A climb or slide end may put a token off its resting position: after the
    // slide from 17 it stands 52 twips low, and what follows keeps or shifts that.
    std::array<float, maxPlayers + 1> topDeviation{};
    std::string fault;

    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override { boxShown = true; }
    void event(const GameEvent& e) override
    {
        if (e.type != GameEvent::Type::Climb && e.type != GameEvent::Type::Slide)
            return;
        if (e.left != board::restingLeft(e.to))
            fault = "a climb or slide ended off its square's Left";
        topDeviation[e.player] = e.top - board::restingTop(e.to);
        if (topDeviation[e.player] != 0 && topDeviation[e.player] != 52 && topDeviation[e.player] != -8)
            fault = "a climb or slide ended at an unknown Top deviation";
    }
};

struct Soak {
    std::mt19937_64 rng;
    QuietPort port;
    ScriptedRandom dice;
    Game game{port, dice};
    std::string fault;

    explicit Soak(std::uint64_t seed) : rng(seed), dice(seed ^ 0x5eed) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // What the settings dialog's OK does between games.
    void applyRandomSettings()
    {
        const int count = pick(2, 6);
        std::vector<int> seats{1, 2, 3, 4, 5, 6};
        std::shuffle(seats.begin(), seats.end(), rng);
        std::sort(seats.begin(), seats.begin() + count);
        std::vector<Player> players;
        for (int p = 1; p <= count; ++p)
            players.push_back({"Player " + std::to_string(p), seats[p - 1]});
        Rules rules;
        rules.twoDice = chance(0.5);
        rules.exactFinish = chance(0.5);
        rules.soundOn = chance(0.5);
        game.setPlayers(players);
        game.setRules(rules);
        game.settingsClosed(true);
    }

    void check(bool condition, const char* what)
    {
        if (!condition && fault.empty())
            fault = what;
    }

    void checkInvariants()
    {
        const bool running = game.gameRunning();
        if (!running)
            check(!game.scheduler().anyEnabled(), "a game timer is on after Stop");
        if (running)
            check(game.turn() >= 1 && game.turn() <= game.players(),
                  "currentPlayer left 1..playerCount during a game");
        for (int p = 1; p <= maxPlayers; ++p) {
            check(game.squareOf(p) >= 0 && game.squareOf(p) <= 100, "a square outside 0..100");
            if (p > game.players()) {
                check(!game.scene().tokens[p].visible && !game.scene().icons[p].visible,
                      "a player above playerCount is shown");
                // Left-overs of an earlier, larger game may stay; nothing may change them.
                check(!running || outsider(p) == outsiderAtStart[p], "a player above playerCount was touched");
            }
        }
        if (running && game.scene().comDiceEnabled)
            checkTokensAtRest();
        if (!port.fault.empty())
            check(false, port.fault.c_str());
    }

    void checkTokensAtRest()
    {
        for (int p = 1; p <= game.players(); ++p) {
            const int square = game.squareOf(p);
            float left = game.scene().tokens[p].left, top = game.scene().tokens[p].top;
            const Shift shift = game.shiftOf(p);
            top += shift == Shift::Up ? 240 : shift == Shift::Down ? -240 : 0;
            left += shift == Shift::Left ? 240 : shift == Shift::Right ? -240 : 0;
            check(left == board::restingLeft(square), "a token at rest is off its square's Left");
            check(top == board::restingTop(square) + (square == 0 ? 0 : port.topDeviation[p]),
                  "a token at rest is off its square's Top");
        }
    }

    using Outsider = std::tuple<float, float, Shift, bool>;
    std::array<Outsider, maxPlayers + 1> outsiderAtStart{};
    Outsider outsider(int p) const
    {
        return {game.scene().tokens[p].left, game.scene().tokens[p].top, game.shiftOf(p), game.missesTurn(p)};
    }

    void startGame()
    {
        game.start();
        for (int p = 1; p <= maxPlayers; ++p)
            outsiderAtStart[p] = outsider(p);
        port.topDeviation.fill(0);
    }

    // Plays one game from settings to the winner's box (or to a "Stop").
    void playOneGame()
    {
        applyRandomSettings();
        startGame();
        checkInvariants();
        Millis boxCloseAt = -1;
        for (int events = 0; events < 200000 && fault.empty(); ++events) {
            if (port.boxShown && boxCloseAt < 0)
                boxCloseAt = game.now() + pick(0, 3000);  // timers go on while it is up
            if (boxCloseAt >= 0 && game.now() >= boxCloseAt) {
                port.boxShown = false;
                game.closeWinnerBox();
                checkInvariants();
                return;
            }
            if (chance(0.00005)) {  // "Stop" at a random moment, and maybe "Start" again
                game.stop();
                checkInvariants();
                if (chance(0.5))
                    return;
                startGame();
                checkInvariants();
                continue;
            }
            if (game.scene().comDiceEnabled && chance(0.7)) {
                game.throwDice();
            } else {
                Millis next = game.scheduler().nextDue();
                if (boxCloseAt >= 0)
                    next = std::min(next, boxCloseAt);
                if (next == Scheduler::never)
                    next = game.now() + pick(1, 2000);  // a player thinking
                game.scheduler().advanceTo(next);
            }
            checkInvariants();
        }
        if (fault.empty())
            fault = "a game did not end";
    }
};

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const auto value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomGamesKeepTheirInvariants()
    {
        const std::uint64_t replay = envNumber("CLIMBFALL_SOAK_SEED", 0);
        constexpr int gamesPerSeed = 4;
        const std::uint64_t games = replay ? 1 : envNumber("CLIMBFALL_SOAK_GAMES", 2000) / gamesPerSeed;
        const std::uint64_t firstSeed = replay ? replay : 1000;
        for (std::uint64_t seed = firstSeed; seed < firstSeed + games; ++seed) {
            // One table plays a few games in a row, as a real evening would.
            Soak soak(seed);
            for (int game = 0; game < gamesPerSeed && soak.fault.empty(); ++game)
                soak.playOneGame();
            if (!soak.fault.empty())
                QFAIL(qPrintable(QString("seed %1 (replay with CLIMBFALL_SOAK_SEED=%1): %2")
                                     .arg(seed)
                                     .arg(QString::fromStdString(soak.fault))));
        }
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "tst_soak.moc"
