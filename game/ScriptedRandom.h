// A random source that first gives chosen die faces, then carries on from a
// fixed seed: for tests, replays and the simulator, where every run of the
// same arguments must play the same game.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "Ports.h"

namespace climbfall {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : engine(seed) {}

    void push(int face) { faces.push_back(face); }
    template <typename Faces>
    void push(const Faces& list)
    {
        for (int face : list)
            push(face);
    }
    std::size_t pending() const { return faces.size(); }

    void reseed() override {}  // the seed stands for the whole run
    double next() override
    {
        if (faces.empty())
            return std::generate_canonical<double, 53>(engine);
        const int face = faces.front();
        faces.pop_front();
        return valueOf(face);
    }

private:
    std::deque<int> faces;
    std::mt19937_64 engine;
};

}  // namespace climbfall
