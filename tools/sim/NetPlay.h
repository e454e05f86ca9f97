// climbfall-sim --net: one game played by several processes through a broker.
#pragma once

class QIODevice;

namespace climbfall::sim {

struct SimOptions;

// Plays the game as host or joined program; the trace (with --trace) goes to
// `out`. Returns the process's exit status.
int playOverNetwork(const SimOptions& options, QIODevice& out);

}  // namespace climbfall::sim
