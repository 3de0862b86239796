#pragma once

// A number drawn evenly from [min, max) with the engine's seeded generator; min itself when the two are equal.
float getRandomFloat(float min, float max);

// The number that one draw of the generator (0 to its largest value) gives for [min, max).
float randomFloatFromDraw(int draw, float min, float max);
