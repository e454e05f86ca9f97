#include "RecordPlayback.h"

#include <algorithm>
#include <limits>

#include "NetworkParts.h"
#include "Replay.h"

using namespace climbfall;

namespace {
// How often the end of a game is looked for once the record has no input left.
constexpr int restCheckMs = 100;
}  // namespace

RecordPlayback::RecordPlayback(Game& game, DiceTap& dice, Apply apply, QObject* parent)
    : QObject(parent), game(game), dice(dice), apply(std::move(apply)), timer(game.scheduler().add(0, [this] { tick(); }))
{
}

void RecordPlayback::play(record::Record played)
{
    stop();
    if (played.inputs.empty())
        return;
    record = std::move(played);
    active = true;
    next = 0;
    record::setUp(game, record->header);
    base = game.now();
    first = record->inputs.front().t;
    armFor(base);
}

void RecordPlayback::stop()
{
    active = false;
    game.scheduler().setEnabled(timer, false);
}

void RecordPlayback::armFor(Millis due)
{
    Scheduler& clock = game.scheduler();
    waitingFor = due;
    // A record may leave weeks between two inputs; the timer counts in int.
    const Millis wait = std::clamp<Millis>(due - clock.now(), 0, std::numeric_limits<int>::max());
    clock.setEnabled(timer, false);
    clock.setInterval(timer, static_cast<int>(wait));
    clock.setEnabled(timer, true);
}

bool RecordPlayback::atRest() const
{
    const Scene& scene = game.scene();
    return !scene.winnerCaption.empty() || scene.comDiceEnabled || !game.gameRunning();
}

void RecordPlayback::tick()
{
    Scheduler& clock = game.scheduler();
    clock.setEnabled(timer, false);
    if (!active)
        return;
    if (clock.now() < waitingFor) {
        armFor(waitingFor);
        return;
    }
    if (next == record->inputs.size()) {
        if (!atRest()) {
            armFor(clock.now() + restCheckMs);
            return;
        }
        active = false;
        emit finished();
        return;
    }
    // As when it was played: an input comes after every timer due at its
    // moment, so this one waits behind any still to fire now.
    if (clock.nextDue() <= clock.now()) {
        armFor(clock.now());
        return;
    }
    const record::Input& input = record->inputs[next++];
    if (input.type == record::InputType::Throw)
        dice.push(input.faces);
    apply(record->header, input);
    if (!active)
        return;  // the input ended the playback
    const Millis due = next < record->inputs.size() ? base + (record->inputs[next].t - first) : clock.now();
    armFor(due);
}
