#pragma once

namespace tt {

// A small scene that exercises the engine: a button that counts taps and bumps a star,
// a star that can be tapped, and a button that reloads the scene. Engine tests drive it.
class SandboxScene {
public:
    static void Build();
};

}  // namespace tt
