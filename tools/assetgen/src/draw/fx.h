#pragma once
// Effects: a saturated edge running to a white core over a glow, never a dark
// outline. Angles are degrees clockwise from up.
#include "draw/pen.h"

namespace assetgen::draw {

// A crescent swept from a0 (its tail) to a1 (the blade) at radius r round
// (x, y), its height squashed by squash. A sweep narrower than 30 degrees is a
// short straight streak, and (x, y) is its middle rather than its centre.
void smear(double x, double y, double r, double a0, double a1, double w, Rgb c, double squash = 1);
void spark(double x, double y, double r, Rgb c, unsigned seed = 2);
void twinkle(double x, double y, double r, Rgb c);
void groundShadow(double x, double y, double r, double alpha = 0.36);
void dust(double x, double y, double s, Rgb c, double alpha = 0.9);

} // namespace assetgen::draw
