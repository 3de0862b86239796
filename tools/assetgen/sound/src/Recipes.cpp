/*
 * Holds the fixed table that ties recipe names to functions and loudness offsets, and the lookup
 * that renderEffect() and targetLoudness() share.
 */
#include "Recipes.h"

namespace assetgen::sound {

// Built on the first call and kept until exit, so pointers from findRecipe() stay valid. Names
// feed the noise seed and the content hash, so renaming a recipe changes its sound too.
const std::vector<RecipeInfo>& recipeTable()
{
    // Quiet sounds (steps, clicks, ambience) sit below the common loudness so
    // that a fight is not drowned in them.
    static const std::vector<RecipeInfo> table = {
        {"hit", hit, 0},
        {"heavy_hit", heavyHit, 1},
        {"punch", punch, 0},
        {"swing", swing, -3},
        {"whoosh", whoosh, -3},
        {"slash", slash, -2},
        {"spin", spin, -3},
        {"metal", metal, -2},
        {"footstep", footstep, -9},
        {"arrow", arrow, -3},
        {"charge", charge, -2},
        {"fire", fire, -1},
        {"water", water, -2},
        {"wind", wind, -3},
        {"thunder", thunder, -2},
        {"earth", earth, -3},
        {"explosion", explosion, -2},
        {"poof", poof, -3},
        {"smoke", smoke, -5},
        {"zap", zap, -2},
        {"sparkle", sparkle, -3},
        {"heal", heal, -3},
        {"squeak", squeak, -3},
        {"death", deathCry, -1},
        {"shout", shout, 0},
        {"coin", coin, -4},
        {"ui_confirm", uiConfirm, -5},
        {"ui_cancel", uiCancel, -5},
        {"ui_select", uiSelect, -7},
        {"streak", streak, 0},
        {"ultimate", ultimate, 0},
        {"fanfare", fanfare, 0},
        {"victory", victory, 0},
        {"defeat", defeat, -1},
        {"first_blood", firstBlood, 0},
    };
    return table;
}

// Matches the exact name, case included, and returns null when there is none.
const RecipeInfo* findRecipe(const std::string& name)
{
    for (const auto& r : recipeTable())
        if (name == r.name)
            return &r;
    return nullptr;
}

// "seed" and "gain" take effect in renderEffect(), around the recipe call: one starts the noise,
// the other shifts the mastering level in dB.
const std::vector<std::string>& recipeParams()
{
    static const std::vector<std::string> names = {"pitch", "length", "bright", "variant",
                                                   "level", "voice",  "seed",   "gain"};
    return names;
}

} // namespace assetgen::sound
