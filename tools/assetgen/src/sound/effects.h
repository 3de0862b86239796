#pragma once
// Sound effects, each made by a named recipe with a few parameters. Recipes:
//   swing slash hit heavy rush zap boom poof death chime click cancel
//   stinger fanfare gloom streak voice
#include "sound/synth.h"

#include <string>
#include <vector>

namespace assetgen::sound {

struct EffectParams
{
    double pitch = 1;  // frequency multiplier
    double length = 1; // time multiplier
    int level = 1;     // for stacked recipes (streaks): 1..5
    std::uint32_t seed = 1;
};

const std::vector<std::string>& recipeNames();
bool isRecipe(const std::string& name);
// A mono buffer, normalised; throws std::invalid_argument on an unknown recipe.
Buffer makeEffect(const std::string& recipe, const EffectParams& p);

} // namespace assetgen::sound
