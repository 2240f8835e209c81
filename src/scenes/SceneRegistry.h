#pragma once

namespace tt {

// Registers every scene builder of the game by name.
void RegisterAllScenes();

}  // namespace tt
