#pragma once
#include <vector>

#include "platform/audio/SoundBank.h"

namespace tt {

// Every effect and tune of the product, as recipes for the engine's sound bank.
std::vector<SoundRecipe> SoundCatalog();

}  // namespace tt
