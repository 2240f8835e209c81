#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/automation/Automation.h"

namespace tt {

class GameObject;

// Random input for whatever scene is up, as a small child's hand gives it: taps on buttons,
// on things and anywhere, holds, drags, swipes, keys and pauses. Every input is a script line
// for the automation layer, so the lines of a run, played as a script with the same --seed,
// give the same game. The monkey draws on its own random numbers, never the game's.
class Monkey {
public:
    Monkey(Automation& automation, uint64_t seed);

    // The next input for the scene as it is now.
    std::string NextLine();

    // A script line naming an object: quoted, so names with spaces or quotes survive.
    static std::string Quote(const std::string& name);

private:
    std::vector<GameObject*> Touchables(bool buttonsOnly) const;
    std::string Pick(bool buttonsOnly);
    std::string ScreenPoint();
    std::string Seconds(double lo, double hi);
    std::string Wait();
    int Roll(int n);

    Automation& automation_;
    std::mt19937_64 rng_;
    bool holding_ = false;
};

}  // namespace tt
