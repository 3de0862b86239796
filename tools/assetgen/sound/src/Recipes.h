// The effect vocabulary: each recipe turns a few parameters into a mono
// sound. Shared parameters: pitch (multiplier), length (multiplier), bright
// (multiplier on filter cutoffs), variant (0.. picks a flavour) and, for some,
// level (intensity steps) and voice (throat size: >1 smaller, <1 bigger).
#pragma once

#include "Dsp.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen::sound {

constexpr int kEffectRate = 44100;

struct Params
{
    std::map<std::string, double> values;
    float get(const std::string& name, float fallback) const
    {
        auto it = values.find(name);
        return it == values.end() ? fallback : float(it->second);
    }
    float pitch() const { return get("pitch", 1); }
    float length() const { return get("length", 1); }
    float bright() const { return get("bright", 1); }
    int variant() const { return int(get("variant", 0)); }
};

// A mono canvas that layers are added onto, each from its start time.
class Canvas
{
public:
    Canvas(float seconds, int rate = kEffectRate) : rate(rate), data(size_t(seconds * float(rate)) + 1, 0.0f) {}

    // Adds f(t) for t in [0, seconds) starting at `start` seconds.
    template<class F> void add(float start, float seconds, F&& f)
    {
        const size_t from = size_t(std::max(start, 0.0f) * float(rate));
        const size_t n = size_t(seconds * float(rate));
        for (size_t i = 0; i < n && from + i < data.size(); ++i)
            data[from + i] += f(float(i) / float(rate));
    }
    void mix(const std::vector<float>& src, float start, float gain)
    {
        const size_t from = size_t(std::max(start, 0.0f) * float(rate));
        for (size_t i = 0; i < src.size() && from + i < data.size(); ++i)
            data[from + i] += gain * src[i];
    }
    void drive(float amount)
    {
        for (float& s : data)
            s = std::tanh(amount * s) / std::tanh(amount);
    }

    int rate;
    std::vector<float> data;
};

using Recipe = std::vector<float> (*)(const Params&, Rng&);

// Blows and motion.
std::vector<float> hit(const Params&, Rng&);
std::vector<float> heavyHit(const Params&, Rng&);
std::vector<float> punch(const Params&, Rng&);
std::vector<float> swing(const Params&, Rng&);
std::vector<float> whoosh(const Params&, Rng&);
std::vector<float> slash(const Params&, Rng&);
std::vector<float> spin(const Params&, Rng&);
std::vector<float> metal(const Params&, Rng&);
std::vector<float> footstep(const Params&, Rng&);
std::vector<float> arrow(const Params&, Rng&);
std::vector<float> charge(const Params&, Rng&);

// Elements and magic.
std::vector<float> fire(const Params&, Rng&);
std::vector<float> water(const Params&, Rng&);
std::vector<float> wind(const Params&, Rng&);
std::vector<float> thunder(const Params&, Rng&);
std::vector<float> earth(const Params&, Rng&);
std::vector<float> explosion(const Params&, Rng&);
std::vector<float> poof(const Params&, Rng&);
std::vector<float> smoke(const Params&, Rng&);
std::vector<float> zap(const Params&, Rng&);
std::vector<float> sparkle(const Params&, Rng&);
std::vector<float> heal(const Params&, Rng&);
std::vector<float> squeak(const Params&, Rng&);

// Voices, interface and stingers.
std::vector<float> deathCry(const Params&, Rng&);
std::vector<float> shout(const Params&, Rng&);
std::vector<float> coin(const Params&, Rng&);
std::vector<float> uiConfirm(const Params&, Rng&);
std::vector<float> uiCancel(const Params&, Rng&);
std::vector<float> uiSelect(const Params&, Rng&);
std::vector<float> streak(const Params&, Rng&);
std::vector<float> ultimate(const Params&, Rng&);
std::vector<float> fanfare(const Params&, Rng&);
std::vector<float> victory(const Params&, Rng&);
std::vector<float> defeat(const Params&, Rng&);
std::vector<float> firstBlood(const Params&, Rng&);

struct RecipeInfo
{
    const char* name;
    Recipe make;
    float loudness; // dB offset from the common effect loudness
};

const std::vector<RecipeInfo>& recipeTable();
const RecipeInfo* findRecipe(const std::string& name);

// Parameter names every recipe accepts.
const std::vector<std::string>& recipeParams();

} // namespace assetgen::sound
