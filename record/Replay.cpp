/*
 * Plays a record's inputs into a game. setUp and pressStart put a game where the header found it,
 * refusal checks each input against what the game would accept at that moment, and apply feeds it
 * in. checkPlayable runs these steps on a private Game with a silent port and virtual time, and
 * compares the faces each input draws, seen through a FaceTap, with the recorded ones. seededDice
 * rebuilds a seeded source at a given draw count by repeating its draws. GameDice uses seededDice
 * to resume, and counts every seeded draw in seededState so that state() can go into a new header.
 */
#include "Replay.h"

namespace climbfall::record {

namespace {

// The game of a check shows nothing and sounds nothing.
class Unseen : public GamePort {
public:
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override {}
};

// Renders faces for messages: {3,5} gives "[3,5]" and an empty list gives "[]".
std::string listOf(const std::vector<int>& faces)
{
    std::string text = "[";
    // Each face after the first is preceded by a comma.
    for (std::size_t k = 0; k < faces.size(); ++k)
        text += (k ? "," : "") + std::to_string(faces[k]);
    return text + "]";
}

}  // namespace

void setUp(Game& game, const Header& header)
{
    game.setPlayers(header.players);
    game.setRules(header.rules);
    game.settingsClosed(true);
    game.openWith(header.turn + 1);
    // The moveToken timer starts with the interval the header kept as firstWaitMs.
    game.scheduler().setInterval(game.timer.moveToken, header.firstWaitMs);
}

void pressStart(Game& game, const Header& header)
{
    // Without a next turn in the header, start() keeps the turn setUp opened with.
    if (header.next)
        game.openWith(*header.next);
    game.start();
    // Missed turns and token places are applied only after start(), on the running game.
    for (int seat : header.miss)
        game.setMissesTurn(seat, true);
    // place[p] belongs to player p + 1, so place[0] goes to player 1.
    for (std::size_t p = 0; p < header.place.size(); ++p)
        game.placeToken(static_cast<int>(p) + 1, header.place[p]);
}

// Each case reads the same scene flags that enable the matching control, so an input is refused
// exactly when its button or box was unavailable.
std::optional<std::string> refusal(const Game& game, const Input& input)
{
    const Scene& scene = game.scene();
    switch (input.type) {
    case InputType::Start:
        if (!scene.startEnabled || game.gameRunning())
            return "a start while \"Start\" could not be pressed";
        break;
    case InputType::Throw:
        if (!scene.comDiceEnabled)
            return "a throw while the dice could not be thrown";
        // A throw must also name the seat that has the turn, not just find the dice enabled.
        if (input.seat != game.turn())
            return "a throw for seat " + std::to_string(input.seat) + " while seat " + std::to_string(game.turn())
                   + " had the turn";
        break;
    case InputType::Stop:
        if (!game.gameRunning())
            return "a stop while no game ran";
        break;
    case InputType::Close:
        if (scene.winnerCaption.empty())
            return "the winner's box closed while it was not shown";
        break;
    }
    return std::nullopt;
}

void apply(Game& game, const Header& header, const Input& input)
{
    switch (input.type) {
    case InputType::Start: pressStart(game, header); break;
    case InputType::Throw: game.throwDice(); break;
    case InputType::Stop: game.stop(); break;
    case InputType::Close: game.closeWinnerBox(); break;
    }
}

// The cost is linear in `drawn`, because the position is reached by drawing from a fresh source
// seeded and loaded with the same rolls.
std::optional<ScriptedRandom> seededDice(const Dice& dice, long long drawn)
{
    if (dice.kind != Dice::Kind::Seeded)
        return std::nullopt;
    // The ScriptedRandom is built in place inside the optional from the seed.
    std::optional<ScriptedRandom> source(std::in_place, dice.seed);
    source->push(dice.rolls);
    for (long long k = 0; k < drawn; ++k)
        source->next();
    return source;
}

// For example, inputs with faces {3}, {} and {6,2} give 3.
long long facesDrawn(const Record& record)
{
    long long faces = 0;
    for (const Input& input : record.inputs)
        faces += static_cast<long long>(input.faces.size());
    return faces;
}

std::optional<Problem> checkPlayable(const Record& record)
{
    const Header& header = record.header;
    // The clock's dice are the recorded faces; seeded ones must give them.
    std::optional<ScriptedRandom> seeded = seededDice(header.dice, header.dice.drawn);
    ScriptedRandom scripted;
    // The tap wraps the seeded source when there is one. Otherwise it wraps scripted, which
    // receives each input's recorded faces just before that input.
    FaceTap tap(seeded ? *seeded : scripted);
    Unseen port;
    Game game(port, tap);
    setUp(game, header);
    // Times are replayed relative to the first input: an input at t 5000 with t0 4000 advances the
    // clock to 1000.
    const long long t0 = record.inputs.empty() ? 0 : record.inputs.front().t;
    for (std::size_t n = 0; n < record.inputs.size(); ++n) {
        const Input& input = record.inputs[n];
        const auto problem = [n](std::string detail) {
            return Problem{Problem::Kind::Unplayable, static_cast<long long>(n) + 2,
                           "input " + std::to_string(n) + " is " + std::move(detail)};
        };
        game.scheduler().advanceTo(input.t - t0);
        if (std::optional<std::string> why = refusal(game, input))
            return problem(*why);
        if (!seeded)
            scripted.push(input.faces);
        // Discards faces drawn by timers during advanceTo, so only the input's own draws are
        // compared.
        tap.take();
        apply(game, header, input);
        const std::vector<int> drawn = tap.take();
        // A difference in the number of faces counts as a mismatch, just as a difference in their
        // values does.
        if (drawn != input.faces)
            return problem("a throw whose dice give " + listOf(drawn) + ", not the recorded " + listOf(input.faces));
    }
    return std::nullopt;
}

double FaceTap::next()
{
    // Every draw is counted. take() empties the faces, but the count keeps the total across takes.
    const double value = inner->next();
    faces.push_back(faceOf(value));
    ++count;
    return value;
}

void GameDice::useSeed(std::uint64_t seed, std::vector<int> rolls, long long drawn)
{
    // The source is positioned by seededDice, and only then is seededState.drawn set. From that
    // point next() keeps it in step.
    seededState = {.kind = Dice::Kind::Seeded, .seed = seed, .rolls = std::move(rolls), .drawn = 0};
    seeded = seededDice(seededState, drawn);
    seededState.drawn = drawn;
}

void GameDice::continueFrom(const Dice& dice, long long drawn)
{
    // Clock dice leave the present source as it is.
    if (dice.kind == Dice::Kind::Seeded)
        useSeed(dice.seed, dice.rolls, drawn);
}

Dice GameDice::state() const
{
    // Unseeded dice report a default Dice, which is what a header keeps for the clock's dice.
    return seeded ? seededState : Dice{};
}

void GameDice::reseed()
{
    if (seeded)
        return;  // the seed stands for the whole run
    // A source given by the caller takes the place of the clock's.
    if (given)
        given->reseed();
    else
        clock.reseed();
}

double GameDice::next()
{
    if (seeded) {
        // Counting each seeded draw lets state() report the position a resumed game must continue
        // from.
        ++seededState.drawn;
        return seeded->next();
    }
    return given ? given->next() : clock.next();
}

}  // namespace climbfall::record
