#include "Game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace climbfall {

using board::Effect;

namespace {
// Only the program's first throw waits this long: every later one finds the
// 4000 set by the end of a move, a bounce, a win or "Stop".
constexpr int firstThrowDelay = 3500;
constexpr int throwDelay = 4000;       // leaves the dice time to roll
constexpr int stepInterval = 1020;
constexpr int forwardDelay = 1000;
constexpr int animationTick = 20;
constexpr int stepWidth = 1260;     // twips across, before the jump onto an even square
constexpr int evenJump = 30;
constexpr int rowChangeTicks = 19;  // 19 x 60 + 30 = 1170 twips up
constexpr float offset = 240;       // a shared-square token's shift

// Forwards: the waiting place and rows 1, 3, 5, 7, 9 run right; the last square
// of every row steps up; rows 2, 4, 6, 8, 10 run left.
bool movesRight(int square) { return square == 0 || (square % 10 != 0 && (square / 10) % 2 == 0); }
bool movesUp(int square) { return square > 0 && square < 100 && square % 10 == 0; }

// Going backwards a row is left at its first square instead of its last.
bool backMovesRight(int square) { return square % 10 == 1 || ((square - 1) / 10) % 2 != 0; }
bool backMovesDown(int square) { return square > 1 && square % 10 == 1; }

int roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void ClockRandom::reseed()
{
    engine.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::next()
{
    return std::generate_canonical<double, 53>(engine);
}

Game::Game(GamePort& port, RandomSource& random)
    : port(port), random(random), timer(registerTimers())
{
}

Game::Timers Game::registerTimers()
{
    Timers ids{};
    ids.moveToken = clock.add(firstThrowDelay, [this] { moveTokenTick(); });
    ids.moveIt = clock.add(animationTick, [this] { moveItTick(); });
    ids.continueEffect = clock.add(1500, [this] { continueTick(); });
    ids.tokenBack = clock.add(stepInterval, [this] { tokenBackTick(); });
    ids.moveBack = clock.add(animationTick, [this] { moveBackTick(); });
    ids.upLadder = clock.add(animationTick, [this] { upLadderTick(); });
    ids.downSnake = clock.add(animationTick, [this] { downSnakeTick(); });
    ids.winGame = clock.add(1000, [this] { winGameTick(); });
    return ids;
}

// ------------------------------------------------------------------ settings

void Game::setPlayers(const std::vector<Player>& players)
{
    for (std::string& name : playerNames)
        name.clear();
    playerCount = std::min(static_cast<int>(players.size()), maxPlayers);
    for (int p = 1; p <= playerCount; ++p) {
        playerNames[p] = players[p - 1].name;
        playerColours[p] = players[p - 1].colourIndex;
    }
}

void Game::setRules(const Rules& rules)
{
    ruleSet = rules;
}

void Game::forgetPlayers()
{
    view.stopVisible = false;
    view.banner.visible = false;
    for (int i = 1; i <= maxPlayers; ++i)
        playerNames[i].assign(1, ' ');  // a single blank
    view.startEnabled = false;
    playerCount = 0;
}

void Game::allowStart(bool enough)
{
    view.startEnabled = enough;
}

void Game::settingsClosed(bool enoughPlayers)
{
    view.startEnabled = enoughPlayers;
    if (!enoughPlayers)
        return;
    colourTokens();
    placeDice();
    view.focus = Focus::Start;
}

void Game::placeToken(int player, int square)
{
    squareOccupied[player][playerSquare[player]] = false;
    playerSquare[player] = square;
    squareOccupied[player][square] = true;
    token(player).left = board::restingLeft(square);
    token(player).top = board::restingTop(square);
}

// ------------------------------------------------------------------ buttons

void Game::start()
{
    // Only a game of players applied by the settings dialog can start.
    if (!view.startEnabled || playerCount < 2)
        return;
    view.startEnabled = false;
    view.stopVisible = true;
    view.settingsEnabled = false;
    for (int p = 1; p <= playerCount; ++p) {
        token(p).left = board::waitingLeft;
        token(p).top = board::waitingTop;
        token(p).visible = true;
        playerSquare[p] = 0;
        shift[p] = Shift::None;
        missTurn[p] = false;
    }
    for (auto& squares : squareOccupied)
        squares.fill(false);
    playAgain = false;
    winnerName.clear();
    nextTurn();
}

void Game::stop()
{
    for (int id : {timer.upLadder, timer.moveIt, timer.moveToken, timer.moveBack, timer.continueEffect,
                   timer.downSnake, timer.tokenBack, timer.winGame})
        disarm(id);
    view.settingsEnabled = true;
    clearBoard();
    view.startEnabled = true;
    view.stopVisible = false;
    view.banner.visible = false;
    view.focus = Focus::Start;
}

void Game::closeWinnerBox()
{
    view.winnerCaption.clear();
    stop();
}

void Game::clearBoard()
{
    for (int i = 1; i <= maxPlayers; ++i) {
        view.banner.shapeVisible[i] = false;
        token(i).visible = false;
        playerSquare[i] = 0;
        view.icons[i].visible = false;
    }
    clock.setInterval(timer.moveToken, throwDelay);
    placeDice();
    view.comDiceEnabled = false;
}

void Game::nextTurn()
{
    view.comDiceEnabled = true;
    if (!playAgain)
        ++currentPlayer;
    playAgain = false;
    if (currentPlayer > playerCount)
        currentPlayer = 1;
    // Also after "Play again"; a flag is cleared as the search passes it, so
    // the search ends even when every player misses a turn.
    while (missTurn[currentPlayer]) {
        missTurn[currentPlayer] = false;
        if (++currentPlayer > playerCount)
            currentPlayer = 1;
    }
    for (int i = 1; i <= playerCount; ++i)
        view.banner.shapeVisible[i] = i == currentPlayer;
    view.banner.player = currentPlayer;
    view.banner.caption = playerNames[currentPlayer] + "'s turn.";
    view.banner.name = playerNames[currentPlayer];
    view.banner.visible = true;
    view.focus = Focus::ComDice;
    tell({.type = GameEvent::Type::Turn, .player = currentPlayer, .text = playerNames[currentPlayer]});
}

// ------------------------------------------------------------------ dice

int Game::drawFace()
{
    return faceOf(random.next());
}

void Game::throwDice()
{
    if (!view.comDiceEnabled)
        return;
    view.comDiceEnabled = false;
    for (auto& die : view.dice)
        die.resting = die.rolling = false;
    view.focus = Focus::Background;
    random.reseed();

    const int d1 = drawFace();
    int d2 = 0;
    if (ruleSet.twoDice) {
        d2 = drawFace();
        if (d2 == d1)
            d2 = drawFace();  // the redraw stands, even if it doubles again
    }
    throwTotal = d1 + d2;
    stepsTaken = 0;
    // Told before the dice start rolling: loading an animation takes a few
    // milliseconds, and a trace line stamped after it would look late.
    tell({.type = GameEvent::Type::Throw, .player = currentPlayer, .dice = {d1, d2}, .diceCount = ruleSet.twoDice ? 2 : 1,
          .total = throwTotal});
    for (int die = 0; die < (ruleSet.twoDice ? 2 : 1); ++die) {
        view.dice[die].face = die == 0 ? d1 : d2;
        view.dice[die].rolling = true;
        port.rollDie(die, view.dice[die].face);
    }
    if (playerSquare[currentPlayer] > 0)
        arrangeSharedTokens();
    arm(timer.moveToken);
}

void Game::placeDice()
{
    auto& [first, second] = view.dice;
    if (ruleSet.twoDice) {
        first.left = 14520;
        second.left = 16080;
        second.resting = true;
    } else {
        first.left = 15360;
        second.resting = false;
    }
    first.rolling = second.rolling = false;
    first.resting = true;
}

// ------------------------------------------------------------------ steps

// A forward step and a back step differ only in these.
Game::StepWay Game::forwardWay() const
{
    return {.direction = +1, .starter = timer.moveToken, .ticker = timer.moveIt, .changesRow = movesUp,
            .goesRight = movesRight, .exactArrival = false};
}

Game::StepWay Game::backWay() const
{
    return {.direction = -1, .starter = timer.tokenBack, .ticker = timer.moveBack, .changesRow = backMovesDown,
            .goesRight = backMovesRight, .exactArrival = true};
}

void Game::moveTokenTick()
{
    const int p = currentPlayer;
    if (ruleSet.exactFinish && !ruleSet.twoDice && playerSquare[p] + throwTotal - stepsTaken > 100) {
        // The refusal's only signal, so it sounds with sound off too.
        sound(Cue::Refusal);
        disarm(timer.moveToken);
        arm(timer.continueEffect);
        tell({.type = GameEvent::Type::Refused, .player = p, .square = playerSquare[p]});
        return;
    }
    takeOffOffset(p);
    clock.setInterval(timer.moveToken, stepInterval);
    beginStep(forwardWay());
}

void Game::tokenBackTick()
{
    // Unlike a forward step, the shared-square offset rides along.
    beginStep(backWay());
}

void Game::beginStep(const StepWay& way)
{
    ++stepsTaken;
    frameCount = 0;
    stepStartLeft = roundHalfEven(token(currentPlayer).left);
    stepTarget = playerSquare[currentPlayer] + way.direction;
    arm(way.ticker);
    if (stepsTaken == throwTotal) {
        disarm(way.starter);
        clock.setInterval(timer.moveToken, throwDelay);
        arm(timer.continueEffect);
    }
}

void Game::moveItTick()
{
    if (!stepTick(forwardWay()))
        return;
    playNote(continuingForward ? std::min(previousSteps + stepsTaken, highestNote) : stepsTaken);
    if (playerSquare[currentPlayer] != 100)
        return;
    if (ruleSet.exactFinish && clock.enabled(timer.moveToken)) {
        // Steps are left over: walk them back from the last square.
        disarm(timer.moveToken);
        previousSteps = stepsTaken;
        throwTotal -= stepsTaken;
        stepsTaken = 0;
        arm(timer.tokenBack);
    } else {
        declareWinner();
    }
}

void Game::moveBackTick()
{
    if (!stepTick(backWay()))
        return;
    const int base = throwTotal < previousSteps ? previousSteps : throwTotal + 1;
    playNote(base - stepsTaken);
}

// One tick of a step: 60 twips along the row, or up or down towards the next
// row. True once the token stands on the step's square.
bool Game::stepTick(const StepWay& way)
{
    const int p = currentPlayer;
    TokenView& t = token(p);
    ++frameCount;
    squareOccupied[p][playerSquare[p]] = false;
    const int from = playerSquare[p];
    bool done = false;
    if (way.changesRow(from)) {
        const int down = -way.direction;
        t.top += down * 60;
        if (frameCount == rowChangeTicks) {
            t.top += down * evenJump;
            done = true;
        }
    } else {
        const int sign = way.goesRight(from) ? 1 : -1;
        const int edge = stepStartLeft + sign * stepWidth;
        // A back step starts on whole twips and meets its edge exactly on the
        // 22nd tick; a forward one may start off them, so it stops at or past it.
        const bool arrived = way.exactArrival ? t.left == edge : (sign > 0 ? t.left >= edge : t.left <= edge);
        if (arrived) {
            // Even squares lie a little further along the row than whole steps reach.
            if (std::max(from, stepTarget) % 2 == 0)
                t.left += sign * evenJump;
            done = true;
        } else {
            t.left += sign * 60;
        }
    }
    if (done)
        playerSquare[p] = stepTarget;
    squareOccupied[p][playerSquare[p]] = true;
    if (!done)
        return false;
    disarm(way.ticker);
    reportStep();
    arrangeSharedTokens();
    return true;
}

void Game::reportStep()
{
    const int p = currentPlayer;
    tell({.type = GameEvent::Type::Step, .player = p, .square = playerSquare[p], .left = token(p).left,
          .top = token(p).top});
}

// ------------------------------------------------------------------ square effects

void Game::continueTick()
{
    disarm(timer.continueEffect);
    continuingForward = false;
    const int p = currentPlayer;
    const int s = playerSquare[p];
    const auto effect = board::effectOf(s);
    tell({.type = GameEvent::Type::Effect, .player = p, .square = s, .effect = effect.kind});
    switch (effect.kind) {
    case Effect::Ladder: {
        const auto& ladder = *board::ladderAt(s);
        frameCount = 0;
        if (ruleSet.soundOn)
            sound(ladder.sound);
        if (ladder.startTop)
            token(p).top = *ladder.startTop;
        if (ladder.startLeft)
            token(p).left = *ladder.startLeft;
        arm(timer.upLadder);
        break;
    }
    case Effect::Snake:
        frameCount = 0;
        if (ruleSet.soundOn)
            sound(board::snakeAt(s)->sound);
        arm(timer.downSnake);
        break;
    case Effect::Back:
        stepsTaken = 0;
        previousSteps = throwTotal;
        throwTotal = effect.number;
        arm(timer.tokenBack);
        break;
    case Effect::Forward:
        stepsTaken = 0;
        previousSteps = throwTotal;
        continuingForward = true;
        throwTotal = effect.number;
        clock.setInterval(timer.moveToken, forwardDelay);
        arm(timer.moveToken);
        break;
    case Effect::MissTurn:
        missTurn[p] = true;
        nextTurn();
        break;
    case Effect::PlayAgain:
        playAgain = true;
        nextTurn();
        break;
    case Effect::Plain:
        // After the winning step this tick still comes, and must not pass the turn.
        if (winnerName.empty())
            nextTurn();
        break;
    }
}

// ------------------------------------------------------------------ climbs and slides

// One tick of a climb or a slide. The path moves the token and, on the final
// tick, puts it at its end and names the square reached; the token counts as
// standing on the foot or head until then.
template <typename Path>
void Game::glideTick(int timerId, GameEvent::Type type, Path path)
{
    const int p = currentPlayer;
    takeOffOffset(p);
    squareOccupied[p][playerSquare[p]] = false;
    ++frameCount;
    const int from = playerSquare[p];
    const int reached = path(token(p));
    if (reached) {
        playerSquare[p] = reached;
        disarm(timerId);
    }
    squareOccupied[p][playerSquare[p]] = true;
    if (!reached)
        return;
    sound(Cue::Blank);  // ends the climb's or slide's sound, with or without sound on
    tell({.type = type, .player = p, .from = from, .to = reached, .ticks = frameCount, .left = token(p).left,
          .top = token(p).top});
    arrangeSharedTokens();
    arm(timer.continueEffect);
}

void Game::upLadderTick()
{
    const board::Ladder* ladder = board::ladderAt(playerSquare[currentPlayer]);
    if (!ladder) {  // cannot happen: only a ladder's foot starts a climb
        disarm(timer.upLadder);
        return;
    }
    glideTick(timer.upLadder, GameEvent::Type::Climb, [ladder](TokenView& t) {
        if (ladder->movesWhile(t.left, t.top)) {
            t.left += ladder->dLeft;
            t.top += ladder->dTop;
            return 0;
        }
        if (ladder->endLeft)
            t.left = *ladder->endLeft;
        if (ladder->endTop)
            t.top = *ladder->endTop;
        return ladder->top;
    });
}

void Game::downSnakeTick()
{
    const board::Snake* snake = board::snakeAt(playerSquare[currentPlayer]);
    if (!snake) {  // cannot happen: only a snake's head starts a slide
        disarm(timer.downSnake);
        return;
    }
    glideTick(timer.downSnake, GameEvent::Type::Slide, [this, snake](TokenView& t) {
        if (frameCount < snake->endTick) {
            if (const auto* row = board::scriptRowAt(*snake, frameCount))
                board::applyScriptRow(*row, t.left, t.top);
            return 0;
        }
        t.left = snake->endLeft;
        t.top = snake->endTop;
        return snake->tail;
    });
}

// ------------------------------------------------------------------ winning

void Game::declareWinner()
{
    disarm(timer.moveIt);
    disarm(timer.moveToken);
    clock.setInterval(timer.moveToken, throwDelay);
    winnerName = playerNames[currentPlayer];
    arm(timer.winGame);
    tell({.type = GameEvent::Type::Win, .player = currentPlayer, .text = winnerName});
}

void Game::winGameTick()
{
    disarm(timer.winGame);
    view.winnerCaption = winnerName + " wins.";
    view.winnerName = winnerName;
    if (ruleSet.soundOn)
        sound(Cue::Win);
    tell({.type = GameEvent::Type::Announce, .player = currentPlayer, .text = view.winnerCaption});
    port.showWinner(view.winnerCaption);
}

// ------------------------------------------------------------------ tokens

void Game::takeOffOffset(int player)
{
    TokenView& t = token(player);
    switch (std::exchange(shift[player], Shift::None)) {
    case Shift::Up: t.top += offset; break;
    case Shift::Down: t.top -= offset; break;
    case Shift::Left: t.left += offset; break;
    case Shift::Right: t.left -= offset; break;
    case Shift::None: break;
    }
}

void Game::shiftToken(int player, Shift to)
{
    TokenView& t = token(player);
    switch (to) {
    case Shift::Up: t.top -= offset; break;
    case Shift::Down: t.top += offset; break;
    case Shift::Left: t.left -= offset; break;
    case Shift::Right: t.left += offset; break;
    case Shift::None: break;
    }
    shift[player] = to;
}

void Game::arrangeSharedTokens()
{
    // The first two tokens on a square stay put under the shared-square icon.
    static constexpr Shift shifts[maxPlayers] = {Shift::None, Shift::None, Shift::Up, Shift::Down, Shift::Left, Shift::Right};
    for (int i = 1; i <= playerCount; ++i) {
        view.icons[i].visible = false;
        takeOffOffset(i);
    }
    for (int q = 1; q <= board::squareCount; ++q) {
        int listed[maxPlayers];
        int n = 0;
        for (int i = 1; i <= playerCount; ++i)
            if (squareOccupied[i][q])
                listed[n++] = i;
        if (n < 2)
            continue;
        IconView& icon = view.icons[listed[0]];
        icon.left = token(listed[0]).left;
        icon.top = token(listed[0]).top;
        icon.visible = true;
        for (int k = 2; k < n; ++k)
            shiftToken(listed[k], shifts[k]);
    }
}

void Game::colourTokens()
{
    for (int i = 1; i <= playerCount; ++i) {
        const int colour = playerColours[i];
        token(i).colourIndex = colour;
        view.banner.shapeColourIndex[i] = colour;
        view.icons[i].colourIndex = colour;
    }
}

// ------------------------------------------------------------------ sound

void Game::playNote(int number)
{
    if (ruleSet.soundOn)
        sound(Cue::Step, number);
}

void Game::sound(Cue cue, int note)
{
    port.playSound(fileOf(cue, note));
}

void Game::tell(GameEvent event)
{
    port.event(event);
}

}  // namespace climbfall
